#include "garden/pond/windows/fish_task_window.h"

#include <string>

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaFishTaskLogic);
REGISTER_COMPONENT(UI_VillaQuestListCtrl);
REGISTER_COMPONENT(UIFishTaskItem);

void UI_VillaFishTask::Init() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::SetInterestNotify() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::Ready() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::HandleNotification(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UI_VillaFishTaskLogic::Update() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::RefreshFishFood() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::RefreshCapacity() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::RefreshAdCounts() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::RefreshAddFishFoodText() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::RefreshRenewalTime() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::OnCapacityLevelUp() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::OnAdAddFishFood() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::OnAdRefreshTasks() {
    // UNBUILT
}

void UI_VillaFishTaskLogic::PlayRefreshAd() {
    // UNBUILT
}

void UI_VillaQuestListCtrl::Init() {
    // UNBUILT
}

void UI_VillaQuestListCtrl::UpdateList() {
    // UNBUILT
}

void UI_VillaQuestListCtrl::OnCreate() {
    // UNBUILT
}

void UI_VillaQuestListCtrl::OnEnable() {
    // UNBUILT
}

void UI_VillaQuestListCtrl::OnDisable() {
    // UNBUILT
}

void UI_VillaQuestListCtrl::OnNotify(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UIFishTaskItem::UpdateItem(std::shared_ptr<Quest> /*shown*/) {
    // UNBUILT
}

void UIFishTaskItem::OnCreate() {
    // UNBUILT
}

void UIFishTaskItem::OnClaim() {
    // UNBUILT
}

void UIFishTaskItem::Claim() {
    // UNBUILT
}

void UIFishTaskItem::OnGoto() {
    // UNBUILT
}

Routine UIFishTaskItem::GotoTask(int /*condition*/) {
    co_return; // UNBUILT
}

std::string RenewalTimeText(double /*secondsToMidnight*/) {
    return {}; // UNBUILT
}

} // namespace Quorvane
