#pragma once

#include <map>
#include <set>

#include "foundation/bases/component_singleton.h"
#include "foundation/notify/arg.h"
#include "guide/records/guide_step.h"

namespace Quorvane {

class Button;
class ExhibitionTableCtrl;
class PinchCamera;
class StepArgs;
class Toggle;
enum class RTCameraType;
struct PBeginnerGuide;

/// Leads a new player through the game, one step at a time. The game asks for a step whenever its moment comes; the
/// step's handler (see steps/) runs if the step is the next of its group and no other group is half done.
class BeginnerGuideProxy final : public ProxyBase<BeginnerGuideProxy> {
public:
    static constexpr int kNone = -1;

    /// Says that the player has reached a step. It runs if it is due; otherwise the request is forgotten.
    void CheckGuide(GuideStep newStep, ArgList args = {});

    /// Whether a step is showing, or holds the screen locked on its way.
    bool InGuide() const { return curStepLocked || curStep > 0; }
    /// The id of the step that is showing, or `kNone`.
    int CurrentStep() const { return curStep; }
    bool CanOpenIDFA() const;

    /// Records a step as the last that was completed in its group.
    static void SetNewGuid(int id, int Group);

private:
    using Handler = void (BeginnerGuideProxy::*)(const PBeginnerGuide&, const StepArgs&);
    using HandlerMap = std::map<std::string, Handler, std::less<>>;

    // GUIDE_STEP defines these two for a step.
    template <GuideStep>
    void Handle(const PBeginnerGuide& step, const StepArgs& args);
    template <GuideStep>
    static const bool kIsRegistered;
    static HandlerMap& handlerMap();

    void Ready() override { ModifyGroupStep(); }
    void OnClear() override { curStepGroup = kNone; }

    /// Lets each group that was left before its save point start over.
    static void ModifyGroupStep();
    bool CheckStepGroup(const PBeginnerGuide& step) const;
    void HandleStep(const PBeginnerGuide& step, ArgList args);

    /// Shows the step; `position` is in the space of the windows' camera. `onClick` follows its completion.
    void OpenGuide(const PBeginnerGuide& step, Action onClick, Vec3 position, ArgList args);
    void Complete(const PBeginnerGuide& step, const Action& onClick);
    static void CloseOtherWnd();

    // guide_routines.cpp: each keeps the screen locked while it runs.
    Routine DelayCall(float time, Action callback);
    Routine MoveCamera(Vec3 endPosition, float time, Action callback);
    Routine MoveVillaCamera(Vec3 endPosition, float time, Action callback);
    Routine MoveView(RTCameraType view, Vec3 endPosition, float time, Action callback);
    Routine PinchCamera(Ref<Quorvane::PinchCamera> pinchCamera, float pinchSpeed, Action callback);
    /// These two leave the screen unlocked. This asks for a step again when the player is back in the hall.
    Routine AskBackInHall(GuideStep step);
    /// Asks for a step again, with what it was last asked with, once no other window covers its place in `window`.
    Routine AskWhenUncovered(int stepId, Vec3 position, Ref<Node> window);
    /// Keeps a step that points at a place from showing while another window covers it.
    bool HoldsWhileCovered(const PBeginnerGuide& step, Vec3 position, const ArgList& args);
    /// Whether the player is in the hall with nothing over it. Otherwise the step is asked for again once they are.
    bool IsHallFreeFor(GuideStep step);

    void Lock();
    void Unlock(const Action& callback);

    // steps/step.cpp: the shapes that most handlers have.
    void Talk(const PBeginnerGuide& step, Action onClick = {});
    /// Lifts a widget out of the dimmed screen and points at its middle.
    void PointAt(const PBeginnerGuide& step, Node& widget, Action onClick);
    /// The same for a button, which is clicked for the player before `then`. Nothing happens without a button.
    void PointAtButton(const PBeginnerGuide& step, Ref<Button> button, Action then = {});
    void PointAtTab(const PBeginnerGuide& step, Ref<Toggle> tab);
    /// Labels a video's button as free and points at it. The button is not clicked: `grant` gives its reward.
    void PointAtFreeOffer(const PBeginnerGuide& step, Ref<Button> button, Action grant);
    /// Points at a place in the hall or the garden, first bringing it into view: the player cannot.
    void PointIntoView(const PBeginnerGuide& step, RTCameraType view, Vec3 place, ArgList args, Action onClick);
    /// Points at a table's plus, and opens its booths for the player.
    void PointAtTable(const PBeginnerGuide& step, ExhibitionTableCtrl& table);
    /// Points at the first of a page's cells whose skin is in that state (steps/building_skins.cpp).
    void PointAtSkinCell(const PBeginnerGuide& step, const Arg& cells, int state);
    /// An action that asks for a step: at once, or when the screen has had a moment to show what the player did.
    Action Next(GuideStep step, ArgList args = {});
    Action NextAfterPause(GuideStep step, ArgList args = {});

    int curStep = kNone;
    /// Of the step shown last, until that group is finished.
    int curStepGroup = kNone;
    bool curStepLocked = false;
    /// What each step was last asked with, until it shows.
    std::map<int, ArgList> lastRequests;
    /// The steps that wait for a window to leave their place.
    std::set<int> heldSteps;
};

} // namespace Quorvane
