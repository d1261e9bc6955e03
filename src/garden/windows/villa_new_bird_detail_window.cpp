/*
 * Shows one bird's name, bonus lines and picture. Ready only wires the button; the content comes
 * with the notification that carries the bird's record, whose Id leads to the table row that the
 * display calls read. Confirming has the garden's window look again at its atlas red point, then
 * closes this one.
 */
#include "garden/windows/villa_new_bird_detail_window.h"

#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "garden/windows/bird_page.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaNewBirdDetailLogic);

void UI_VillaNewBirdDetail::Init() {
    FindWidget(m_Icon, "Root/birdDitu/m_Icon");
    FindWidget(m_bg, "Root/birdDitu/m_bg");
    FindWidget(m_date, "Root/m_date");
    FindWidget(m_text, "Root/m_date/m_text");
    FindWidget(m_birdScrollView, "Root/m_birdScrollView");
    FindWidget(m_birdName, "Root/new/m_birdName");
    FindWidget(m_QueRenBtn, "Root/m_QueRenBtn");
}

void UI_VillaNewBirdDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_QueRenBtn, this, &UI_VillaNewBirdDetailLogic::OnConfirm);
}

void UI_VillaNewBirdDetailLogic::HandleNotification(const NotifyArgs& args) {
    uBird = args.Args.As<std::shared_ptr<UVillaBird>>();
    // Without a bird in the message, the window keeps what it showed before.
    if (!uBird)
        return;
    // The Id must have a row: the result is used without a check.
    pVillaBird = &GetRow<PVillaRuiniao>(uBird->Id);
    m_birdName->SetText(BirdName(*pVillaBird));
    ShowBonusLines(*pVillaBird, *m_date, *m_birdScrollView);
    ShowBirdPicture(*pVillaBird, m_Icon, m_bg);
}

void UI_VillaNewBirdDetailLogic::OnConfirm() {
    SendNotification(VILLA_OBTAINFEED_RIDPOINT);
    UIManager::Instance().CloseWndBy(Wnd::VillaNewBirdDetail);
}

} // namespace Quorvane
