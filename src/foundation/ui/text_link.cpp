#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// Makes a text with a button open itself as a link.
class TextLink final : public Component {
    void OnCreate() override {
        const Ref<Text> text = GetComponent<Text>();
        const Ref<Button> button = GetComponent<Button>();
        if (text && button && !Trim(text->GetText()).empty())
            button->clicked.Add([text] { Service<Host>().OpenLink(std::string(Trim(text->GetText()))); });
    }
};
REGISTER_COMPONENT(TextLink);

} // namespace Quorvane
