/*
 * Reports each character beyond ASCII that the typeface lacks, at the place given; ASCII is passed
 * without a lookup, and a repeated character is reported again.
 */
#include "pack/texts/glyph_check.h"

#include <fmt/format.h>

#include "platform/core/text.h"

namespace Quorvane {

void GlyphCheck::Check(std::string_view text, const SourcePlace& place) {
    constexpr char32_t kLastAscii = 127;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character > kLastAscii && !typeface_.Has(character))
            pack_.Error(place, fmt::format("the font has no glyph for U+{:04X}", static_cast<uint32_t>(character)));
    }
}

} // namespace Quorvane
