#include "channel/windows/agreement_page.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Quorvane {
namespace {

// The page is read in one pass, each part of it looked at a bounded number of times, so that no page, however long or
// odd, takes deep recursion or time that grows faster than its length.

constexpr std::string_view kLinkStart = R"(<a href="message://)";
constexpr std::string_view kLinkPathEnd = R"(">)";
constexpr std::string_view kLinkEnd = "</a>";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsPathLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || letter == '_';
}

/// A link whose start lies at the front of the text, and its length; none when the text goes on otherwise.
std::optional<std::pair<AgreementPage::Link, size_t>> LinkAtFront(std::string_view text) {
    size_t at = kLinkStart.size();
    const size_t pathStart = at;
    while (at < text.size() && IsPathLetter(text[at]))
        ++at;
    const size_t pathEnd = at;
    if (pathEnd == pathStart || text.substr(at, kLinkPathEnd.size()) != kLinkPathEnd)
        return std::nullopt;
    at += kLinkPathEnd.size();
    const size_t labelStart = at;
    at = std::min(text.find('<', at), text.size());
    if (text.substr(at, kLinkEnd.size()) != kLinkEnd)
        return std::nullopt;
    AgreementPage::Link link{std::string(text.substr(pathStart, pathEnd - pathStart)),
                             std::string(text.substr(labelStart, at - labelStart))};
    return std::pair{std::move(link), at + kLinkEnd.size()};
}

/// The text without its tags. A "<" that no ">" follows is no tag, and stays with all after it.
std::string WithoutTags(std::string_view text) {
    std::string words;
    size_t rest = 0;
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', rest)) {
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos)
            break;
        words.append(text.substr(rest, open - rest));
        rest = close + 1;
    }
    words.append(text.substr(rest));
    return words;
}

/// The words of an element, with its links' words and no other tags. The choices are links only.
std::string WordsOf(std::string_view element, std::vector<AgreementPage::Link>& links) {
    std::string words;
    size_t rest = 0;
    for (size_t start = element.find(kLinkStart); start != std::string_view::npos;
         start = element.find(kLinkStart, start + 1)) {
        auto found = LinkAtFront(element.substr(start));
        if (!found)
            continue;
        auto& [link, length] = *found;
        words.append(element.substr(rest, start - rest));
        if (!IsAgreementChoice(link.path))
            words += link.label;
        links.push_back(std::move(link));
        rest = start + length;
        start = rest - 1;
    }
    words.append(element.substr(rest));
    return std::string(Trimmed(WithoutTags(words)));
}

/// The elements that are read; each ends at the first closing tag of its name, whatever lies between.
struct ElementKind {
    std::string_view open;
    std::string_view close;
    bool isHeading;
};
constexpr std::array kElements = {
    ElementKind{"<h1>", "</h1>", true},
    ElementKind{"<p>", "</p>", false},
};

/// An element's words, where the page shows them. An empty element shows nothing.
void Add(AgreementPage& page, const ElementKind& element, std::string words) {
    if (words.empty())
        return;
    if (element.isHeading)
        page.heading = std::move(words);
    else
        page.words += (page.words.empty() ? "" : "\n") + words;
}

} // namespace

bool IsAgreementChoice(std::string_view path) {
    return path == "agree" || path == "refuse";
}

AgreementPage ReadAgreementPage(std::string_view html) {
    AgreementPage page;
    // Once an element finds no closing tag, none of its name that starts later can find one.
    std::array<bool, kElements.size()> unclosed{};
    for (size_t open = html.find('<'); open != std::string_view::npos; open = html.find('<', open + 1)) {
        for (size_t kind = 0; kind < kElements.size(); ++kind) {
            const ElementKind& element = kElements[kind];
            if (unclosed[kind] || html.substr(open, element.open.size()) != element.open)
                continue;
            const size_t content = open + element.open.size();
            const size_t close = html.find(element.close, content);
            if (close == std::string_view::npos) {
                unclosed[kind] = true;
                break;
            }
            Add(page, element, WordsOf(html.substr(content, close - content), page.links));
            open = close + element.close.size() - 1;
            break;
        }
    }
    return page;
}

} // namespace Quorvane
