/*
 * Gives HTML to ReadAgreementPage and compares the heading, the words and the links that it finds.
 * A small page shows the rules, the two shipped pages show that they keep to them, and a table of
 * odd pages settles what broken markup means. The last test guards the time and the stack that a
 * long page may take.
 */
#include "channel/windows/agreement_page.h"

#include <gtest/gtest.h>

#include "platform/host/files.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using Link = AgreementPage::Link;

TEST(AgreementPage, KeepsTheWordsOfItsLinksAndLeavesOutTheParagraphOfChoices) {
    // The title is not read, and the tags around the bold word vanish while the word stays. The
    // paragraph with refuse and agree gives its two links but no words, and the blank one adds no
    // line.
    const AgreementPage page = ReadAgreementPage(R"(<!doctype html>
<title>不读</title>
<h1>欢迎</h1>
<p>请读<a href="message://deal">《协议》</a>和<a href="message://clause">《政策》</a>。</p>
<p>数据只在<b>本机</b>。</p>
<p><a href="message://refuse">不同意</a> <a href="message://agree">同意</a></p>
<p> </p>)");
    EXPECT_EQ(page.heading, "欢迎");
    EXPECT_EQ(page.words, "请读《协议》和《政策》。\n数据只在本机。");
    const std::vector<Link> links{
        {"deal", "《协议》"}, {"clause", "《政策》"}, {"refuse", "不同意"}, {"agree", "同意"}};
    EXPECT_EQ(page.links, links);
}

TEST(AgreementPage, ReadsBothPagesThatTheGameShips) {
    const std::filesystem::path pages = SourceFolder() / "content/builtin/Privacy";
    // Both pages end with the same two choices, so these are kept apart from the links in the
    // text.
    const std::vector<Link> choices{{"refuse", "不同意"}, {"agree", "同意并继续"}};
    const struct {
        const char* file;
        const char* words;
        std::vector<Link> links;
    } cases[] = {
        {"privacy_def.html",
         "开始游戏之前，请阅读《用户协议》和《隐私政策》。\n本版本还适用设备厂商的《游戏服务隐私声明》。",
         {{"deal", "《用户协议》"}, {"clause", "《隐私政策》"}, {"clause_vendor", "《游戏服务隐私声明》"}}},
        {"privacy_def_normal.html",
         "开始游戏之前，请阅读《用户协议》和《隐私政策》。\n存档和设置只保存在本机。",
         {{"deal", "《用户协议》"}, {"clause", "《隐私政策》"}}},
    };
    for (const auto& [file, words, links] : cases) {
        const AgreementPage page = ReadAgreementPage(Files::Read(pages / file));
        EXPECT_EQ(page.heading, "欢迎来到琢玉坊") << file;
        EXPECT_EQ(page.words, words) << file;
        std::vector<Link> all = links;
        // Links come in the order of the page, so the choices follow those of the text.
        all.insert(all.end(), choices.begin(), choices.end());
        EXPECT_EQ(page.links, all) << file;
    }
}

// An element ends at the first closing tag of its name; one that has none is no element, and what lies inside it may
// be. What does not read as a link is words.
TEST(AgreementPage, OddPagesReadAsTheirFirstClosingTagsSay) {
    // In the first case the outer paragraph ends at the first closing tag: it holds "一<p>二", the
    // inner tag is dropped, and "三" lies outside, which leaves "一二". Of several headings the last
    // one that is not blank counts, hence "乙". Tag names must be in lower case and a paragraph may
    // have no attributes, so neither text of "不读" and "也不读" is read. A link whose target is "Deal"
    // or empty keeps its words but is not listed, whereas one with a good target and no words is
    // listed with an empty text.
    const struct {
        const char* html;
        const char* heading;
        const char* words;
        std::vector<Link> links;
    } cases[] = {
        {"<p>一<p>二</p>三</p>", "", "一二", {}},
        {"<h1>无尾<p>段</p>", "", "段", {}},
        {"<h1>甲</h1><h1>乙</h1><h1> </h1>", "乙", "", {}},
        {R"(<p><h1>里</h1></p><h1>外</p></h1>)", "外", "里", {}},
        {"<p>1 < 2</p><p>3 > 2</p>", "", "1 < 2\n3 > 2", {}},
        {"<p>前<b后</p>", "", "前<b后", {}},
        {R"(<p class="x">不读</p><P>也不读</P>)", "", "", {}},
        {R"(<p><a href="message://Deal">大写</a><a href="message://">空</a><a href="message://x">a<b>c</a></p>)",
         "",
         "大写空ac",
         {}},
        {R"(<p><a href="message://a_b">一</a>二<a href="message://deal"></a></p>)",
         "",
         "一二",
         {{"a_b", "一"}, {"deal", ""}}},
        {R"(<p>没有<a href="message://deal">关闭</p>)", "", "没有关闭", {}},
        {R"(<h1><a href="message://agree">同意</a></h1>)", "", "", {{"agree", "同意"}}},
        {"", "", "", {}},
    };
    for (const auto& [html, heading, words, links] : cases) {
        const AgreementPage page = ReadAgreementPage(html);
        EXPECT_EQ(page.heading, heading) << html;
        EXPECT_EQ(page.words, words) << html;
        EXPECT_EQ(page.links, links) << html;
    }
}

// A page may be long: reading one takes neither deep recursion nor time that grows faster than its length.
TEST(AgreementPage, ReadsALongPage) {
    // About a million letters make up the one paragraph. As many "<" follow it, each of which
    // could open a tag, and then a "<p>" that never closes. A reader that searched to the end from
    // each of them would need some 2^40 steps. None of them is inside a paragraph, so the words
    // are the letters alone.
    constexpr size_t kLength = 1 << 20;
    const std::string html = "<p>" + std::string(kLength, 'x') + "</p>" + std::string(kLength, '<') + "<p>";
    EXPECT_EQ(ReadAgreementPage(html).words.size(), kLength);
}

} // namespace
} // namespace Quorvane
