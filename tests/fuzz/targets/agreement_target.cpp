/*
 * Feeds an input to the reader of the agreement page and throws a Finding if the heading, words or
 * links that come back break a rule. No exception is caught here, so one thrown by the reader is a
 * finding too.
 */
#include "channel/windows/agreement_page.h"
#include "fuzz/targets/fuzz_targets.h"

#include <algorithm>

namespace Quorvane::Fuzz {
namespace {

bool IsTrimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    // An empty text counts as trimmed, and must be tested first because it has no front or back.
    return text.empty() || (kSpace.find(text.front()) == kSpace.npos && kSpace.find(text.back()) == kSpace.npos);
}

bool IsPathLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || letter == '_';
}

bool HoldsATag(std::string_view text) {
    // Looking from the first '<' is enough. "a < b" holds no tag, "a <b>" does.
    const size_t open = text.find('<');
    return open != text.npos && text.find('>', open) != text.npos;
}

} // namespace

// The page of the user agreement, which the window shows without a web view. It refuses nothing.
void AgreementPage(std::string_view input) {
    const Quorvane::AgreementPage page = ReadAgreementPage(input);
    if (!IsTrimmed(page.heading) || !IsTrimmed(page.words))
        throw Finding("the words keep the spaces around them");
    if (HoldsATag(page.heading))
        throw Finding("the heading keeps a tag");
    for (const Quorvane::AgreementPage::Link& link : page.links) {
        // The path is tested for emptiness because all_of is true of an empty one.
        if (link.path.empty() || !std::ranges::all_of(link.path, IsPathLetter) ||
            link.label.find('<') != link.label.npos)
            throw Finding("a link was read from what is no link");
    }
}

} // namespace Quorvane::Fuzz
