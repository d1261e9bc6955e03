/*
 * Reads an alignment from words joined by hyphens: "top-left" gives (0, 1), while "top" leaves x
 * at 0.5, and a later word for the same axis replaces an earlier one.
 */
#include "platform/ui/alignment.h"

#include "platform/core/text.h"

namespace Quorvane {

Alignment Alignment::FromText(std::string_view text) {
    Alignment alignment;
    for (const std::string& word : Split(text, '-')) {
        if (word == "left" || word == "right")
            alignment.share.x = word == "right" ? 1 : 0;
        else if (word == "bottom" || word == "top")
            alignment.share.y = word == "top" ? 1 : 0;
        else if (word != "center")
            throw ParseError(text, "an alignment such as center, left or top-right");
    }
    return alignment;
}

} // namespace Quorvane
