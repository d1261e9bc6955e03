/*
 * Packs small sets of sources and checks both what is refused and what the finished bundles hold.
 * Each test starts from a list of sources, often kGame. MustPack and TryPack add the files they
 * are given to those of earlier calls, so a later call needs to name just what changes. Results
 * are read back through Packaged() or straight from the output folder.
 */
#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/net/md5.h"
#include "platform/net/zip_archive.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/content_test.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using Packer = ContentTest;

// Twin is drawn in both folders, so a plain reference to it is ambiguous and ShopWnd writes
// B/Twin. LoadingWnd gives no picture and falls back to the piece's own default, Dot. It also
// names a built-in bundle, which sets it apart in the archive test.
const SmallContent::Sources kGame = {
    {"sprites/A/a.svg", "<svg><symbol id='Dot' size='8 8'/><symbol id='Twin' size='9 9'/></svg>"},
    {"sprites/B/b.svg", "<svg><symbol id='Star' size='7 7'/><symbol id='Twin' size='6 6'/></svg>"},
    {"pieces/p.xml", "<Piece name='Icon' picture='Dot'>\n<Image sprite='$picture'/></Piece>"},
    {"windows/w.xml", R"(<Assets><Window name="ShopWnd"><Icon name="Icon" picture="B/Twin"/></Window>
                         <Window name="LoadingWnd" bundle="builtin/Windows"><Icon name="Icon"/></Window></Assets>)"},
    {"locale/CN/a.json", R"({"hello": "你好"})"},
};

TEST(PackMistakes, AVersionFileThatTheGameCannotReadIsRefused) {
    // The first text ends before its third line, the second has a version without a second number,
    // and the third has a letter in its version. ElementsAre with one matcher also demands that
    // each gives exactly one message.
    for (const char* text : {"http://a\n1.0\n", "http://a\n1\nIDFA=1\n", "http://a\n1.x\nIDFA=1\n"}) {
        SmallContent content;
        EXPECT_THAT(content.TryPack({{"init.txt", text}}), ElementsAre(testing::StartsWith("init.txt: "))) << text;
        EXPECT_FALSE(fs::exists(content.options.output / "Android/init.txt"));
    }
}

TEST(PackMistakes, AreReportedWithFileAndLineAndNothingIsWritten) {
    // Each text puts its mistake on the second line, because the check below expects that number;
    // some begin with an empty line just for this. The row with a brace, a comma and an escaped
    // quote inside a string shows that finding the line must not be misled by the contents of
    // strings.
    const struct {
        const char* file;
        const char* text;
        const char* why;
    } cases[] = {
        {"objects/x.xml", "<Node name='X'>\n<Imag/></Node>", "Imag"},
        {"objects/x.xml", "<Node name='X'>\n<Icon name='I' colour='#FFF'/></Node>", "no field \"colour\""},
        {"objects/x.xml", "<Node name='X'>\n<Icon name='I' picture='Dit'/></Node>", "\"Dit\""},
        {"objects/x.xml", "<Node name='X'>\n<Image sprite='Twin'/></Node>", "\"A/Twin\" or \"B/Twin\""},
        {"objects/x.xml", "<Node name='X'>\n<Text key='helo'/></Node>", "no locale key"},
        {"objects/x.xml", "<Node name='X'>\n<Text text='\U0001F600'/></Node>", "U+1F600"},
        {"objects/x.xml", "<Node name='X'>\n<SoundFac SOUND_ShengJi='Play_Nothing'/></Node>", "no sound"},
        {"objects/x.xml", "<Node name='X'>\n</Nod>", "mismatch"},
        {"objects/x.xml", "\n<Node name='X' bundle='Single/../../Out'/>", "bundle must be"},
        {"windows/z.xml", "\n<Window name='ShopWnd'/>", "is made at windows/w.xml:1 too"},
        {"models/x.xml", "<Mesh name='X'>\n<Rock sed='2'/></Mesh>", "has no sed"},
        {"sprites/A/z.svg", "<svg>\n<symbol id='Dot' size='8 8'/></svg>", "from sprites/A/a.svg:1"},
        {"sprites/A/z.svg", "<svg><symbol id='X' size='8'>\n<rect fill='url(#no)'/></symbol></svg>", "\"no\""},
        {"sprites/A/z.svg", "<svg><symbol id='X' size='8'>\n<rect fill='$jad'/></symbol></svg>", "$jad"},
        {"sprites/A/z.svg", "<svg>\n<variant id='X' of='Y'/><variant id='Y' of='X'/></svg>", "drawn with itself"},
        {"locale/CN/b.json", "{\n\"hello\": \"喂\"}", "defined at locale/CN/a.json:1"},
        {"tables/cfg_px.json", "[{\"id\": 1, \"a\": \"},\\\"\"},\n{\"id\": \"2\"}]", "whole number"},
        {"tables/cfg_px.json", "[{\"id\": 1}\n{\"id\": 2}]", "parse error"},
    };
    for (const auto& [file, text, why] : cases) {
        SmallContent content;
        SmallContent::Sources sources = kGame;
        // The case's file joins the sources of kGame under a name not used there, so the mistake
        // is found among files that are otherwise fine.
        sources[file] = text;
        const auto isTheMistake = testing::AllOf(testing::StartsWith(fmt::format("{}:2: ", file)), HasSubstr(why));
        // Further messages may accompany the expected one, so it is enough that the list contains
        // it.
        EXPECT_THAT(content.TryPack(sources), testing::Contains(isTheMistake)) << text;
        EXPECT_FALSE(fs::exists(content.options.output));
    }
}

TEST_F(Packer, RedoesOnlyWhatChangedAndRemovesWhatHasGone) {
    MustPack(kGame);
    const auto cachedCount = [&] { return std::distance(fs::directory_iterator(options.cache), {}); };
    const auto cachedBefore = cachedCount();
    // Both bundles are opened before the second packing, so that IsCurrent can tell afterwards
    // which of their files was written again.
    const auto untouched = Packaged().Open(BundleFile("single/shares/spriteatlas/b.ab"));
    const auto changed = Packaged().Open(BundleFile("single/shares/spriteatlas/a.ab"));

    // The file is deleted by hand, because packing with new sources leaves the earlier ones in the
    // content folder.
    fs::remove(options.content / "windows/w.xml");
    MustPack({{"sprites/A/a.svg", "<svg>\n<symbol id='Dot' size='80 8'/><symbol id='Twin' size='9 9'/></svg>"}});

    // The changed drawing adds one entry to the cache, and removing the windows takes none away.
    EXPECT_EQ(cachedCount(), cachedBefore + 1);
    EXPECT_TRUE(untouched->IsCurrent());
    EXPECT_FALSE(changed->IsCurrent());
    EXPECT_EQ(Packaged().Find<Sprite>("Dot")->size.x, 80);
    // The bundle file of the deleted window must go, and LoadingWnd must no longer be found in its
    // built-in bundle.
    EXPECT_FALSE(fs::exists(BundleFile("single/windows/shopwnd.ab")));
    EXPECT_FALSE(Packaged().Load<Template>("Windows/LoadingWnd"));
}

TEST_F(Packer, JoinsScenesAndLaysVariantRowsOverTheTables) {
    MustPack({{"scenes/a.xml", "<Scene name='boot' bundle='builtin'><Node name='A'/></Scene>"},
              {"scenes/b.xml", "<Scene name='boot'><Node name='B'/></Scene>"},
              {"tables/cfg_px.json", R"([{"id": 1, "a": 1, "b": 2}])"},
              {"tables/more/cfg_px.json", R"([{"id": 2}])"},
              {"tables/variants/tigerhard/cfg_px.json", R"([{"id": 1, "b": 5}, {"id": 3}])"}});
    // Both files name the scene boot, so one load has to bring in the nodes of both.
    Packaged().LoadBuiltInScene("boot");
    EXPECT_TRUE(Node::FindInScene("A") && Node::FindInScene("B"));
    const auto rows = [&](const char* bundle) {
        // Line breaks are taken out so that the comparison does not depend on how the rows are
        // laid out.
        return ReplaceAll(Packaged().Open(BundleFile(bundle))->Load<TextAsset>("cfg_px")->text, "\n", "");
    };
    EXPECT_EQ(rows("combine/data/config.ab"), R"([{"id":1,"a":1,"b":2},{"id":2}])");
    // The variant changes b of row 1 from 2 to 5 and keeps its a, leaves row 2 alone and adds row
    // 3. The plain bundle above must show none of this.
    EXPECT_EQ(rows("combine/data/config-tigerhard.ab"), R"([{"id":1,"a":1,"b":5},{"id":2},{"id":3}])");
}

TEST_F(Packer, ATemplateTellsAConfigurationValueAsTheRowHasItWhileEveryBundleAgrees) {
    SmallContent::Sources sources = kGame;
    sources["tables/cfg_pconfig.json"] = R"([{"id": 1, "key": "GardenLevel", "value": "8"}])";
    sources["windows/plate.xml"] =
        "<Window name='PlateWnd'>\n<Text name='Words' text='$(GardenLevel)级开放'/></Window>";
    MustPack(sources);
    // The value is put into the text during packing, so the loaded template already holds 8 in
    // place of the reference.
    EXPECT_EQ(Packaged().Find<Template>("PlateWnd")->Root().Find<Text>("Words")->GetText(), "8级开放");

    // One text cannot tell both bundles' values.
    EXPECT_THAT(
        TryPack({{"tables/variants/tigerhard/cfg_pconfig.json", R"([{"id": 1, "value": "9"}])"}}),
        testing::Contains(testing::AllOf(testing::StartsWith("windows/plate.xml:2: "), HasSubstr("GardenLevel"))));
}

TEST_F(Packer, AnArchiveHoldsEveryListedBundleAndLeavesLooseWhatStartUpShowsFirst) {
    MustPack(kGame);
    // Without a password no archive is made, and the list of archives is an empty file.
    EXPECT_EQ(Files::Read(options.output / "Android/zip.txt"), "");
    options.archivePassword = "open sesame";
    // No source changes here. The password alone must make the packer move the listed bundles into
    // an archive.
    MustPack({});

    // The window from the built-in bundle is still found without unpacking, while the shop's loose
    // file is gone.
    EXPECT_TRUE(Packaged().Load<Template>("Windows/LoadingWnd"));
    EXPECT_FALSE(fs::exists(BundleFile("single/windows/shopwnd.ab")));
    const fs::path archive = options.output / "Android/Resources/assetbundles.zip";
    EXPECT_EQ(Files::Read(options.output / "Android/zip.txt"),
              fmt::format("Resources/assetbundles.zip|{}\n", fs::file_size(archive)));

    UnpackZip(archive, folder / "unpacked", "open sesame");
    const auto lines = SplitNonEmpty(Files::Read(options.output / "Android/Resources/versionManifest.txt"), '\n');
    EXPECT_EQ(lines.size(), 4);
    for (const std::string& line : lines) {
        const std::string bytes = Files::Read(folder / "unpacked" / Split(line, '|')[0]);
        // Each line reads path, size and MD5 sum, and the last two are worked out again here from
        // the unpacked file.
        EXPECT_THAT(Split(line, '|'), ElementsAre(testing::_, std::to_string(bytes.size()), Md5Hex(bytes)));
    }
    // The shop can be found again once the unpacked folder serves as the update folder. The width
    // 6 shows that its icon is the Twin of B, since the one in A is 9 wide.
    Packaged().SetUpdateFolder(folder / "unpacked/assetbundles");
    EXPECT_EQ(Packaged().Find<Template>("ShopWnd")->Root().Find<Image>("Icon")->sprite->size.x, 6);
}

} // namespace
} // namespace Quorvane
