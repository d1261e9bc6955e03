/*
 * Finds the widgets of a scrolling page and wires its close button, whose handler closes by window
 * name through UIManager and so needs no reference to the page.
 */
#include "hall_windows/main/guide_page_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitionGuideLogic);

void UI_ExhibitionGuide::Init() {
    FindWidget(m_CloseBtn, "m_CloseBtn");
    FindWidget(m_ScrollView, "m_ScrollView");
}

void UI_ExhibitionGuideLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, [] { UIManager::Instance().CloseWndBy(Wnd::ExhibitionBook); });
}

} // namespace Quorvane
