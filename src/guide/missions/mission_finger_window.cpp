/*
 * Shows a pointing finger at a position that arrives by notification and closes at the next touch.
 * Ready hides both widgets, so the window is blank until NOVICE_MISSION_FINGER_SHOW comes; a
 * sender has to open the window first and send the position afterwards.
 */
#include "guide/missions/mission_finger_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace Quorvane {
namespace {

constexpr int kTapping = 1;

} // namespace

REGISTER_COMPONENT(UI_NoviceMissionFingerLogic);

void UI_NoviceMissionFinger::Init() {
    FindWidget(m_Cycle, "Root/m_Cycle");
    FindWidget(m_Finger, "Root/m_Finger");
}

void UI_NoviceMissionFingerLogic::Ready() {
    UIHelper::SetActive(false, m_Finger, m_Cycle);
}

void UI_NoviceMissionFingerLogic::HandleNotification(const NotifyArgs& args) {
    const std::optional<Vec3> position = args.Args.As<Vec3>();
    // Without a position the finger stays as it was.
    if (!position)
        return;
    GetNode().SetPosition(*position);
    UIHelper::SetActive(true, m_Finger, m_Cycle);
    m_Finger->Child(0)->GetComponent<Animator>()->SetInt("State", kTapping);
}

void UI_NoviceMissionFingerLogic::OnEnable() {
    Service<Input>().fingerDown.Add(this, &UI_NoviceMissionFingerLogic::HandleFingerDown);
}

void UI_NoviceMissionFingerLogic::OnDisable() {
    Service<Input>().fingerDown.Remove(this);
}

} // namespace Quorvane
