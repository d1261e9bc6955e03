#pragma once

#include <string_view>

#include "pack/pack.h"
#include "platform/ui/typeface.h"

namespace Quorvane {

/// Reports the characters that the game's font cannot draw.
class GlyphCheck {
public:
    explicit GlyphCheck(Pack& pack) : pack_(pack) {}

    void Check(std::string_view text, const SourcePlace& place);

private:
    Pack& pack_;
    Typeface typeface_{kRegularFontFile};
};

} // namespace Quorvane
