#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/alignment.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_picture.h"

namespace Quorvane {

/// The service through which texts that name a `key` get their words. The game sets `translate`.
struct TextKeys {
    std::function<std::string(const std::string& key)> translate;
};

/// Words in a rectangle. They wrap, and shrink when they still do not fit. <color=#RRGGBB>…</color> tints a stretch.
class Text final : public Graphic {
public:
    const std::string& GetText();
    void SetText(std::string text);

    /// The room that it wants at its full size: on unbroken lines, and wrapped at its present width.
    float PreferredWidth();
    float PreferredHeight();
    /// Its lines as they lie in the rectangle now.
    const TextLayout& Lines();

    void Paint(Painter& painter) override;

    /// Null for the game's own.
    std::shared_ptr<Font> font;
    float fontSize = 40;
    /// How far it may shrink, as a share of `fontSize`; 1 never shrinks.
    float shrinkTo = 0.6f;
    bool bold = false;
    Alignment align;
    bool wrap = true;
    bool colorTags = true;
    /// In font sizes.
    float lineSpacing = 1.3f;
    float letterSpacing = 0;
    /// The outline's width and the shadow's offset; zero for none.
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow{0};
    Color shadowColor = kBlack.WithAlpha(0.5f);

    COMPONENT_FIELDS(Graphic, text_, key_, font, fontSize, shrinkTo, bold, align, wrap, colorTags, lineSpacing,
                     letterSpacing, outline, outlineColor, shadow, shadowColor)

private:
    const TextLayout& LayOutIn(TextPicture& picture, Vec2 box, float minSize);

    std::string text_;
    /// Looked up when the words are first needed, unless they have been set by then.
    std::string key_;
    TextPicture shown_;
    TextPicture unbroken_;
    TextPicture wrapped_;
};

} // namespace Quorvane
