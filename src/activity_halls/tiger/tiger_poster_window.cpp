/*
 * Fills a poster with the pictures of the activity that a notification brings, and offers a way
 * into the library. Ready wires the buttons and the toggle, which records in the save whether the
 * player wants no more posters today. The pictures come separately, through HandleNotification.
 */
#include "activity_halls/tiger/tiger_poster_window.h"

#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_TigerPosterLogic);

void UI_TigerPoster::Init() {
    FindWidget(m_ItemRoot, "m_ItemRoot");
    FindWidget(m_Icon, "m_ItemRoot/Collect/m_Icon");
    FindWidget(m_DetailsBtn, "m_ItemRoot/Collect/m_DetailsBtn");
    FindWidget(m_Ejectbtn, "m_ItemRoot/Collect/m_Ejectbtn");
    FindWidget(m_CloseBtn, "m_ItemRoot/m_CloseBtn");
}

void UI_TigerPosterLogic::Ready() {
    UIHelper::AddButtonClick(m_DetailsBtn, this, &UI_TigerPosterLogic::OnDetails);
    UIHelper::AddButtonClick(m_CloseBtn, [this] { CloseSelf(); });
    UIHelper::AddToggleClick(m_Ejectbtn, [](Ref<Toggle>, bool silenced) {
        // Clearing the toggle writes 0, so the choice can be taken back while the poster is open.
        Player().TigerNoPopUpToday = silenced ? 1 : 0;
        MarkSaveChanged();
    });
}

void UI_TigerPosterLogic::HandleNotification(const NotifyArgs& args) {
    const auto* pActivity = args.Args.As<const PTigerActivity*>();
    // A null row leaves the pictures as they are.
    if (!pActivity)
        return;
    BundleManager::Instance().SetAssetBundleSprite(m_ItemRoot, Const::SPRITE_ATLAS_EXHIBITION, pActivity->poster_icon);
    BundleManager::Instance().SetAssetBundleSprite(m_Icon, Const::SPRITE_ATLAS_EXHIBITION, pActivity->skin_icon);
    m_Icon->SetNativeSize();
}

void UI_TigerPosterLogic::OnDetails() {
    // With too few stars TryEnter returns false, and the poster stays open.
    if (TigerLibCtrl::TryEnter())
        CloseSelf();
}

} // namespace Quorvane
