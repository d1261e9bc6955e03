/*
 * Loads assets from small bundles packed for each test and follows how many references keep a
 * bundle loaded. Stone needs a material from another bundle and Badge a sprite from an atlas, so
 * one request can involve several bundles. BundleManager does the loading, BundleRegistry shows
 * the counts, and EntityPoll and DelayDestroy handle the instances made from them. Asynchronous
 * loads also need the manifest that Initialize reads, and a frame or two before they answer.
 */
#include "foundation/resources/bundle_manager.h"

#include "foundation/resources/bundle_registry.h"
#include "foundation/resources/delay_destroy.h"
#include "foundation/resources/entity_poll.h"
#include "foundation/resources/sprite_atlas_loader.h"
#include "foundation/util/paths.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "support/content_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These are the lower-case names under which the registry keeps bundles. Callers may use capitals,
// backslashes or leave out the ending, as the tests below do.
constexpr const char* kStone = "single/model/stone.ab";
constexpr const char* kPaints = "combine/paints.ab";
constexpr const char* kAtlas = "single/shares/spriteatlas/ui_common.ab";

class BundleLoading : public ContentTest {
protected:
    BundleLoading() {
        MustPack({{"sprites/UI_Common/a.svg", "<svg><symbol id='Dot' size='8 8'/></svg>"},
                  {"models/m.xml", R"(<Assets bundle="Single/Model">
                      <Material name="Rind" bundle="Combine/Paints"/>
                      <MeshRenderer name="Stone" materials="Rind"/>
                      <Image name="Badge" sprite="Dot"/></Assets>)"}});
        // Only Startup is called here. A test that needs the manifest calls Initialize itself,
        // which lets others show what works without it.
        manager.Startup();
    }

    void Initialize() {
        bool ready = false;
        manager.Initialize([&] { ready = true; });
        // The frames are run inside this helper because the callback writes to a local variable
        // and must come before the return.
        Frames(2);
        ASSERT_TRUE(ready);
    }

    // Gives 0 both for a bundle that is not loaded and for one that is loaded without references.
    static int Holders(const std::string& bundle) {
        const auto loaded = BundleRegistry::Instance().GetLoadedAssetBundle(bundle);
        return loaded ? loaded->referencedCount : 0;
    }

    /// Starts a load whose outcome is added to `answers`.
    void LoadAsync(const char* bundle, const char* asset) {
        // The outcome is true when an asset arrived. A failed load also adds its entry, so the
        // list shows that the callback ran.
        manager.LoadBundleAsync(bundle, asset, [this](const auto& loaded) { answers.push_back(loaded != nullptr); });
    }

    BundleManager& manager = BundleManager::Instance();
    std::vector<bool> answers;
};

TEST_F(BundleLoading, ASynchronousLoadLeavesOnlySharedBundlesLoaded) {
    Initialize();
    EXPECT_EQ(manager.InstantiateGameObject("Single\\Model\\Stone.ab", "Stone")->Name(), "Stone(Clone)");
    EXPECT_TRUE(manager.LoadBundle<Material>("Combine/Paints", "Rind.mat"));
    // The synchronous uses give back what they took, including the reference on the material's
    // bundle that came with the stone.
    EXPECT_EQ(Holders(kStone) + Holders(kPaints), 0);

    const Ref<Image> image = Spawn("<Image name='I'/>")->GetComponent<Image>();
    manager.SetAssetBundleSprite(image, "Single/Shares/SpriteAtlas/UI_Common.ab", "Dot");
    // An unknown sprite leaves the image as it was. Two uses of the atlas still leave a single
    // reference on it.
    manager.SetAssetBundleSprite(image, "Single/Shares/SpriteAtlas/UI_Common.ab", "NoSuchSprite");
    EXPECT_EQ(image->sprite->name, "Dot");
    EXPECT_EQ(Holders(kAtlas), 1);
}

TEST_F(BundleLoading, AsynchronousLoadsCountTheirReferences) {
    Initialize();
    LoadAsync(kStone, "Stone");
    // The second request comes while the first is still under way. Both must be answered, and
    // their references must be given back.
    LoadAsync(kStone, "Stone");
    EXPECT_TRUE(answers.empty());
    Frames(2);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(Holders(kStone) + Holders(kPaints), 0);

    // This load keeps its reference until someone releases it, and holds the bundle it depends on
    // as well.
    manager.LoadAssetBundleSync(kStone);
    EXPECT_EQ(Holders(kPaints), 1);
    Ref<Node> stone;
    manager.InstantiateGameObjectAsync(kStone, "Stone", [&](Ref<Node> copy) { stone = copy; });
    // The asynchronous request takes its reference at once, making 1 + 1 = 2, and gives it back
    // when the copy has been delivered.
    EXPECT_EQ(Holders(kStone), 2);
    Frames(2);
    EXPECT_TRUE(stone);
    EXPECT_EQ(Holders(kStone), 1);
    manager.InstantiateFrom("Single/Model", "Stone");
    EXPECT_EQ(Holders(kStone), 0) << "a synchronous use gives back another holder's reference";
}

TEST_F(BundleLoading, FailuresAreLoggedAndGiveNothingOrAPlaceholder) {
    const LogCapture log;
    EXPECT_EQ(manager.InstantiateGameObject("Single/Gone.ab", "Gone")->Name(), "error#single/gone.ab");
    // A missing bundle gives a placeholder node, but a readable bundle without the asked asset
    // gives nothing.
    EXPECT_FALSE(manager.InstantiateGameObject(kStone, "Pebble"));
    EXPECT_FALSE(manager.LoadBundle<Material>("Combine/Gone", "Rind.mat"));
    // The stone's bundle is present; this load fails because the manifest was not initialised. It
    // accounts for the last two log lines.
    LoadAsync(kStone, "Stone");
    Frames(2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(log.lines, ElementsAre("InstantiateGameObject Error: single/gone.ab, Gone",
                                       HasSubstr("Exception Error: single/model/stone.ab, Pebble"),
                                       HasSubstr("LoadBundle Error: combine/gone.ab, Rind.mat, cannot open"),
                                       "Failed initialize manifest bundle.", HasSubstr("prefab == null--->")));
}

TEST_F(BundleLoading, AFailedReadOfADependencyStaysFailed) {
    Initialize();
    const std::string good = Files::Read(BundleFile(kPaints));
    // The damage is done to the dependency and not to the stone's own bundle, so the log has to
    // name paints.ab.
    Files::Write(BundleFile(kPaints), "nonsense");
    const LogCapture log;
    LoadAsync(kStone, "Stone");
    Frames(2);
    EXPECT_THAT(log.lines.at(0), HasSubstr("paints.ab: combine/paints.ab is not a valid asset bundle."));

    // The file is whole again, yet both kinds of load still fail, since the failed read is
    // remembered for the session of this manager.
    Files::Write(BundleFile(kPaints), good);
    LoadAsync(kPaints, "Rind");
    Frames(2);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(manager.LoadBundle<Material>("Combine/Paints", "Rind.mat"));
}

TEST_F(BundleLoading, TheDataCopyIsReadBeforeThePackagedOne) {
    EXPECT_EQ(manager.InstantiateFrom("Single/Model", "Stone")->Tag(), "");
    SmallContent update;
    update.MustPack({{"models/m.xml", "<Node name='Stone' tag='Newer' bundle='Single/Model'/>"}});
    // The same bundle name now exists in the data folder too. The next load sees it because the
    // earlier synchronous one left no copy loaded.
    Files::Write(Util::GetDataBundlePath(kStone), Files::Read(update.BundleFile(kStone)));
    EXPECT_EQ(manager.InstantiateFrom("Single/Model", "Stone")->Tag(), "Newer");
}

TEST_F(BundleLoading, TheAtlasLoaderSuppliesTheSpritesOfATemplate) {
    // The loader must be started before the template is used, or nothing would supply the sprite
    // that Badge refers to by name.
    SpriteAtlasLoader::Instance().Startup();
    EXPECT_EQ(manager.InstantiateFrom("Single/Model", "Badge")->GetComponent<Image>()->sprite->name, "Dot");
    EXPECT_EQ(Holders(kAtlas), 1);
}

TEST_F(BundleLoading, APoolKeepsOneTemplateAndHandsOutCopiesOrIdleInstances) {
    EntityPoll pool;
    const Ref<Node> first = pool.Get(7, kStone, "Stone");
    // With its bundle file gone, the second instance can only be copied from the template that the
    // pool kept.
    std::filesystem::remove(BundleFile(kStone));
    const Ref<Node> second = pool.Get(7, kStone, "Stone");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Name(), "7#Stone");
    EXPECT_TRUE(second->IsActiveInScene());

    pool.Store(7, first);
    pool.Store(7, second);
    // An idle instance that is destroyed from outside drops out of the count, and Get passes over
    // it to the one still alive.
    second->DestroyNow();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(pool.GetModelCount(7), 1);
    EXPECT_EQ(pool.Get(7, kStone, "Stone"), first);
    EXPECT_TRUE(first->IsActive());

    const Ref<Node> visitor = Node::Create("Visitor", first);
    // Number 8 has no template yet, so the stored node becomes it: it is renamed and taken from
    // its parent, and Get then hands out copies of it.
    pool.Store(8, visitor);
    EXPECT_EQ(visitor->Name(), "8_template");
    EXPECT_FALSE(visitor->Parent());
    EXPECT_EQ(pool.Get(8, "", "")->Name(), "Visitor(Clone)");
    EXPECT_EQ(pool.GetModelCount(9), 0);
}

using DelayedDestruction = WorldTest;

TEST_F(DelayedDestruction, CallsBackFirstUnlessTheNodeWentEarlier) {
    const Ref<Node> waiting = Node::Create("Waiting");
    const Ref<Node> early = Node::Create("Early");
    int calls = 0;
    // A callback adds 1 if its node is still alive and 100 if it is not. A total of 1 therefore
    // means one call, made before the node was destroyed, and none for the node that went early.
    for (const Ref<Node>& node : {waiting, early})
        node->AddComponent<DelayDestroy>()->Init(1, [&calls, node] { calls += node ? 1 : 100; });
    RunFor(0.9);
    early->Destroy();
    EXPECT_TRUE(waiting);
    RunFor(0.2);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Quorvane
