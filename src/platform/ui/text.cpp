/*
 * Lays out and paints a string, looking its words up by key when they are first needed. Measuring
 * and showing use separate pictures, so asking for a preferred size leaves the shown lines alone.
 */
#include "platform/ui/text.h"

#include "platform/core/services.h"

namespace Quorvane {

REGISTER_COMPONENT(Text);

const std::string& Text::GetText() {
    // SetText clears the key, so the lookup happens once; without a translator the key stays for a
    // later try.
    if (!key_.empty() && Service<TextKeys>().translate)
        SetText(Service<TextKeys>().translate(key_));
    return text_;
}

void Text::SetText(std::string text) {
    text_ = std::move(text);
    key_.clear();
}

float Text::PreferredWidth() {
    return LayOutIn(unbroken_, {0, 0}, fontSize).extent.x;
}

float Text::PreferredHeight() {
    return LayOutIn(wrapped_, {Layout().Width(), 0}, fontSize).extent.y;
}

const TextLayout& Text::Lines() {
    return LayOutIn(shown_, Layout().Size(), fontSize * shrinkTo);
}

const TextLayout& Text::LayOutIn(TextPicture& picture, Vec2 box, float minSize) {
    const TextFormat format{fontSize, minSize, lineSpacing, letterSpacing, wrap, colorTags, align.share, box};
    return picture.LayOut(GetText(), Service<Typefaces>().Of(font.get(), bold), format);
}

void Text::Paint(Painter& painter) {
    // Brings shown_ up to date before it is painted.
    Lines();
    shown_.Paint(painter, Layout().LocalRect().min, {color, outline, outlineColor, shadow, shadowColor});
}

} // namespace Quorvane
