#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// What the agreement's page says, read from its HTML for a window that shows it without a web view.
struct AgreementPage {
    /// A link of the page: the path of the message that it sends, and its words.
    struct Link {
        std::string path;
        std::string label;

        bool operator==(const Link&) const = default;
    };

    std::string heading;
    /// The paragraphs, a line each, with the words of their links. A paragraph of the two choices alone is left out.
    std::string words;
    /// In the order of the page, the two choices among them.
    std::vector<Link> links;
};

/// Reads the page's `h1` and `p` elements, whose links are `<a href="message://PATH">`.
AgreementPage ReadAgreementPage(std::string_view html);

/// Whether a message path is one of the page's two choices, "agree" and "refuse".
bool IsAgreementChoice(std::string_view path);

} // namespace Quorvane
