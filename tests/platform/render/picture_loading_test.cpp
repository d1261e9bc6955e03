/*
 * Checks what is on the screen while pictures are still being decoded aside from the drawing. A
 * gate blocks the decoders, the test draws frames and reads the colour in the middle, then opens
 * the gate and draws on until the awaited colour appears. A camera that has just started is stood
 * in for by the one before it, and a window held by its canvas stays out of the picture until what
 * it shows is ready or its time is up. Loading moves on beside the test, so conditions are polled
 * over many frames instead of being expected in the next one.
 */
#include <chrono>
#include <future>
#include <thread>

#include "platform/render/camera.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/log_capture.h"
#include "support/plain_sprite.h"
#include "support/touch_test.h"

namespace Quorvane {
namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 216;
constexpr int kSide = 64;
constexpr int kMostTries = 400;

/// Pictures whose decoding waits until it is opened, as a large page keeps the loader busy.
class Gate {
public:
    // Each decoder keeps its own copy of the shared future, so any number of pictures can wait for
    // one gate, and a picture may outlive the gate.
    std::shared_ptr<Texture> Picture(uint8_t grey) const {
        return std::make_shared<Texture>(kSide, kSide, [open = open_, grey](RowOrder) {
            open.wait();
            return Bitmap(kSide, kSide, PixelFormat::Rgba, grey);
        });
    }
    // May be called once for each gate: a second set_value throws.
    void Open() { opening_.set_value(); }

private:
    std::promise<void> opening_;
    // Has to stay below opening_, since members are initialised in the order of their declaration
    // and this one is made from it.
    std::shared_future<void> open_ = opening_.get_future().share();
};

class PictureLoadingTest : public TouchTest {
protected:
    /// 0xRRGGBB in the middle of the screen.
    unsigned Middle() {
        // Every call draws a whole frame, so reading the colour is also what moves the renderer
        // and held windows on.
        renderer.Draw(kWidth, kHeight);
        const Bitmap picture = renderer.ReadPixels();
        const uint8_t* pixel = picture.At(picture.width / 2, picture.height / 2);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// Draws frames, a little apart, until the condition holds; false if it never does.
    template <class Condition>
    bool DrawUntil(Condition condition) {
        // The loop draws nothing itself: the condition has to, by calling Middle(). 400 tries with
        // 5 ms after each sleep for at least 2 s, which is longer than the second a window may be
        // held.
        for (int frame = 0; frame < kMostTries; ++frame) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    /// A canvas of these widgets, seen over black.
    Ref<Node> SpawnSeenCanvas(const std::string& widgets) {
        const Ref<Node> canvas = SpawnCanvas(widgets);
        Spawn("<Camera name='Eye' pos='0 0 -10' orthographic='true' background='#000000'/>");
        return canvas;
    }

    // The context comes before the renderer, so it exists when the renderer is built and is
    // destroyed after it.
    OffscreenContext context{kWidth, kHeight};
    Renderer renderer{PictureLoading::Aside};
    // Declared last and so destroyed first: a promise that goes without a value still wakes those
    // who wait, so a test that fails before Open() leaves no decoder blocked.
    Gate gate;
};

TEST_F(PictureLoadingTest, AStartedCameraWaitsForItsPicturesWhileTheLastOneDrawsInItsPlace) {
    const Ref<Camera> before = Spawn(
                                   "<Camera name='Before' pos='0 0 -10' orthographic='true' orthographicSize='10' "
                                   "cullingMask='Default' background='#FF0000'/>")
                                   ->GetComponent<Camera>();
    EXPECT_EQ(Middle(), 0xFF0000u);

    // Only the new camera sees the picture, so the one before never has to wait for it.
    const auto sprite = Spawn("<SpriteRenderer name='Late' layer='UI'/>")->GetComponent<SpriteRenderer>();
    sprite->sprite = std::make_shared<Sprite>(gate.Picture(0xFF));
    sprite->drawSize = {40, 40};
    before->SetEnabled(false);
    Spawn(
        "<Camera name='After' pos='0 0 -10' orthographic='true' orthographicSize='10' cullingMask='UI' "
        "background='#0000FF'/>");
    // Still the red of the disabled camera, not the new one's blue background without its sprite.
    EXPECT_EQ(Middle(), 0xFF0000u);
    EXPECT_TRUE(renderer.Waits());

    gate.Open();
    EXPECT_TRUE(DrawUntil([&] { return Middle() == 0xFFFFFFu; }));
    EXPECT_FALSE(renderer.Waits());
}

TEST_F(PictureLoadingTest, AHeldWindowShowsWholeAndOneClosedBeforeItsPicturesCameLetsThemGo) {
    const Ref<Node> canvasNode = SpawnSeenCanvas("");
    Canvas& canvas = *canvasNode->GetComponent<Canvas>();
    EXPECT_EQ(Middle(), 0x000000u);

    // A covers the middle, where the colour is read, and B lies apart from it with the damaged
    // picture, which must not hold the window back for ever.
    const auto openWindow = [&](std::shared_ptr<Texture> picture, std::shared_ptr<Texture> damaged) {
        const Ref<Node> window = Spawn(
            "<Panel name='Window'><Image name='A' size='800 800'/>"
            "<Image name='B' at='0 1000' size='100 100'/></Panel>");
        window->SetParent(canvasNode, Keep::Local);
        window->Find<Image>("A")->sprite = std::make_shared<Sprite>(std::move(picture));
        window->Find<Image>("B")->sprite = std::make_shared<Sprite>(std::move(damaged));
        canvas.Hold(*window);
        return window;
    };
    const auto damaged = std::make_shared<Texture>(
        kSide, kSide, [](RowOrder) -> Bitmap { throw std::runtime_error("page 7 is damaged"); });
    const Ref<Node> shown = openWindow(gate.Picture(0xFF), damaged);
    std::shared_ptr<Texture> neverShown = gate.Picture(0xFF);
    const Ref<Node> closed = openWindow(neverShown, damaged);
    LogCapture log;
    EXPECT_EQ(Middle(), 0x000000u);
    EXPECT_TRUE(canvas.Holds(*shown));
    EXPECT_TRUE(renderer.Waits());

    // Closed while its picture is still being decoded, so the renderer has to give up a picture
    // that nothing will show.
    closed->DestroyNow();
    Frames(1);
    gate.Open();
    EXPECT_TRUE(DrawUntil([&] { return Middle() == 0xFFFFFFu; }));
    EXPECT_FALSE(canvas.Holds(*shown));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("page 7 is damaged")));
    // The count falls to 1 when neverShown is the last owner left, with the window's sprite and
    // whatever loaded the picture gone. Middle() is called for the frames it draws; its colour
    // does not matter here.
    EXPECT_TRUE(DrawUntil([&] {
        Middle();
        return neverShown.use_count() == 1;
    }));
}

TEST_F(PictureLoadingTest, AHeldWindowShowsAfterASecondWhateverItWaitsFor) {
    const Ref<Node> canvasNode = SpawnSeenCanvas(
        "<Panel name='Window'><Image name='Camera' size='100 100'/>"
        "<Image name='Seen' size='800 800'/></Panel>");
    Canvas& canvas = *canvasNode->GetComponent<Canvas>();
    EXPECT_EQ(Middle(), 0xFFFFFFu) << "the first picture waits for nothing";
    const Ref<Node> window = canvasNode->Find("Window");
    // No camera draws it, so it is never ready.
    window->Find<Image>("Camera")->sprite = std::make_shared<Sprite>(std::make_shared<RenderTexture>(kSide, kSide));
    canvas.Hold(*window);
    for (int frame = 0; frame < 30; ++frame)
        EXPECT_EQ(Middle(), 0x000000u) << frame;
    // Without a limit on the wait this would use up its tries and return false, as the picture
    // without a camera never comes.
    EXPECT_TRUE(DrawUntil([&] { return Middle() == 0xFFFFFFu; }));
    EXPECT_FALSE(canvas.Holds(*window));
}

// Cameras' first pictures are drawn ahead, one a frame, and the window shows none of them older than its frame.
TEST_F(PictureLoadingTest, AHeldWindowShowsCamerasPicturesAsTheyAreInItsFirstFrame) {
    const Ref<Node> canvasNode = SpawnSeenCanvas(
        "<Panel name='Window'><Image name='Left' at='-300 0' size='500 500'/>"
        "<Image name='Right' at='300 0' size='500 500'/></Panel>");
    Canvas& canvas = *canvasNode->GetComponent<Canvas>();
    Middle();
    std::vector<const Camera*> filming;
    const Ref<Node> window = canvasNode->Find("Window");
    for (const char* side : {"Left", "Right"}) {
        // The mask leaves these cameras nothing but their background to draw.
        const auto camera = Spawn("<Camera cullingMask='Empty' background='#00FF00'/>")->GetComponent<Camera>();
        camera->target = std::make_shared<RenderTexture>(kSide, kSide);
        window->Find<Image>(side)->sprite = std::make_shared<Sprite>(camera->target);
        filming.push_back(camera.Get());
    }
    canvas.Hold(*window);
    // Holds() is asked after each frame, so the loop ends right after the first one that shows the
    // window, and CamerasDrawn() below tells of that very frame.
    for (int frame = 0; frame < 10 && canvas.Holds(*window); ++frame)
        Middle();
    ASSERT_FALSE(canvas.Holds(*window));
    for (const Camera* camera : filming)
        EXPECT_THAT(renderer.CamerasDrawn(), testing::Contains(camera));
}

TEST_F(PictureLoadingTest, ATapOnAWindowThatIsNotSeenYetReachesNeitherItNorWhatItCovers) {
    const Ref<Node> canvasNode = SpawnSeenCanvas(
        "<Image name='Back' size='2000 2000'><Button/></Image>"
        "<Panel name='Window'><Image name='Front' size='800 800'><Button/></Image>"
        "</Panel>");
    Canvas& canvas = *canvasNode->GetComponent<Canvas>();
    EXPECT_EQ(Middle(), 0xFFFFFFu);
    std::string clicked;
    for (const Ref<Button>& button : canvasNode->FindAllInChildren<Button>())
        button->clicked.Add([&clicked, button] { clicked += button->GetNode().Name(); });
    const Ref<Node> window = canvasNode->Find("Window");
    window->Find<Image>("Front")->sprite = std::make_shared<Sprite>(gate.Picture(0xFF));
    canvas.Hold(*window);

    Tap({0, 0});
    EXPECT_EQ(std::exchange(clicked, ""), "Front") << "it has not been left out of a picture yet";
    Middle();
    // Front is 800 high and so reaches 400 from the middle, Back reaches 1000. The tap at 0 falls
    // on the unseen window and must be swallowed; the one at 700 passes beside it. One "Back" in
    // all proves both.
    Tap({0, 0});
    Tap({0, 700});
    EXPECT_EQ(std::exchange(clicked, ""), "Back");
    gate.Open();
    // The comma draws a frame first and asks about the hold after it, so the tap that follows
    // meets a window that has been seen.
    EXPECT_TRUE(DrawUntil([&] { return !(Middle(), canvas.Holds(*window)); }));
    Tap({0, 0});
    EXPECT_EQ(clicked, "Front");
}

} // namespace
} // namespace Quorvane
