#pragma once

#include <map>
#include <string>

#include "platform/core/asset.h"
#include "platform/core/fields.h"
#include "platform/ui/typeface.h"

namespace Quorvane {

/// The files of a family of letters. Left as it is, it is the game's own.
class Font final : public Asset {
public:
    ASSET_KIND("Font")

    std::string regular = kRegularFontFile;
    std::string bold = kBoldFontFile;

    FIELDS(regular, bold)
};

/// The service that opens each font file once.
class Typefaces {
public:
    /// A null font is the game's own.
    Typeface& Of(const Font* font, bool bold) {
        const Font& family = font ? *font : standard_;
        const std::string& file = bold ? family.bold : family.regular;
        return opened_.try_emplace(file, file).first->second;
    }

private:
    Font standard_;
    std::map<std::string, Typeface> opened_;
};

} // namespace Quorvane
