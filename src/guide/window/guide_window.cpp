/*
 * Shows one guide step at a time, started by a GUIDE_OPEN_WND notification that carries the step,
 * its position, a callback and the step's args. SetupGuideStep chooses between a dialogue, a tap
 * and the kinds of drag. A tap ends by a click on the circle, a dialogue by a click on the
 * background, and a drag by a later notification that runs one of the two stored finish actions.
 * The callback may open the next step in this same window, so each path puts its own widgets away
 * before calling it.
 */
#include "guide/window/guide_window.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/sound/play_sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/records/guide_step.h"
#include "guide/window/cycle_target_ctrl.h"
#include "guide/window/master_figures.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_BeginnerGuideLogic);

namespace {

constexpr Color colorA1{0, 0, 0, 0};
// Black at 150 of 255, or about 59 percent. Dim switches only between this and full transparency;
// whether the background exists or takes clicks is set apart from it.
constexpr Color colorA2{0, 0, 0, 150 / 255.0f};

// A talk of 40 characters is written out in 2 seconds.
constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kVanishSeconds = 0.43f;

constexpr int kTargetOrder = 1;
constexpr int kPointerOrder = 2;

// Places on the canvas, from its middle.
constexpr Vec2 kHandLeavesScreenAt{320, -860};
constexpr float kHintFromTarget = 330;
constexpr float kHighestHint = 800;
constexpr float kHintHeightOverDrags = 540;
/// The name of a window's node that marks where the hint goes when the guide points into that window.
constexpr std::string_view kHintPlace = "GuideHintPlace";
/// The same, kept by a window that stands over an area, for the hint of a target in the area's scene.
constexpr std::string_view kSceneHintPlace = "SceneHintPlace";

/// The hand reaches in from the lower right, unless it has no room there.
Vec3 HandMirroring(Vec2 target) {
    // A target at x 400, y 0 lies right of 320 and so gives {-1, 1, 1}: the hand is flipped
    // sideways only.
    return {target.x > kHandLeavesScreenAt.x ? -1 : 1, target.y < kHandLeavesScreenAt.y ? -1 : 1, 1};
}

float HintHeightBeside(Vec2 target) {
    // The hint goes above the target unless that would pass kHighestHint. A target at 400 puts it
    // at 730; one at 500 would need 830, so the hint goes below, at 170.
    return target.y + (target.y + kHintFromTarget > kHighestHint ? -kHintFromTarget : kHintFromTarget);
}

/// The place that the target's window keeps for the hint, where it hides nothing that the player must read.
Ref<Node> HintPlaceFor(Ref<Node> target) {
    // The search begins at the target itself and climbs, so the nearest holder with such a node
    // wins over a wider one.
    for (Ref<Node> holder = target; holder; holder = holder->Parent()) {
        if (const Ref<Node> place = holder->Find(kHintPlace))
            return place;
    }
    return {};
}

/// The place that the open window just under the guide's keeps for a target in the scene that it stands over.
Ref<Node> SceneHintPlaceUnder(const Node& guideWindow) {
    const Ref<Node> layer = guideWindow.Parent();
    // Walks down from the sibling just beneath the guide. The first open window decides, even when
    // it keeps no place and the answer is therefore null.
    for (int index = guideWindow.SiblingIndex() - 1; layer && index >= 0; --index) {
        const Ref<Node> window = layer->Child(index);
        // A window that has just been closed stays until the frame ends.
        if (window->IsActive() && UIManager::Instance().FindWnd(window->Name()) == window)
            return window->Find(kSceneHintPlace);
    }
    return {};
}

/// The steps that point into the hall, which is left undimmed for them.
bool CheckAlphaT(const PBeginnerGuide& step) {
    using enum GuideStep;
    // Steps are matched by the enumerator's spelling against method_name from the table, so
    // renaming one of these enumerators alone would dim the hall for its step.
    return std::ranges::any_of(std::array{C_OpenTable, C_ClickGold, C_RUYI_CLICK_UNLOCK_TABLE, C_RUYI_CLICK_TABLE},
                               [&](GuideStep clear) { return EnumName(clear) == step.method_name; });
}

} // namespace

void UI_BeginnerGuide::Init() {
    FindWidget(m_BgImage, "m_BgImage");
    FindWidget(m_Tip, "m_Tip");
    FindWidget(m_TipText, "m_Tip/m_TipText");
    FindWidget(m_Dialog, "m_Dialog");
    FindWidget(m_Talk, "m_Dialog/m_Talk");
    FindWidget(m_Arrow, "m_Dialog/m_Arrow");
    FindWidget(m_Touch, "m_Touch");
    FindWidget(m_Cycle, "m_Touch/m_Cycle");
    FindWidget(m_Finger, "m_Touch/m_Finger");
}

void UI_BeginnerGuideLogic::SetInterestNotify() {
    mNotificationList = {GUIDE_OPEN_WND, JMJ_MOVE, GUIDE_STONE_SLICE_MOVING, GUIDE_BEGIN_DARGE_CARVE_STYLE,
                         GUIDE_POLISHING_MOVE};
}

void UI_BeginnerGuideLogic::HandleNotification(const NotifyArgs& args) {
    // GUIDE_POLISHING_MOVE completes a sideways drag and the other three a drag up or out. The
    // stored action is emptied before it is called, so one that the callback stores for a
    // following step survives.
    if (args.NotifyID != GUIDE_OPEN_WND) {
        // A drag is reported in every frame, but completes its step once.
        CallIfSet(std::exchange(args.NotifyID == GUIDE_POLISHING_MOVE ? DragLeftRightFinish : DragUpDownFinish, {}));
        return;
    }
    const auto* step = args.Args["step"].As<const PBeginnerGuide*>();
    const auto position = args.Args["position"].As<Vec3>();
    // Without a step or a position nothing is shown, and the window stays as it was.
    if (step && position)
        SetupGuideStep(*step, args.Args["callback"].As<Action>(), *position, args.Args["args"]);
}

void UI_BeginnerGuideLogic::OnClear() {
    // Dropping both actions keeps a late drag notification from completing a step that is no
    // longer showing.
    DragUpDownFinish = {};
    DragLeftRightFinish = {};
    SetRenderOrder({});
}

void UI_BeginnerGuideLogic::SetupGuideStep(const PBeginnerGuide& step, Action callback, Vec3 position,
                                           const Arg& args) {
    // ShowPointer has to come first in the pointing cases, because it hides and disables the
    // circle, which SetupTap and SetupDragOn then bring back.
    switch (step.type) {
    case PBeginnerGuide::kDialogue:
        SetupDialogue(step, std::move(callback));
        break;
    case PBeginnerGuide::kTap:
        ShowPointer(step, position, kTap, args);
        SetupTap(step, std::move(callback), args);
        break;
    case PBeginnerGuide::kDragUp:
        ShowPointer(step, position, kPushUp, args);
        DragUpDownFinish = Finishing(std::move(callback));
        break;
    case PBeginnerGuide::kDragTargetUp:
    case PBeginnerGuide::kDragTarget:
        ShowPointer(step, position, step.type == PBeginnerGuide::kDragTarget ? kPullOut : kPushUp, args);
        SetupDragOn(args[0].As<Ref<Node>>(), std::move(callback));
        break;
    case PBeginnerGuide::kDragSideways:
        ShowPointer(step, position, kRub, args);
        // ShowPointer has just switched the background on. It goes off again here, so that it does
        // not cover what the player rubs.
        m_BgImage->SetActive(false);
        DragLeftRightFinish = Finishing(std::move(callback));
        break;
    }
}

void UI_BeginnerGuideLogic::SetupTap(const PBeginnerGuide& step, Action callback, const Arg& args) {
    Dim(!CheckAlphaT(step));
    m_Cycle->SetActive(true);
    m_Cycle->interactable = true;
    // The target is lowered and the dimming removed before finish runs. In the other order these
    // lines would undo what the callback had set up for a next step.
    UIHelper::AddButtonClick(m_Cycle, [this, finish = Finishing(std::move(callback))] {
        SetRenderOrder({});
        m_BgImage->SetActive(false);
        Dim(false);
        finish();
    });
    SetRenderOrder(args[0].As<Ref<Node>>());
}

void UI_BeginnerGuideLogic::SetupDragOn(Ref<Node> dragged, Action callback) {
    m_Cycle->SetActive(true);
    m_Cycle->GetComponent<UI_CycleTargetCtrl>()->SetDragTarget(dragged);
    // The circle only forwards the drag to the target. The step is completed from
    // HandleNotification, when the dragged thing reports its movement.
    DragUpDownFinish = [this, finish = Finishing(std::move(callback))] {
        m_BgImage->SetActive(false);
        finish();
    };
}

void UI_BeginnerGuideLogic::ShowBackground(bool interactive) {
    m_BgImage->SetActive(true);
    m_BgImage->interactable = interactive;
}

void UI_BeginnerGuideLogic::Dim(bool dimmed) {
    m_BgImage->GetComponent<Image>()->color = dimmed ? colorA2 : colorA1;
}

void UI_BeginnerGuideLogic::ShowPointer(const PBeginnerGuide& step, Vec3 position, Gesture gesture, const Arg& args) {
    ShowBackground(false);
    m_Dialog->SetActive(false);
    m_Touch->SetActive(true);
    m_Cycle->SetActive(false);
    m_Cycle->interactable = false;
    m_Cycle->GetNode().SetPosition(position);
    m_Finger->SetPosition(position);
    m_Finger->Child(0)->GetComponent<Animator>()->SetInt("State", gesture);

    // Read back only after SetPosition, since the mirroring and the hint heights are measured in
    // the parent's coordinates and not in those of the position passed in.
    const Vec2 place = m_Finger->LocalPosition();
    // Drags set the scale back to 1, or the finger would keep the mirroring of an earlier tap.
    m_Finger->SetLocalScale(gesture == kTap ? HandMirroring(place) : Vec3(1));

    m_Tip->SetActive(!step.tip.empty());
    m_TipText->SetText(LocaleManager::GetTableTranslateString(step, "tip"));
    m_Tip->GetNode().SetLocalPosition({HintPlace(args[0].As<Ref<Node>>(), place, gesture), 0});
}

Vec2 UI_BeginnerGuideLogic::HintPlace(Ref<Node> target, Vec2 pointer, Gesture gesture) const {
    const Vec2 beside{0, gesture == kTap ? HintHeightBeside(pointer) : kHintHeightOverDrags};
    // Having a layout tells a window's widget from a thing in the scene. The former looks for a
    // place in its own window, the latter in the window beneath the guide.
    const bool inWindow = target && target->Layout();
    const Ref<Node> kept = inWindow ? HintPlaceFor(target) : SceneHintPlaceUnder(GetNode());
    if (!kept)
        return beside;
    // The layout is brought up to date first, as the position read next depends on it.
    Arranger::ArrangeNow(*kept->Parent());
    const Vec2 place(m_Tip->GetNode().Parent()->ToLocal(kept->Position()));
    // The view may have brought a target of the scene next to the place that its window keeps.
    const bool nearTarget = !inWindow && std::abs(place.y - pointer.y) < kHintFromTarget;
    // For a tap in the scene at height 100 and a kept place at 300, the gap of 200 is under
    // kHintFromTarget, so the hint goes beside the target, at 430.
    return nearTarget ? beside : place;
}

void UI_BeginnerGuideLogic::HidePointer() {
    UIHelper::SetActive(false, m_Touch, m_Cycle, m_Tip);
}

Action UI_BeginnerGuideLogic::Finishing(Action callback) {
    return [this, callback] {
        // Hidden before the callback, which may already show the pointer of the next step. An
        // empty callback is allowed and simply ends the step.
        HidePointer();
        CallIfSet(callback);
    };
}

void UI_BeginnerGuideLogic::SetRenderOrder(Ref<Node> raised) {
    // Whatever was raised earlier is lowered first, so each Raise is matched by one Lower. The
    // pointer is raised only together with a target, which is why the one field tells the state of
    // both. Passing an empty reference just lowers.
    if (target) {
        Raised::Lower(*target);
        Raised::Lower(*m_Touch);
    }
    // What lies in the scene is not drawn with the windows, and cannot be raised among them.
    target = raised && raised->Layout() ? raised : nullptr;
    if (target) {
        Raised::Raise(*target, kTargetOrder);
        Raised::Raise(*m_Touch, kPointerOrder);
    }
}

void UI_BeginnerGuideLogic::SetupDialogue(const PBeginnerGuide& step, Action callback) {
    ShowBackground(true);
    Dim(true);
    HidePointer();
    m_Cycle->interactable = false;
    m_Arrow->SetActive(false);
    UIHelper::SetActive(true, m_Dialog, ShiFu);
    PlaySoundManager::Instance().PlaySoundXinShouYinDaoEvent(step);

    const std::string text = LocaleManager::GetTableTranslateString(step, "talks");
    // A click while the text is being written shows all of it at once; a click after that sends
    // the master away. Stopping the routines first keeps ShowTalks from overwriting the full text
    // with a shorter piece.
    UIHelper::AddButtonClick(m_BgImage, [this, text, callback] {
        StopAllRoutines();
        if (bTalking)
            ShowWholeTalk(text);
        else
            StartRoutine(WaitIdleXiaoShi(callback));
    });
    StopAllRoutines();
    StartRoutine(ShowTalks(text));
    ShiFu->GetComponent<Anim_ShifuCtrl>()->StartTalk(step);
}

Routine UI_BeginnerGuideLogic::ShowTalks(std::string text) {
    bTalking = true;
    // The text is cut by characters and not by bytes, which could split one in the middle. Two
    // Chinese characters take six bytes in UTF-8 but only two rounds here. An empty text skips the
    // loop and counts as finished at once.
    const std::u32string characters = DecodeUtf8(text);
    for (size_t count = 1; count <= characters.size(); ++count) {
        m_Talk->SetText(EncodeUtf8(characters.substr(0, count)));
        co_await Seconds(kSecondsPerCharacter);
    }
    ShowWholeTalk(text);
}

void UI_BeginnerGuideLogic::ShowWholeTalk(const std::string& text) {
    bTalking = false;
    m_Talk->SetText(text);
    m_Arrow->SetActive(true);
}

Routine UI_BeginnerGuideLogic::WaitIdleXiaoShi(Action callback) {
    // Cleared before the wait, so that another click during the 0.43 seconds cannot start a second
    // farewell and run the callback twice.
    m_BgImage->clicked.Clear();
    ShiFu->GetComponent<Anim_ShifuCtrl>()->IdleXiaoShi();
    co_await Seconds(kVanishSeconds);

    // The background stops taking clicks and everything is put away before the callback, which may
    // open another dialogue with these same widgets.
    m_BgImage->interactable = false;
    Dim(false);
    UIHelper::SetActive(false, m_Dialog, ShiFu);
    PlaySoundManager::Instance().StopSoundXinShouYinDaoEvent();
    CallIfSet(callback);
}

} // namespace Quorvane
