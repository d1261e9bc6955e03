/*
 * Packs a few small assets into bundles, then reads them back whole, damaged or missing. One half
 * decodes raw bundle bytes directly, the other goes through the packaged resources and watches
 * when assets are shared and let go. Weak pointers show a release without preventing it.
 */
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "support/content_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

class Bundles : public ContentTest {
protected:
    Bundles() {
        MustPack({{"sprites/A/a.svg", "<svg><symbol id='Dot' size='8 8'><circle r='6'/></symbol></svg>"},
                  {"textures/t.svg", "<svg><symbol id='Grain' size='4 4'/></svg>"},
                  {"models/m.xml", R"(<Assets><Mesh name="Tile"><Quad/></Mesh>
                      <MeshRenderer name="Floor" mesh="Tile" bundle="builtin"/></Assets>)"}});
    }

    // Asking for the pixels makes the pictures inside an asset be read too, so damage there is
    // reached as well as damage in the bundle's own structure.
    static void ReadAllOf(const std::string& bytes) {
        for (const BundleEntry& entry : DecodeBundle(bytes)) {
            const std::shared_ptr<Asset> asset = DecodeAsset(entry, nullptr);
            if (const auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(asset)) {
                for (const auto& [name, sprite] : atlas->All())
                    sprite->texture->Pixels();
            }
            if (const auto texture = std::dynamic_pointer_cast<Texture>(asset))
                texture->Pixels();
        }
    }
};

TEST_F(Bundles, DamageAtAnyByteIsAnErrorAndNeverACrash) {
    // Takes in whatever the damaged pictures log; the lines are not checked.
    const LogCapture damagedPictures;
    for (const char* name : {"assetbundles", "single/shares/spriteatlas/a.ab", "single/shares/parts/mesh/tile.ab",
                             "single/shares/parts/texture/grain.ab"}) {
        const std::string whole = Files::Read(BundleFile(name));
        int refused = 0;
        for (size_t at = 0; at < whole.size(); ++at) {
            // Each shorter prefix must be refused, starting with the empty one at 0.
            EXPECT_THROW(ReadAllOf(whole.substr(0, at)), std::runtime_error) << name << " cut at " << at;
            std::string damaged = whole;
            // The mask is not zero, so the byte surely changes. Some changes may still decode,
            // which is why refusals are only counted. An exception of another type is not caught
            // below and fails the test.
            damaged[at] ^= 0x85;
            try {
                ReadAllOf(damaged);
            } catch (const std::runtime_error&) {
                ++refused;
            }
        }
        EXPECT_GT(refused, 0) << name;
    }
}

// Floor is packed into the builtin bundle that gets overwritten, and Locale/EN was never packed.
// The single expected line shows that the second load adds nothing to the log.
TEST_F(Bundles, ADamagedBuiltInIsNamedOnceAndAMissingOneIsNoError) {
    Files::Write(options.output / "builtin/floor.ab", "nonsense");
    const LogCapture log;
    EXPECT_FALSE(Packaged().Load<Template>("Floor"));
    EXPECT_FALSE(Packaged().Load<TextAsset>("Locale/EN"));
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("floor.ab is damaged")));
}

TEST_F(Bundles, AssetsAreDecodedOnceAndReleasedOnlyWhenNothingHoldsThem) {
    std::shared_ptr<Template> floor = Packaged().Load<Template>("Floor");
    // Held weakly, so that the template alone keeps the mesh in use from outside the resources.
    const std::weak_ptr<Mesh> tile = Packaged().Find<Mesh>("Tile");
    const std::shared_ptr<Sprite> dot = Packaged().Find<Sprite>("Dot");
    Packaged().ReleaseUnused();
    EXPECT_EQ(Packaged().Load<Template>("Floor"), floor);
    EXPECT_EQ(Packaged().Find<Sprite>("Dot"), dot);

    floor = nullptr;
    // One call must release the template and also the mesh that only became unused through it.
    Packaged().ReleaseUnused();
    EXPECT_TRUE(tile.expired());
}

TEST_F(Bundles, AGradualReleaseLetsGoInTheFramesThatFollow) {
    std::shared_ptr<Template> floor = Packaged().Load<Template>("Floor");
    const std::weak_ptr<Mesh> tile = Packaged().Find<Mesh>("Tile");
    floor = nullptr;
    Packaged().ReleaseUnusedGradually();
    EXPECT_FALSE(tile.expired()) << "nothing goes within the call";

    // The template held the mesh, so its bundle goes a frame after the template's.
    Frames(3);
    EXPECT_TRUE(tile.expired());
}

} // namespace
} // namespace Quorvane
