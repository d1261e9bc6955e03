#pragma once

#include <map>
#include <string>

#include "platform/core/asset.h"
#include "platform/core/fields.h"
#include "platform/ui/typeface.h"

namespace Quorvane {

/// A font file. Left as it is, it is the game's own.
class Font final : public Asset {
public:
    ASSET_KIND("Font")

    std::string file = kRegularFontFile;

    FIELDS(file)
};

/// The service that opens each font file once for each weight.
class Typefaces {
public:
    /// A null font is the game's own.
    Typeface& Of(const Font* font, bool bold) {
        const std::string& file = (font ? *font : standard_).file;
        return (bold ? bold_ : regular_).try_emplace(file, file, bold).first->second;
    }

private:
    Font standard_;
    std::map<std::string, Typeface> regular_;
    std::map<std::string, Typeface> bold_;
};

} // namespace Quorvane
