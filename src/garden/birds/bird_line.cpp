/*
 * Fills one text line; m_text is found in OnCreate, which must run before Init writes to it.
 */
#include "garden/birds/bird_line.h"

#include "foundation/ui/ui_helper.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_Date);

void UI_Date::OnCreate() {
    m_text = UIHelper::Get<Text>(&GetNode(), "m_text");
}

void UI_Date::Init(const std::string& line) {
    m_text->SetText(line);
}

} // namespace Quorvane
