/*
 * Checks Util's helpers for number texts, table cells, folders, start options and random draws,
 * and a text that opens itself as a link when tapped. The first three tests are plain ones that
 * work on values and temporary folders. The start options and the draws run in a world, and the
 * link test reads what the recording desktop was asked to open.
 */
#include "foundation/util/util.h"

#include "foundation/util/paths.h"
#include "platform/host/desktop.h"
#include "platform/host/files.h"
#include "platform/host/temp_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/host_test.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(ReadableNumber, CutsDigitsAndNeverRounds) {
    // The text is empty below zero and from 1e12 on. 1999 is 1.999 thousand and gives "1.99K",
    // where rounding would give "2K". 1150 guards against cutting a floating-point quotient: 1.15
    // * 100 comes to just under 115, which would be cut to "1.14K".
    const std::pair<double, const char*> cases[] = {
        {-1, ""},        {0, "0"},          {999.9, "999"},       {1000, "1K"},          {1500, "1.5K"},
        {1999, "1.99K"}, {2500000, "2.5M"}, {19999999, "19.99M"}, {5e9, "5B"},           {1e12, ""},
        {1150, "1.15K"}, {1010, "1.01K"},   {999999, "999.99K"},  {1234567890, "1.23B"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Util::ToReadableNumber(number), text) << number;
}

TEST(TableCell, KeepsTheFirstPlaceAndTheLastValueOfAKey) {
    // "b" and the empty piece have no '=' and are dropped, and "k=v=w" keeps only what stands
    // before the second '='. The second z replaces the value 1 but not the place, so z still comes
    // before k.
    EXPECT_THAT(Util::SplitStringToMap("z=1|b||k=v=w|z=2", '='), ElementsAre(Pair("z", "2"), Pair("k", "v")));
}

TEST(Folders, AreListedOwnFilesFirstAndCopiedThroughTheirFilters) {
    const TempFolder from;
    // Each file holds its own path as its content, which tells a copied file from the "old" one
    // below.
    for (const char* file : {"sub/deep.txt", "a.txt", "a.txt.meta", "notes.log"})
        Files::Write(from.Path() / file, file);
    const std::string root = from.Path().generic_string();
    // The listing leaves out "a.txt.meta", though CopyFiles does copy such files. The order within
    // one folder is left open; the next check only wants the subfolder's file last.
    EXPECT_THAT(Util::RecursivePathGetFiles(from.Path()),
                testing::UnorderedElementsAre(root + "/a.txt", root + "/notes.log", root + "/sub/deep.txt"));
    EXPECT_EQ(Util::RecursivePathGetFiles(from.Path()).back(), root + "/sub/deep.txt");

    // A filter is a list split at '|', and a path matches when it contains one of the pieces. So
    // ".txt" also takes "a.txt.meta", and "sub/deep" matches across the folder's name. An empty
    // include filter takes everything.
    const struct {
        const char* include;
        const char* exclude;
        bool recursive;
        std::vector<std::string> copied;
    } cases[] = {
        {"", "", false, {"a.txt", "a.txt.meta", "notes.log"}},
        {".txt", "", true, {"a.txt", "a.txt.meta", "sub/deep.txt"}},
        {"", "/sub/|.log|.meta", true, {"a.txt"}},
        {"nothing|sub/deep", "", true, {"sub/deep.txt"}},
    };
    for (const auto& [include, exclude, recursive, copied] : cases) {
        const TempFolder to;
        // Copying has to replace a file that is already there. In the last case a.txt is not
        // copied, keeps "old" and is skipped by the loop below.
        Files::Write(to.Path() / "a.txt", "old");
        Util::CopyFiles(from.Path(), to.Path(), include, exclude, recursive);
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(to.Path())) {
            if (entry.is_regular_file() && Files::Read(entry.path()) != "old")
                found.push_back(entry.path().lexically_relative(to.Path()).generic_string());
        }
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(copied)) << include << " / " << exclude;
    }
}

using StartOptions = WorldTest;

TEST_F(StartOptions, ALaterPairWinsAndAPairWithoutAValueIsIgnored) {
    Util::SetStartOptions("a=1|b|a=2|k=v=w");
    // A second call adds to the options of the first: a and k keep their values below.
    Util::SetStartOptions("c=3");
    EXPECT_EQ(Util::GetStartOption("a", "0"), "2");
    EXPECT_EQ(Util::GetStartOption("b", "none"), "none");
    EXPECT_EQ(Util::GetStartOption("k", ""), "v");
    EXPECT_EQ(Util::GetStartOption("c", ""), "3");
}

using Chance = WorldTest;

// All draws are made with no frame between them, so a generator seeded from the frame's time would
// repeat one value. Range leaves out its upper end, and RandomByWeight gives an index: weights 0,
// 1, 0, 2 give 1 in a third of the draws and 3 in two thirds, never 0 or 2.
TEST_F(Chance, DrawsWithinOneFrameAreSpreadEvenly) {
    std::map<int, int> ranged;
    std::map<int, int> weighted;
    for (int i = 0; i < 3000; ++i) {
        ++ranged[Util::Range(1, 4)];
        ++weighted[Util::RandomByWeight(std::array{0, 1, 0, 2})];
    }
    // The standard deviation of these counts is about 26 (the root of 3000 * 1/3 * 2/3), so chance
    // alone hardly ever leaves a margin of 120.
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 120), testing::Lt(count + 120)); };
    EXPECT_THAT(ranged, ElementsAre(Pair(1, about(1000)), Pair(2, about(1000)), Pair(3, about(1000))));
    EXPECT_THAT(weighted, ElementsAre(Pair(1, about(1000)), Pair(3, about(2000))));
    // An empty range gives its lower end, and weights that are all zero give -1, which is no
    // index.
    EXPECT_EQ(Util::Range(3, 3), 3);
    EXPECT_EQ(Util::RandomByWeight(std::array{0, 0}), -1);
}

using TextLinks = HostTest;

TEST_F(TextLinks, ATappedTextOpensItselfTrimmedUnlessItWasBlank) {
    const Ref<Node> links = Spawn(R"(<Node name="Links">
        <Text name="Help" text=" https://example.org/help "><Button/><TextLink/></Text>
        <Text name="Blank" text="  "><Button/><TextLink/></Text>
    </Node>)");
    const auto click = [&](std::string_view name) { links->Find<Button>(name)->Click(); };
    click("Blank");
    EXPECT_THAT(Service<RecordingDesktop>().openedLinks, testing::IsEmpty());

    click("Help");
    // The address is taken from the text at the time of the tap, so the second tap opens the new
    // one, without its line break.
    links->Find<Text>("Help")->SetText("https://example.org/news\n");
    click("Help");
    // A blank text is no link, even once it has words.
    links->Find<Text>("Blank")->SetText("https://example.org/blank");
    click("Blank");
    EXPECT_THAT(Service<RecordingDesktop>().openedLinks,
                ElementsAre("https://example.org/help", "https://example.org/news"));
}

} // namespace
} // namespace Quorvane
