/*
 * Draws small worlds into an offscreen window and compares single pixels with the colours that
 * blending, depth, materials and render textures should give. The fixture supplies a camera over a
 * blue background, so blue in a result means that nothing covered that point. A test adds sprites
 * or squares, takes a shot, changes something and takes another; the renderer lives on between
 * shots, and so do its copies of pictures and its record of which cameras drew. Several tests
 * depend on the exact number of frames drawn, so an extra shot can change what they check.
 */
#include "platform/render/renderer.h"

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/paintable.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/xml_reader.h"
#include "support/log_capture.h"
#include "support/plain_sprite.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

/// The window is wider than the screen, which is 10 x 20 world units and 40 x 80 pixels.
constexpr int kWindow = 80;
// The camera's size of 10 is half its height: 80 pixels over 20 units make 4 to a unit.
constexpr float kPixelsPerUnit = 4;
constexpr std::string_view kEye =
    R"(<Camera name="Eye" pos="0 0 -10" orthographic="true" orthographicSize="10" background="#0000FF"/>)";

// The shader's name turns up in the log when it does not compile, and a test below looks for it
// there.
std::shared_ptr<Material> MaterialOf(std::string_view glsl) {
    return std::make_shared<Material>(std::make_shared<Shader>("Test", glsl));
}

/// 0xRRGGBB at a point of the world.
unsigned ColorAt(const Bitmap& picture, float x, float y) {
    // Rows count downwards while the world's y points up, hence the minus. In a picture of 40 x
    // 80, the point (-3, -5) is column 20 - 12 = 8 and row 40 + 20 = 60.
    const uint8_t* pixel = picture.At(picture.width / 2 + RoundToInt(x * kPixelsPerUnit),
                                      picture.height / 2 - RoundToInt(y * kPixelsPerUnit));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

class RendererTest : public WorldTest {
protected:
    Bitmap Shot() {
        renderer.Draw(kWindow, kWindow);
        return renderer.ReadPixels();
    }

    static Ref<SpriteRenderer> AddSprite(Vec3 position, Color color) {
        const auto sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->GetNode().SetPosition(position);
        sprite->sprite = PlainSprite();
        sprite->drawSize = {4, 4};
        sprite->color = color;
        return sprite;
    }

    /// A square of side 4 that faces the camera.
    static Ref<MeshRenderer> AddSquare(Vec3 position, std::shared_ptr<Material> material) {
        const auto square = Node::Create("Square")->AddComponent<MeshRenderer>();
        square->GetNode().SetPosition(position);
        // The corners run clockwise as the camera sees them, which makes this side the front. The
        // second submesh is empty, so the second material has nothing to draw.
        square->mesh = std::make_shared<Mesh>(MeshData{.vertices = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}},
                                                       .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                                       .submeshes = {{0, 1, 2, 0, 2, 3}, {}}});
        square->materials = {material, material};
        return square;
    }

    Ref<Camera> camera = Spawn(kEye)->GetComponent<Camera>();
    // Declared before the renderer, so that it outlives it.
    OffscreenContext context{kWindow, kWindow};
    Renderer renderer;
};

TEST_F(RendererTest, SpritesStandUprightBlendAndFollowEdits) {
    const auto sprite = AddSprite({0, 5, 0}, kRed);
    AddSprite({-3, -5, 0}, Color::Hex(0xFF0000, 0.2f));
    AddSprite({3, -5, 0}, kRed)->additive = true;
    const Bitmap picture = Shot();
    EXPECT_EQ(picture.width, 40);
    EXPECT_EQ(ColorAt(picture, 0, 6), 0xFF0000u);
    // Red at 0.2 over blue: 0.2 * 255 = 51 = 0x33 of red, and 0.8 * 255 = 204 = 0xCC of blue
    // stays. The additive sprite keeps all of the blue.
    EXPECT_EQ(ColorAt(picture, -3, -5), 0x3300CCu);
    EXPECT_EQ(ColorAt(picture, 3, -5), 0xFF00FFu);

    Bitmap& texels = sprite->sprite->texture->Edit();
    // Clears the upper rows only. The sprite spans y from 3 to 7, so y = 6 now shows the
    // background and y = 4 is still red, until flipY swaps the halves.
    std::fill(texels.At(0, 0), texels.At(0, texels.height / 2), 0);
    EXPECT_EQ(ColorAt(Shot(), 0, 6), 0x0000FFu);
    EXPECT_EQ(ColorAt(Shot(), 0, 4), 0xFF0000u);
    sprite->flipY = true;
    EXPECT_EQ(ColorAt(Shot(), 0, 6), 0xFF0000u);
}

/// Edits a picture as it is painted, as a window's new characters edit a glyph page that the hall has drawn with.
class EditsWhenPainted final : public Drawable {
public:
    // Adds nothing to the list; being painted is only the moment at which the edit happens.
    void Draw(DrawList&) override { edit(); }

    // Has to be set before the first frame that paints this, as calling an empty function throws.
    std::function<void()> edit;
};

// The second camera edits the picture after the first has drawn with it in the same frame: the first shows the edit
// before, the second this one, frame after frame, and rows keep their places.
TEST_F(RendererTest, APictureEditedAfterTheFrameDrewWithItShowsEachEditWhereItWasMade) {
    Spawn(R"(<Camera name="Front" pos="0 0 -10" orthographic="true" orthographicSize="10" depth="1" overlay="true"
                     cullingMask="UI"/>)");
    // The eye is left with back alone, while Front, drawn after it because of its depth, has shown
    // and the editor. The edit therefore falls between the two uses of the page.
    camera->cullingMask = Layer();
    const auto page = std::make_shared<Texture>(Bitmap(8, 8, PixelFormat::Alpha, UINT8_MAX));
    page->mipmapped = false;
    const auto back = AddSprite({0, 5, 0}, kRed);
    back->sprite = std::make_shared<Sprite>(page);
    const auto shown = AddSprite({0, -5, 0}, kRed);
    shown->sprite = back->sprite;
    shown->GetNode().SetLayer("UI");
    const auto editor = Node::Create("Editor")->AddComponent<EditsWhenPainted>();
    editor->GetNode().SetLayer("UI");
    int edits = 0;
    // The upper half is opaque after an even edit and clear after an odd one; the lower half the other way round.
    editor->edit = [&] {
        Bitmap& texels = page->Edit();
        // The editor is painted once a frame, so the number of the edit equals the number of the
        // frame, which the expectations below rely on.
        const uint8_t upper = edits++ % 2 == 0 ? UINT8_MAX : 0;
        std::fill(texels.At(0, 0), texels.At(0, texels.height / 2), upper);
        std::fill(texels.At(0, texels.height / 2), texels.bytes.data() + texels.bytes.size(), UINT8_MAX - upper);
    };
    const auto colorOf = [](bool opaque) { return opaque ? 0xFF0000u : 0x0000FFu; };
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        const Bitmap picture = Shot();
        const bool evenNow = frame % 2 == 0;
        EXPECT_EQ(ColorAt(picture, 0, -4), colorOf(evenNow));
        EXPECT_EQ(ColorAt(picture, 0, -6), colorOf(!evenNow));
        // Before frame 0 no edit was made and the page was opaque throughout, so the halves can be
        // told apart only from frame 1 on. There the eye shows edit 0, opaque above, while Front
        // already shows edit 1, clear above.
        if (frame > 0) {
            EXPECT_EQ(ColorAt(picture, 0, 6), colorOf(!evenNow)) << "the edit of the frame before";
            EXPECT_EQ(ColorAt(picture, 0, 4), colorOf(evenNow));
        }
    }
}

TEST_F(RendererTest, SolidsHideWhatIsBehindThemAndShowOnlyTheirFronts) {
    Node& square = AddSquare({0, 0, 0}, std::make_shared<Material>())->GetNode();
    AddSprite({0, 0, 1}, kRed);
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0xFFFFFFu);
    // Mirroring reverses the order in which the corners run, but the same side still faces the
    // camera and must not be taken for the back.
    square.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0xFFFFFFu);
    // Now the back is turned to the camera and is left out, so the sprite behind it shows.
    square.SetLocalEuler({0, 180, 0});
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0xFF0000u);
}

TEST_F(RendererTest, AMaterialFeedsInputsUnderItsOwnNamesAndACopyIsApart) {
    const auto shared = MaterialOf("uniform vec3 paint = vec3(0, 1, 0);\nvec4 Shade() { return vec4(paint, 1.0); }");
    AddSquare({0, 5, 0}, shared);
    const auto own = AddSquare({0, -5, 0}, shared);
    EXPECT_EQ(ColorAt(Shot(), 0, 5), 0x00FF00u);

    // The file's name for the input is Coat, the shader's is paint. The values are read into the
    // shared material itself, so a square that uses it turns yellow without being touched.
    ReadXmlFields(R"(<Material><color name="Coat" input="paint" value="#FFFF00"/></Material>)", "test",
                  FieldOf(*shared));
    // Gives this square a material apart from the shared one, so the other stays yellow.
    own->OwnMaterial().SetColor("Coat", kRed);
    EXPECT_EQ(ColorAt(Shot(), 0, 5), 0xFFFF00u);
    EXPECT_EQ(ColorAt(Shot(), 0, -5), 0xFF0000u);
}

TEST_F(RendererTest, ACoatComesOffWhereItIsRubbed) {
    AddSquare({0, 0, 0}, std::make_shared<Material>());
    // Lies in the same plane as the white square, which it has to cover wherever the coat is left.
    const auto skin =
        AddSquare({0, 0, 0}, MaterialOf("#pragma transparent\n#pragma depth_offset\n"
                                        "uniform sampler2D coat;\n"
                                        "vec4 Shade() { return vec4(1, 0, 0, 1) * texture(coat, uv).a; }"));
    const auto paintable = skin->GetNode().AddComponent<Paintable>();
    paintable->brushRadius = 0.3f;
    paintable->brushStrength = 1;
    // On a square of side 4 around the origin, UV 0.75 is 0.75 * 4 - 2 = 1, so the rubbed spot is
    // at (1, 1). The point (1, -1) is UV (0.75, 0.25), well outside the brush.
    paintable->Erase({0.75f, 0.75f});
    EXPECT_EQ(ColorAt(Shot(), 1, 1), 0xFFFFFFu);
    EXPECT_EQ(ColorAt(Shot(), 1, -1), 0xFF0000u);
}

// The GPU's copies of pictures and meshes are dropped after 600 frames unseen, and made again when next drawn.
TEST_F(RendererTest, WhatWasLongOutOfSightIsDrawnTheSameWhenItReturns) {
    const auto sprite = AddSprite({0, 5, 0}, kRed);
    Node& square = AddSquare({0, -5, 0}, MaterialOf("vec4 Shade() { return vec4(0, 1, 0, 1); }"))->GetNode();
    const auto expectDrawn = [&] {
        const Bitmap picture = Shot();
        EXPECT_EQ(ColorAt(picture, 0, 5), 0xFF0000u);
        EXPECT_EQ(ColorAt(picture, 0, -5), 0x00FF00u);
    };
    expectDrawn();
    sprite->GetNode().SetActive(false);
    square.SetActive(false);
    // One frame more than the bound, so that the copies are really gone before both return.
    for (int frame = 0; frame < 601; ++frame)
        renderer.Draw(kWindow, kWindow);
    sprite->GetNode().SetActive(true);
    square.SetActive(true);
    expectDrawn();
}

TEST_F(RendererTest, ARenderTextureKeepsItsPictureAfterItsCameraStops) {
    const auto photographer =
        Spawn(R"(<Camera name="Photo" background="#00FF00" cullingMask="UI"/>)")->GetComponent<Camera>();
    photographer->target = std::make_shared<RenderTexture>(8, 8);
    AddSprite({0, 0, 0}, kWhite)->sprite = std::make_shared<Sprite>(photographer->target);
    Shot();
    photographer->GetNode().DestroyNow();
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0x00FF00u);
    // Above the sprite, which ends at y = 2, the eye's own background has to be untouched by the
    // photo's green.
    EXPECT_EQ(ColorAt(Shot(), 0, 8), 0x0000FFu);
}

// A camera's picture that nothing shows is left undrawn, and is drawn before anything shows it again, also inside
// another camera's picture.
TEST_F(RendererTest, APictureThatNothingShowsIsNotDrawnAndNeverShowsOld) {
    const auto film = [this](std::string_view camera, Vec3 position) {
        const auto filming = Spawn(camera)->GetComponent<Camera>();
        filming->target = std::make_shared<RenderTexture>(8, 8);
        const auto shown = AddSprite(position, kWhite);
        shown->sprite = std::make_shared<Sprite>(filming->target);
        shown->drawSize = {40, 40};
        return std::pair(filming, shown);
    };
    // Inner's picture is shown at x = 100, where only outer looks, and outer's picture is shown to
    // the eye. The eye sees 5 units to either side and the sprites reach 20 from their middles, so
    // neither camera sees the other's sprite.
    const auto [inner, innerShown] =
        film(R"(<Camera name="Inner" background="#00FF00" cullingMask="UI"/>)", {100, 0, 0});
    const auto [outer, outerShown] =
        film(R"(<Camera name="Outer" pos="100 0 -10" orthographic="true" orthographicSize="10" background="#000000"/>)",
             {0, 0, 0});
    const auto drawn = [this](const Ref<Camera>& camera) {
        return std::ranges::count(renderer.CamerasDrawn(), camera.Get());
    };
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0x00FF00u);

    // A picture is still drawn in the frame after one that showed it, so hiding travels one link a
    // frame: outer is drawn once more in the first shot, inner once more in the second, and
    // neither after that.
    outerShown->GetNode().SetActive(false);
    Shot();
    EXPECT_EQ(drawn(outer), 1) << "the frame before showed it";
    Shot();
    EXPECT_EQ(drawn(inner), 1) << "the outer picture showed it in the frame before";
    // Changed while inner is not drawn, so its stored picture is still green. When outer's sprite
    // returns, both must be drawn in that same frame, inner first, or the old green would show.
    inner->background = kRed;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(ColorAt(Shot(), 0, 0), 0x0000FFu);
        EXPECT_EQ(drawn(outer) + drawn(inner), 0) << frame;
    }
    EXPECT_TRUE(outer->IsEnabled());
    outerShown->GetNode().SetActive(true);
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0xFF0000u);
    EXPECT_EQ(drawn(outer) + drawn(inner), 2);
}

// Its picture stays as the camera saw it last, whether or not it had drawn one before.
TEST_F(RendererTest, ACameraThatStopsWhileItsPictureIsUndrawnDrawsItOnceMore) {
    for (const bool shownAtFirst : {true, false}) {
        SCOPED_TRACE(shownAtFirst);
        const auto photographer =
            Spawn(R"(<Camera name="Photo" background="#00FF00" cullingMask="UI"/>)")->GetComponent<Camera>();
        photographer->target = std::make_shared<RenderTexture>(8, 8);
        Node& shown = AddSprite({0, 0, 0}, kWhite)->GetNode();
        shown.GetComponent<SpriteRenderer>()->sprite = std::make_shared<Sprite>(photographer->target);
        shown.SetActive(shownAtFirst);
        Shot();
        shown.SetActive(false);
        // Two frames out of sight let the drawing lapse, as the first may still draw what the
        // frame before showed.
        Shot();
        Shot();
        photographer->background = kRed;
        Shot();
        EXPECT_EQ(renderer.CamerasDrawn().size(), 1u) << "the eye alone";
        photographer->SetEnabled(false);
        Shot();
        EXPECT_EQ(renderer.CamerasDrawn().front(), photographer.Get());
        // Comes after the last drawing, so it must not show: the picture stays red, as it was when
        // the camera stopped.
        photographer->background = kWhite;
        shown.SetActive(true);
        EXPECT_EQ(ColorAt(Shot(), 0, 0), 0xFF0000u);
        // Both go before the next pass, which counts the cameras drawn and expects the eye alone.
        photographer->GetNode().DestroyNow();
        shown.DestroyNow();
    }
}

TEST_F(RendererTest, ASimulationStepsFromItsPreviousStateBeyondTheRangeOfAColour) {
    const auto simulation = std::make_shared<SimulationTexture>(
        4, 4, MaterialOf("vec4 Shade() { return vec4(-2.0, 0.0, 0.0, 1.0); }"),
        MaterialOf("uniform sampler2D previous;\nvec4 Shade() { return texture(previous, uv) + vec4(0.8, 0, 0, 0); }"));
    const auto material = std::make_shared<Material>();
    material->SetMainTexture(simulation);
    AddSquare({0, 0, 0}, material);
    // Red and green tell a sprite's picture and a mesh apart, so that the loss of either would
    // show.
    simulation->Step(1);
    Shot();
    simulation->Step(2);
    Shot();
    // Three steps from -2 give -2 + 3 * 0.8 = 0.4, and 0.4 * 255 = 102 = 0x66. Had the start been
    // cut to 0, the sum would pass 1 and show as full red. The last shot asks for no step and so
    // changes nothing.
    EXPECT_EQ(ColorAt(Shot(), 0, 0), 0x660000u);
}

TEST_F(RendererTest, ABrokenShaderOrPictureIsReportedAndTheFrameGoesOn) {
    AddSquare({0, 0, 0}, MaterialOf("vec4 Shade() { return nonsense; }"));
    AddSprite({0, -5, 0}, kRed)->sprite->texture =
        std::make_shared<Texture>(100, 100, [](RowOrder) -> Bitmap { throw std::runtime_error("page 3 is damaged"); });
    AddSprite({0, 5, 0}, kRed);
    LogCapture log;
    EXPECT_EQ(ColorAt(Shot(), 0, 5), 0xFF0000u);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("The shader Test does not compile")));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("page 3 is damaged")));
    // The shader and the picture are still broken in the next frame, but each was reported already
    // and must not fill the log frame after frame.
    log.lines.clear();
    Shot();
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(Renderer, OutlivesWorldsWithoutShowingTheirPictures) {
    OffscreenContext context(kWindow, kWindow);
    Renderer renderer;
    // Each pass wants another colour than the one before, so a picture kept from the last world
    // would be seen. The world is destroyed at the end of a pass while the renderer stays, and a
    // new texture may then get the address of an old one.
    for (const uint8_t grey : {0x00, 0xFF, 0x00}) {
        World world;
        world.Adopt(CopyTree(Template::Parse(kEye)->Root()));
        const auto sprite = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->sprite =
            std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(200, 200, PixelFormat::Alpha, grey)));
        renderer.Draw(kWindow, kWindow);
        EXPECT_EQ(ColorAt(renderer.ReadPixels(), 0, 0), grey ? 0xFFFFFFu : 0x0000FFu);
    }
}

} // namespace
} // namespace Quorvane
