#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"

namespace Quorvane {

/// A command could not be carried out, or an expectation failed.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game through its real input, in steps of 1/60 s unless told otherwise, and as fast as it can. The
/// game starts when it is first needed, and GL only for a picture, or for the first frame when every frame is drawn.
/// Points are canvas pixels from the bottom left.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// `options` must name a data folder. The clock and the seed have fixed defaults.
    explicit Driver(GameOptions options);

    /// Closes the game as a player closes its window.
    ~Driver();

    /// Runs a script's lines. Throws `DriveError`, which names `source` and the line.
    void Run(std::string_view script, const std::filesystem::path& source = "script");

    // The game's life

    Game& GetGame();
    bool IsRunning() const { return game_ != nullptr; }

    /// What the next start uses.
    GameOptions& Options() { return options_; }

    /// Closes the game, if it runs. The wall clock goes on from here, plus `secondsAway`, at the next start.
    void Close(double secondsAway = 0);

    /// Goes to the background for so long. Less than 0 sets the clock back.
    void Away(double seconds);

    // Time

    void Frames(int count);
    /// One frame of so long, whatever the frame rate: a long one is a machine that slept.
    void Frame(double seconds);
    void Wait(double seconds);

    /// From now on each frame is so long, as on a machine that draws so many frames a second.
    void SetFrameLength(double seconds) { frameLength_ = seconds; }
    double FrameLength() const { return frameLength_; }

    /// The real time that has passed in frames since the driver began, over every start; absences not counted.
    double PlayedSeconds() const { return playedSeconds_; }

    /// Steps until `reached`. Throws, saying that it waited for `what`, when that takes longer than `seconds`.
    void Until(const std::function<bool()>& reached, double seconds, std::string_view what);

    // The finger

    void Press(Vec2 point);
    void MoveTo(Vec2 point, double seconds);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    // What comes out

    /// Above 0, every frame is drawn this many pixels tall and the pictures that it waits for load aside, as in the
    /// game's window: windows are held while their pictures load, and pictures are taken the same way. 0, as at first,
    /// draws only for a picture, whose pictures load at once.
    void DrawEveryFrame(int height);

    void Shot(const std::filesystem::path& file, int height = 1080);
    void Print(std::string_view line) const;

    /// The sound events since the start, or since a script last forgot them.
    std::vector<std::string> sounds;

    /// A relative picture name goes here.
    std::filesystem::path pictureFolder;

    /// The script that is being run, for the files that it names.
    std::filesystem::path currentScript;

private:
    struct Pictures;

    /// Draws the frame, this many pixels tall.
    void Draw(int height);

    /// How many frames pass in so long, to the nearest.
    int FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds / frameLength_)); }

    GameOptions options_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Game> game_;
    Vec2 finger_;
    int drawHeight_ = 0;
    double frameLength_ = kFrame;
    double playedSeconds_ = 0;
};

} // namespace Quorvane
