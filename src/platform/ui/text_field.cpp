/*
 * Edits one line of text through a label, with a caret and the unfinished composition of an input
 * method. BeginEditing subscribes to keys, typing, composition and touches, and EndEditing undoes
 * this and raises editEnded. The handlers change the text, caret or composition and then call
 * Show, which rebuilds the label. The composition appears in the label but enters the stored text
 * only when it arrives as typed characters.
 */
#include "platform/ui/text_field.h"

#include "platform/core/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer_router.h"

namespace Quorvane {

REGISTER_COMPONENT(TextField);

namespace {

constexpr float kStrokeWidth = 3;
constexpr double kBlinkSeconds = 1;

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

} // namespace

void TextField::SetText(std::string text) {
    text_ = std::move(text);
    // The caret counts decoded characters, not bytes, and stays between zero and their number.
    caret_ = DecodeUtf8(text_).size();
    Show();
}

void TextField::BeginEditing() {
    if (std::exchange(editing_, true))
        return;
    Input& input = Service<Input>();
    input.keyPressed.Add(this, &TextField::OnKey);
    input.textTyped.Add(this, &TextField::OnTyped);
    input.textComposed.Add(this, &TextField::OnComposed);
    Service<PointerRouter>().touched.Add(this, &TextField::OnTouched);

    const Canvas& canvas = *GetNode().FindInParents<Canvas>();
    const Rect rect = Layout().LocalRect();
    input.editedArea = Rect{canvas.ToScreen(rect.min, GetNode()), canvas.ToScreen(rect.max, GetNode())};
    // Puts the caret at the end and refreshes the label.
    OnKey(Key::End);
}

void TextField::EndEditing() {
    // Cleared first, so that a call from within a listener does nothing and editEnded is raised
    // once for each edit.
    if (!std::exchange(editing_, false))
        return;
    Input& input = Service<Input>();
    input.keyPressed.Remove(this);
    input.textTyped.Remove(this);
    input.textComposed.Remove(this);
    input.editedArea.reset();
    Service<PointerRouter>().touched.Remove(this);

    // Drops an unfinished composition, so the label shows just the stored text when listeners hear
    // of the end.
    OnComposed("");
    // A copy, because a listener may set the text.
    editEnded.Raise(std::string(text_));
}

void TextField::OnDisable() {
    if (!World::Current().IsEnding())
        EndEditing();
}

void TextField::OnTouched(Ref<Node> hit) {
    if (!hit || !hit->IsWithin(GetNode()))
        EndEditing();
}

void TextField::OnKey(Key key) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty())
        return;
    const std::size_t length = DecodeUtf8(text_).size();
    switch (key) {
    case Key::Backspace:
        // The caret steps back first and then names the character to remove: in "abc" with the
        // caret at 2, "b" goes and the caret is at 1.
        if (caret_ > 0)
            Erase(--caret_);
        break;
    case Key::Delete:
        // With the caret at the end there is nothing to erase, and the string stays as it is.
        Erase(caret_);
        break;
    case Key::Left:
        caret_ -= caret_ > 0 ? 1 : 0;
        break;
    case Key::Right:
        caret_ = std::min(caret_ + 1, length);
        break;
    case Key::Home:
        caret_ = 0;
        break;
    case Key::End:
        caret_ = length;
        break;
    case Key::Enter:
    case Key::Escape:
        EndEditing();
        return;
    }
    Show();
}

void TextField::OnTyped(const std::string& typed) {
    std::u32string characters = DecodeUtf8(text_);
    for (const char32_t character : DecodeUtf8(typed)) {
        // The limit is checked for each character, so a long paste is cut short. With a limit of
        // 5, typing "xy" at caret 1 of "abcd" gives "axbcd" and caret 2.
        if (!IsControl(character) && std::ssize(characters) < maxLength)
            characters.insert(caret_++, 1, character);
    }
    text_ = EncodeUtf8(characters);
    OnComposed("");
}

void TextField::OnComposed(const std::string& composition) {
    composition_ = DecodeUtf8(composition);
    Show();
}

void TextField::Erase(std::size_t index) {
    text_ = EncodeUtf8(DecodeUtf8(text_).erase(index, 1));
}

void TextField::Show() {
    // Restarts the blink, so the caret is visible right after a change.
    changedAt_ = Time::UnscaledElapsed();
    if (placeholder)
        placeholder->SetActive(text_.empty() && composition_.empty());
    if (label) {
        // Typed tags must show as plain characters, and PenAt looks glyphs up by character index.
        label->colorTags = false;
        label->wrap = false;
        label->SetText(EncodeUtf8(DecodeUtf8(text_).insert(caret_, composition_)));
    }
}

Vec2 TextField::PenAt(std::size_t index) const {
    const TextLayout& line = label->Lines();
    // An index past the last glyph means the end of the line, where the caret stands after the
    // text.
    const Vec2 pen = label->Layout().LocalRect().min + (index < line.glyphs.size() ? line.glyphs[index].pen : line.end);
    return GetNode().ToLocal(label->GetNode().ToWorld({pen, 0}));
}

void TextField::Paint(Painter& painter) {
    if (!editing_ || !label)
        return;
    const float size = label->Lines().size;
    const Vec2 toFoot(0, (kTextAscent - 1) * size);
    const Vec2 start = PenAt(caret_) + toFoot;
    const Vec2 end = PenAt(caret_ + composition_.size()) + toFoot;
    // Underlines the composition; without one, start and end share the same x and the quad has no
    // width.
    painter.Quad(nullptr, {start - Vec2(0, kStrokeWidth), end}, {}, label->color);
    // The caret shows during the first half of each blink period.
    if (std::fmod(Time::UnscaledElapsed() - changedAt_, kBlinkSeconds) < kBlinkSeconds / 2)
        painter.Quad(nullptr, {end, end + Vec2(kStrokeWidth, size)}, {}, label->color);
}

} // namespace Quorvane
