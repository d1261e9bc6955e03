#include "channel/windows/agreement_page.h"

#include <regex>

namespace Quorvane {
namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The words of an element, with its links' words and no other tags. The choices are links only.
std::string WordsOf(const std::string& element, std::vector<AgreementPage::Link>& links) {
    const std::regex link(R"re(<a href="message://([a-z_]+)">([^<]*)</a>)re");
    const std::regex tag("<[^>]*>");
    std::string words;
    auto rest = element.cbegin();
    for (std::sregex_iterator found(element.cbegin(), element.cend(), link), end; found != end; ++found) {
        const std::smatch& match = *found;
        words.append(rest, match[0].first);
        if (!IsAgreementChoice(match.str(1)))
            words += match.str(2);
        links.push_back({match.str(1), match.str(2)});
        rest = match[0].second;
    }
    words.append(rest, element.cend());
    return Trimmed(std::regex_replace(words, tag, ""));
}

} // namespace

bool IsAgreementChoice(std::string_view path) {
    return path == "agree" || path == "refuse";
}

AgreementPage ReadAgreementPage(std::string_view html) {
    const std::regex element(R"(<(h1|p)>([\s\S]*?)</\1>)");
    AgreementPage page;
    const std::string text(html);
    for (std::sregex_iterator found(text.cbegin(), text.cend(), element), end; found != end; ++found) {
        const std::string words = WordsOf((*found).str(2), page.links);
        if (words.empty())
            continue;
        if ((*found).str(1) == "h1")
            page.heading = words;
        else
            page.words += (page.words.empty() ? "" : "\n") + words;
    }
    return page;
}

} // namespace Quorvane
