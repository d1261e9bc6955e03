/*
 * Checks how a text widget turns its words into placed glyphs: where lines break, which colour a
 * glyph takes and how far the size shrinks to fit the box. SpawnText makes a widget with a font
 * size of 40, and LinesOf flattens its layout into one string that a test can compare. The last
 * tests cover where the words come from and a font that cannot be found.
 */
#include "platform/ui/text.h"

#include "platform/core/text.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

class TextTest : public WorldTest {
protected:
    Ref<Text> SpawnText(const std::string& settings) {
        return Spawn("<Text name='Text' fontSize='40' " + settings + "/>")->GetComponent<Text>();
    }

    /// The lines, joined by "|".
    static std::string LinesOf(Text& text) {
        std::u32string shown;
        for (int line = 0; const PlacedGlyph& glyph : text.Lines().glyphs) {
            shown.append(glyph.line - std::exchange(line, glyph.line), U'|');
            shown += glyph.character;
        }
        return EncodeUtf8(shown);
    }
};

TEST_F(TextTest, LinesBreakAsInChinesePrint) {
    const std::pair<std::string, std::string> cases[] = {
        {"玉不琢不成器", "玉不琢不|成器"},     {"冰清玉洁，好", "冰清玉|洁，好"},
        {"这块是《翡翠》", "这块是|《翡翠》"}, {"售价12345金", "售价|12345金"},
        {"jade carving", "jade |carving"},     {"一\r\n\n二", "一||二"},
        {"。。。。。。", "。。。。|。。"},     {"<color=#FF0000>一二三</color>四五", "一二三四|五"},
    };
    // At size 40, four full-width characters fill the 160 units. A closing mark may not start a
    // line nor an opening one end it, so a neighbour moves down or the line stays short; a row of
    // nothing but closing marks breaks at the width.
    const Ref<Text> text = SpawnText("size='160 400'");
    for (const auto& [words, lines] : cases) {
        text->SetText(words);
        EXPECT_EQ(LinesOf(*text), lines);
    }
}

TEST_F(TextTest, ColourTagsNestAndAnythingElseIsShownAsItStands) {
    // A size of zero sets no limit, so the words stay on one line.
    const Ref<Text> text = SpawnText("size='0 0'");
    text->SetText("<color=#FF0000>a<color=#00000000>b</color>c</color>d</color><color=#XY>1<2");
    EXPECT_EQ(LinesOf(*text), "abcd</color><color=#XY>1<2");
    const auto& glyphs = text->Lines().glyphs;
    EXPECT_EQ(glyphs[1].color, kTransparent);
    EXPECT_EQ(glyphs[2].color, kRed);
    // No tag is open at "d", so the glyph carries no colour of its own.
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST_F(TextTest, ItShrinksToFitAndOwnsUpWhenItCannot) {
    const Ref<Text> text = SpawnText("size='160 50' text='玉不琢不成'");
    EXPECT_EQ(LinesOf(*text), "玉不琢不成");
    // Five characters across 160 units allow at most 32 each.
    EXPECT_NEAR(text->Lines().size, 31, 1);
    EXPECT_TRUE(text->Lines().fits);
    // Measured at the full size: 5 × 40, whatever the shrinking did.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 200);

    text->SetText("玉不琢不成器人不学不知道");
    // Shrinking stops here, at three fifths of 40. Twelve characters would need 288 units on one
    // line, and two lines do not fit the height of 50.
    EXPECT_FLOAT_EQ(text->Lines().size, 24);
    EXPECT_FALSE(text->Lines().fits);
}

TEST_F(TextTest, AKeyGivesTheWordsUnlessTheGameHasSetOthers) {
    Service<TextKeys>().translate = [](const std::string& key) { return key + "!"; };
    EXPECT_EQ(SpawnText("key='hello'")->GetText(), "hello!");

    const Ref<Text> hidden = SpawnText("key='hello' active='false'");
    // An empty string counts as words that were set, so activating the widget must not bring the
    // key's words back.
    hidden->SetText("");
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetText(), "");
}

TEST_F(TextTest, AMissingFontIsNamed) {
    EXPECT_THAT([] { Typeface("no-such-font.ttf"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no-such-font.ttf")));
}

} // namespace
} // namespace Quorvane
