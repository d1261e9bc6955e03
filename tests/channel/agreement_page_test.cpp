#include "channel/windows/agreement_page.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

using Link = AgreementPage::Link;

TEST(AgreementPage, KeepsTheWordsOfItsLinksAndLeavesOutTheParagraphOfChoices) {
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

} // namespace
} // namespace Quorvane
