/*
 * Looks up texts and table translations in a small packed content with one Chinese locale in two
 * files and an English table. LocaleManager starts without its texts, so each test chooses when to
 * call Init and compares the results around it.
 */
#include "foundation/localization/locale_manager.h"
#include "foundation/records/common_rows.h"
#include "platform/ui/text.h"
#include "support/content_test.h"

namespace Quorvane {
namespace {

class Localization : public ContentTest {
protected:
    Localization() {
        MustPack(
            {{"locale/CN/a.json", R"({"level": "{0}级"})"},
             {"locale/CN/b.json", R"({"hello": "你好"})"},
             {"objects/font.xml", R"(<Font name="FontA" bundle="builtin/Font"/>)"},
             {"builtin/Locale/TranslateString.json", R"({"PItem": {"5": {"name_EN": "Gold", "name_CN": "错"}}})"}});
    }

    LocaleManager& locales = LocaleManager::Instance();
};

TEST_F(Localization, ALookUpFallsBackToItsKey) {
    EXPECT_EQ(LocaleManager::GetString("hello"), "hello");
    // Before Init the key comes back with its placeholder unfilled. Afterwards a missing key is
    // itself used as the format, and 3 is put in.
    EXPECT_EQ(LocaleManager::GetString("{0}个", 3), "{0}个");
    locales.Init();
    EXPECT_EQ(LocaleManager::GetString("hello"), "你好");
    EXPECT_EQ(LocaleManager::GetString("level", 3), "3级");
    EXPECT_EQ(LocaleManager::GetString("{0}个", 3), "3个");
    // Asking twice gives the same object. EN has no text files here, yet it exists and falls back
    // to keys, while FR is not known at all.
    EXPECT_EQ(locales.GetLocale("EN"), locales.GetLocale("EN"));
    EXPECT_EQ(locales.GetLocale("EN")->GetText("hello"), "hello");
    EXPECT_FALSE(locales.GetLocale("FR"));
}

TEST_F(Localization, RowsAreTranslatedOnlyOutOfChinese) {
    locales.Init();
    PItem item;
    item.id = 5;
    item.name = "金币";
    item.desc = "闪亮";
    // The table's name_CN differs from the row's name on purpose: the row's own text must win
    // while Chinese is current.
    EXPECT_EQ(LocaleManager::GetTableTranslateString(&item, "name"), "金币");
    locales.SetCurrent("EN");
    EXPECT_EQ(LocaleManager::GetTableTranslateString(item, "name"), "Gold");
    // The table has no name for this column in English, so the row's own text is kept.
    EXPECT_EQ(LocaleManager::GetTableTranslateString(item, "desc"), "闪亮");
}

TEST_F(Localization, AnAdapterAppliesTheLocaleThatIsCurrentWhenItIsCreated) {
    const char* label = R"(<Text name="T" text="早"><LocaleAdapter key="hello"/></Text>)";
    // Without a loaded locale the adapter leaves the label's own text alone.
    EXPECT_EQ(Spawn(label)->GetComponent<Text>()->GetText(), "早");
    locales.Init();
    const Ref<Text> text = Spawn(label)->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "你好");
    EXPECT_EQ(text->font->name, "FontA");
}

} // namespace
} // namespace Quorvane
