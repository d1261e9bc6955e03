/*
 * Turns a script's lines into steps of the game. Run hands each line to RunCommand with this
 * driver, and waits, taps and drags all end in Frame, which steps the game and then draws if
 * asked. GetGame starts the game on first need, and again after Close, with the options that Close
 * left. Input is set before the frame that follows it.
 */
#include "drive/driver.h"

#include "drive/command.h"
#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace Quorvane {
namespace {

constexpr int kFinger = 0;

} // namespace

// Members are built in this order and destroyed in reverse, so the context is there for the
// renderer's whole life.
struct Driver::Pictures {
    explicit Pictures(PictureLoading loading) : renderer(loading) {}

    OffscreenContext context{Screen::kWidth, Screen::kHeight};
    Renderer renderer;
};

Driver::Driver(GameOptions options) : options_(std::move(options)) {
    options_.host.headless = true;
    options_.now = options_.now.value_or(DateTime::Parse("2027-01-01 10:00"));
    options_.seed = options_.seed.value_or(1);
}

Driver::~Driver() {
    Close();
}

void Driver::Run(std::string_view script, const std::filesystem::path& source) {
    const std::filesystem::path outerScript = std::exchange(currentScript, source);
    int lineNumber = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++lineNumber;
        try {
            RunCommand(*this, line);
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("{}:{}: {}: {}", source.string(), lineNumber, Trim(line), error.what()));
        }
    }
    currentScript = outerScript;
}

Game& Driver::GetGame() {
    if (!game_) {
        game_ = std::make_unique<Game>(options_);
        sounds.clear();
        // Added once the game is built, so sounds posted during its construction are not listed.
        Service<Audio>().posted.Add([this](std::string_view event) { sounds.emplace_back(event); });
    }
    return *game_;
}

void Driver::Close(double secondsAway) {
    if (game_) {
        game_->Close();
        options_.now = DateTime::Now();
        game_.reset();
    }
    options_.now = options_.now->AddSeconds(secondsAway);
}

void Driver::Away(double seconds) {
    GetGame().PassAbsence(seconds);
    Frames(1);
}

void Driver::Frames(int count) {
    for (int i = 0; i < count && !GetGame().HasQuit(); ++i)
        Frame(frameLength_);
}

void Driver::Frame(double seconds) {
    GetGame().Step(seconds);
    playedSeconds_ += seconds;
    if (drawHeight_ > 0)
        Draw(drawHeight_);
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

void Driver::Until(const std::function<bool()>& reached, double seconds, std::string_view what) {
    GetGame();
    // Tested before the first frame and after each one: at 1/60 s a frame, 0.05 s is 3 frames and
    // up to 4 tests. The count also falls when the game has quit and Frames does nothing, so the
    // wait still ends.
    for (int frames = FramesIn(seconds); !reached(); --frames) {
        if (frames == 0)
            throw DriveError(fmt::format("waited {} s in vain for {}", seconds, what));
        Frames(1);
    }
}

void Driver::Press(Vec2 point) {
    GetGame();
    finger_ = point;
    Service<Input>().PointerDown(kFinger, finger_);
    Frames(1);
}

void Driver::MoveTo(Vec2 point, double seconds) {
    GetGame();
    const Vec2 from = finger_;
    // At least one frame, so a move of 0 s still arrives. Three frames go to 1/3, 2/3 and the end.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) {
        finger_ = Lerp(from, point, static_cast<float>(i) / frames);
        Service<Input>().PointerMove(kFinger, finger_);
        Frames(1);
    }
}

void Driver::Release() {
    GetGame();
    Service<Input>().PointerUp(kFinger, finger_);
    Frames(1);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::DrawEveryFrame(int height) {
    // Only a switch between drawing every frame and not doing so drops the renderer, whose way of
    // loading is fixed when it is built; another height keeps it.
    if ((height > 0) != (drawHeight_ > 0))
        pictures_.reset();
    drawHeight_ = std::max(height, 0);
}

void Driver::Draw(int height) {
    if (!pictures_)
        pictures_ = std::make_unique<Pictures>(drawHeight_ > 0 ? PictureLoading::Aside : PictureLoading::AtOnce);
    // The width is half the height, so 2 is the least that leaves a column to draw.
    height = std::clamp(height, 2, Screen::kHeight);
    pictures_->renderer.Draw(height / 2, height);
}

void Driver::Shot(const std::filesystem::path& file, int height) {
    GetGame();
    Draw(height);
    // An absolute file name replaces the folder; a relative one is joined to it.
    const std::filesystem::path path = std::filesystem::absolute(pictureFolder / file);
    std::filesystem::create_directories(path.parent_path());
    SavePng(pictures_->renderer.ReadPixels(), path);
}

void Driver::Print(std::string_view line) const {
    fmt::print("{}\n", line);
}

} // namespace Quorvane
