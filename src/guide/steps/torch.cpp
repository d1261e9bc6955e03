#include "foundation/ui/ui_manager.h"
#include "guide/steps/step.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/torch/booth_preview_window.h"
#include "stone/torch/torch_ctrl.h"

// The first booth whose stones are looked into with the torch.
namespace Quorvane {
namespace {

void LetTorchDrain(bool drains) {
    BoothManager::Instance().pBoothCtrl->torchCtrl->BeginConsumePower = drains;
}

} // namespace

GUIDE_STEP(D_ShouDian_TIP1) {
    if (!BoothManager::Instance().bIdentifyByJMJ)
        Talk(step, Next(GuideStep::D_ShouDian_TIP2));
}

GUIDE_STEP(D_ShouDian_TIP2) {
    Talk(step, Next(GuideStep::C_CLICK_ShouDianSTONE));
}

GUIDE_STEP(C_CLICK_ShouDianSTONE) {
    const Ref<StoneItemCtrl> stone = FindCoredStone();
    if (!stone)
        return;
    const Action takeUp = [stone] {
        stone->MoveStoneToPreviewAndOpenWnd();
        // The lesson needs a clear verdict.
        BoothManager::Instance().CurrentUStone()->IsMayStoneCore = false;
    };
    OpenGuide(step, takeUp, ToWindowSpace(RTCameraType::Booth, stone->GetNode().Position()), {});
}

GUIDE_STEP(D_ShouDian_TIP3) {
    LetTorchDrain(false);
    Talk(step, Next(GuideStep::C_DRAG_ShouDian));
    // The torch's window opens next. In front of the words, its buttons would let the player leave the lesson half
    // done.
    CallLater(0, Bind(UIManager::Instance().FindWnd(Wnd::BeginnerGuide).Get(), &Node::BringToFront));
}

GUIDE_STEP(C_DRAG_ShouDian) {
    if (const Ref<Node> window = UIManager::Instance().FindWnd(Wnd::BoothPreview))
        window->GetComponent<UI_BoothPreviewLogic>()->ShowNavBtns(false, false);
    OpenGuide(step, [] { LetTorchDrain(true); }, Vec3(0), {});
}

GUIDE_STEP(D_ShouDian_TIP4) {
    if (args.Get<Button>(0))
        Talk(step, Next(GuideStep::C_CLICK_ShouDian_BTN, args.All()));
}

GUIDE_STEP(C_CLICK_ShouDian_BTN) {
    PointAtButton(step, args.Get<Button>(0));
}

// Nothing asks for these two.

GUIDE_STEP(D_ShouDian_TIP5) {
    Talk(step, Next(GuideStep::D_ShouDian_TIP_End));
}

GUIDE_STEP(D_ShouDian_TIP_End) {
    Talk(step, Next(GuideStep::C_CLICK_ShouDian_BTN));
}

} // namespace Quorvane
