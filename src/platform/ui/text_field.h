#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// One line that the player edits. A tap begins the editing; Enter, Escape, a tap elsewhere or hiding it ends it.
class TextField final : public Widget, public ClickHandler {
public:
    const std::string& GetText() const { return text_; }
    /// Raises nothing, and is not held to `maxLength`.
    void SetText(std::string text);

    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override { BeginEditing(); }

    Event<const std::string&> editEnded;
    /// The text that shows the line.
    Ref<Text> label;
    /// Active while the line is empty.
    Ref<Node> placeholder;
    /// In characters.
    int maxLength = 32;

    COMPONENT_FIELDS(Widget, text_, label, placeholder, maxLength)

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void Paint(Painter& painter) override;

    void OnTouched(Ref<Node> hit);
    void OnKey(Key key);
    void OnTyped(const std::string& typed);
    void OnComposed(const std::string& composition);
    void Erase(std::size_t index);
    void Show();
    /// The left edge of the shown character at this index, on the baseline.
    Vec2 PenAt(std::size_t index) const;

    std::string text_;
    /// The input method's unfinished text, shown underlined at the caret.
    std::u32string composition_;
    /// In characters.
    std::size_t caret_ = 0;
    double changedAt_ = 0;
    bool editing_ = false;
};

} // namespace Quorvane
