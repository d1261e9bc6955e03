/*
 * Shows one VIP level at a time and lets the player claim the current one. Opening, paging and
 * claiming all end in `UpdataDesc`, which redraws the window from `nowLevel` and the saved book.
 * The two levels are separate: `nowLevel` is only the page on view, while a claim concerns the
 * book's `CurrentLevel`.
 */
#include "rewards/vip/vip_window.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"
#include "rewards/vip/vip_task_list.h"

namespace Quorvane {
namespace {

const UVipSystemBook& Book() {
    return Player().NewVipSystemBook;
}

} // namespace

REGISTER_COMPONENT(UI_VipSystemLogic);

void UI_VipSystem::Init() {
    // The paths follow the window's node tree, so a node that is moved or renamed there needs the
    // same change here.
    FindWidget(m_Btn, "Root/m_Btn");
    FindWidget(m_levelImage, "Root/BgTitle/m_levelImage");
    FindWidget(m_leveltext, "Root/BgTitle/m_levelImage/m_leveltext");
    FindWidget(m_Curleveltext, "Root/BgTitle/m_levelImage/Text/m_Curleveltext");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_desc, "Root/m_desc");
    FindWidget(m_LefBut, "Root/m_desc/m_LefBut");
    FindWidget(m_RitBut, "Root/m_desc/m_RitBut");
    FindWidget(m_ScrollView, "Root/ditu/m_ScrollView");
    FindWidget(m_Text, "Root/ditu/m_Text");
}

void UI_VipSystemLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_VipSystemLogic::CloseSelf);
    UIHelper::AddButtonClick(m_LefBut, this, &UI_VipSystemLogic::OnLeftButton);
    UIHelper::AddButtonClick(m_RitBut, this, &UI_VipSystemLogic::OnRightButton);
    UIHelper::AddButtonClick(m_Btn, this, &UI_VipSystemLogic::UpLevel);
    UpdataDesc(Book().CurrentLevel);
}

void UI_VipSystemLogic::UpdataDesc(int level) {
    // With a highest level of 10, a request for 11 shows 10 and one for 0 shows 1. This comes
    // first because the arrows, texts and list below all read `nowLevel`.
    nowLevel = std::clamp(level, 1, VipSystemProxy::HighestLevel());
    ButActive();

    const PVIPSystem& row = GetRow<PVIPSystem>(nowLevel);
    m_leveltext->SetText(ToText(nowLevel));
    m_Curleveltext->SetText("VIP  " + ToText(Book().CurrentLevel));
    m_desc->SetText(LocaleManager::GetTableTranslateString(row, "desc"));
    BundleManager::Instance().SetAssetBundleSprite(m_levelImage, Const::SPRITE_ATLAS_EXHIBITION, row.icon);
    m_levelImage->SetNativeSize();
    // Paging away from the current level hides the button, so a claim is made only from the page
    // of the level it concerns.
    m_Btn->SetActive(nowLevel == Book().CurrentLevel && Book().Status == UVipSystemBook::kClaimable);
    m_Text->SetText(LocaleManager::GetString(StatusKey()));
    m_ScrollView->UpdateList(row, nowLevel);
}

void UI_VipSystemLogic::ButActive() {
    m_RitBut->interactable = nowLevel < VipSystemProxy::HighestLevel();
    m_LefBut->interactable = nowLevel > 1;
}

const char* UI_VipSystemLogic::StatusKey() const {
    // Tested first, so the highest level has its own text whatever the book's status.
    if (nowLevel >= VipSystemProxy::HighestLevel())
        return "string_text_00041";
    const bool isDone = Book().Status == UVipSystemBook::kClaimable || nowLevel < Book().CurrentLevel;
    return isDone ? "string_text_00042" : "string_text_00040";
}

void UI_VipSystemLogic::UpLevel() {
    // A second tap of the same moment must not claim the next level as well.
    if (Book().Status != UVipSystemBook::kClaimable)
        return;
    VipSystemProxy& vip = VipSystemProxy::Instance();
    // Claimed before the reward window opens and the notifications go out, so that both find the
    // book already moved on.
    vip.ClaimCurrentLevel();
    UIManager::Instance().OpenWndBy(Wnd::VipReward);
    SendNotification(VIP_SYSTEM_REWARD);
    SendNotification(VIP_SYSTEM_CHANGED);
    // The tasks of all levels advance together, so the new one may be complete already.
    vip.CurrentVipLevelStatus();
    // Redrawn last, so that the claim button reflects the status just worked out for the new
    // level.
    UpdataDesc(Book().CurrentLevel);
}

} // namespace Quorvane
