/*
 * Renders small scenes off screen and compares the colour of single points with what the widgets
 * should paint there. A test spawns nodes from markup; ColorAt then draws a fresh frame, reads it
 * back and picks the pixel under a canvas point, so a check sees the nodes as they stand at that
 * moment. Fills and masks are told apart by white on black, stacking order by plain colours.
 */
#include <fmt/format.h>

#include <chrono>

#include "platform/core/services.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"
#include "platform/ui/effects.h"
#include "platform/ui/glyph_atlas.h"
#include "support/touch_test.h"

namespace Quorvane {
namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 216;
constexpr unsigned kBlank = 0x000000;
constexpr unsigned kPainted = 0xFFFFFF;

class PaintingTest : public TouchTest {
protected:
    PaintingTest() { Spawn("<Camera name='Eye' pos='0 0 -10' orthographic='true'/>"); }

    /// 0xRRGGBB at a point of the canvas.
    unsigned ColorAt(Vec2 point) {
        renderer_.Draw(kWidth, kHeight);
        const Bitmap picture = renderer_.ReadPixels();
        // Widget y grows upward and picture rows grow downward, hence the flipped y. Dividing by
        // the screen size leaves a fraction that the picture's size turns into column and row.
        const glm::ivec2 at = OnScreen(point * Vec2(1, -1)) / Screen::Size() * Vec2(kWidth, kHeight);
        const uint8_t* pixel = picture.At(at.x, at.y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

private:
    // Declared before the renderer so that it is built first and destroyed last.
    OffscreenContext context_{kWidth, kHeight};
    Renderer renderer_;
};

TEST_F(PaintingTest, FillsAndMasksShowOnlyTheirPart) {
    const std::string everything = "<Image name='All' size='4000 4000'/>";
    // Radial fills run clockwise from the top: 0.125 is 45 degrees, so the point at 18 degrees is
    // painted and the one at 72 is not. The crossed masks share just the central 200 by 200
    // square.
    const struct {
        std::string widget;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {"<Image name='A' size='800 800' fill='Right' fillAmount='0.25'/>", {250, 0}, {150, 0}},
        {"<Image name='A' size='800 800' fill='Radial' fillAmount='0.125'/>", {100, 300}, {300, 100}},
        {"<Image name='A' size='800 800' fill='Radial' fillAmount='0.75'/>", {-300, -100}, {-300, 100}},
        {"<Mask name='A' size='800 800' radius='400'>" + everything + "</Mask>", {-250, 250}, {-320, 320}},
        {"<Mask name='A' size='800 200' scale='-1 1'><Mask name='B' size='200 800'>" + everything + "</Mask></Mask>",
         {50, 50},
         {50, 200}},
        {"<Image name='A' size='800 200' rot='45' fill='Left' fillAmount='0.5' color='#00000000'><Mask/>" + everything +
             "</Image>",
         {-200, -200},
         {200, 200}},
        {"<Image name='A' at='0 200'/><Mask name='B' size='0 0'>" + everything + "</Mask>", {0, 200}, {0, 0}},
        {"<WorldText name='A' text='一' fontSize='4' outline='0.3' outlineColor='#FFFFFF'/>", {0, 0}, {0, 300}},
        // Its node lies far out of sight, and its characters reach into it.
        {"<WorldText name='A' text='一一一一一一一一一一一一一一一一' fontSize='4' pos='-18 0'/>", {0, 0}, {0, 300}},
    };
    for (const auto& [widget, inside, outside] : cases) {
        const Ref<Node> root = widget.starts_with("<WorldText") ? Spawn(widget) : SpawnCanvas(widget);
        EXPECT_EQ(ColorAt(inside), kPainted) << widget;
        EXPECT_EQ(ColorAt(outside), kBlank) << widget;
        root->DestroyNow();
    }
}

// Each camera draws a text's characters at its own size, so one out of its sight costs it nothing.
TEST_F(PaintingTest, AWorldTextOutOfSightAsksForNoCharacters) {
    for (const char* pos : {"0 30", "0 0"}) {
        const Ref<Node> text = Spawn(fmt::format("<WorldText name='A' text='远近' fontSize='1' pos='{}'/>", pos));
        // This ration ends at once, so a character that the drawing asks for is left for later and
        // LeftSome reports it.
        const GlyphAtlas::Ration spent(Service<GlyphAtlas>(), std::chrono::steady_clock::now());
        ColorAt({0, 0});
        EXPECT_EQ(spent.LeftSome(), std::string_view(pos) == "0 0") << pos;
        text->DestroyNow();
    }
}

TEST_F(PaintingTest, ARaisedSubtreeIsDrawnOverLaterWindowsAndOutsideItsMask) {
    const Ref<Node> canvas = SpawnCanvas(R"(
        <Image name='Finger' at='200 0' color='#FF0000'/>
        <Mask name='List'><Image name='Target' size='600 600'/></Mask>
        <OpacityGroup name='Dim' alpha='0.8'><Image name='Cover' size='2000 2000' color='#0000FF'/></OpacityGroup>)");
    // Both raised widgets cover the point at x 200, so Finger's 2 must win there over Target's 1.
    Raised::Raise(*canvas->Find("Finger"), 2);
    Raised::Raise(*canvas->Find("List/Target"), 1);
    EXPECT_EQ(ColorAt({-200, 0}), kPainted);
    EXPECT_EQ(ColorAt({200, 0}), 0xFF0000);

    Raised::Lower(*canvas->Find("List/Target"));
    // Blue at 0.8 over black is 0.8 × 255 = 204, or CC. If the lowered Target still showed beneath
    // Cover, red and green would be 51.
    EXPECT_EQ(ColorAt({-200, 0}), 0x0000CC);
}

TEST_F(PaintingTest, AButtonSinksOnlyWhileItIsPressed) {
    SpawnCanvas("<Image name='Button' size='400 400'><Button/></Image>");
    Press({0, 0});
    // The button's edge lies at x 200, so shrinking it bares this point 5 units inside.
    EXPECT_EQ(ColorAt({195, 0}), kBlank);
    SlideTo({0, 900});
    Lift();
    EXPECT_EQ(ColorAt({195, 0}), kPainted);
}

} // namespace
} // namespace Quorvane
