/*
 * Decides whether a requested guide step may run, shows it and records it. A request goes through
 * CheckGuide and CheckStepGroup to the handler registered under the step's name; OpenGuide then
 * shows the step, and Complete runs when the guide's window calls back. Progress is kept in the
 * Preferences, per group, and outlives the run, while curStep and curStepGroup keep other steps
 * out in the meantime.
 */
#include "guide/beginner_guide_proxy.h"

#include "channel/event_tracking.h"
#include "foundation/tables/table_data.h"
#include "foundation/ui/ui_manager.h"
#include "guide/records/guide_progress.h"
#include "guide/records/guide_rows.h"
#include "guide/steps/step.h"
#include "platform/host/preferences.h"

namespace Quorvane {
namespace {

/// Tracking may be asked about once this step's group has begun.
constexpr GuideStep kStepBeforeTracking = GuideStep::D_BS_DELIVER_TIP;

int LastStepOf(int group) {
    return Service<Preferences>().GetInt(GuideLastKey(group), BeginnerGuideProxy::kNone);
}

// The indexes of a group have to run without gaps: with 1, 2 and 4, step 2 would count as the end.
bool EndsItsGroup(const PBeginnerGuide& step) {
    return std::ranges::none_of(Rows<PBeginnerGuide>(), [&](const PBeginnerGuide& row) {
        return row.group == step.group && row.index == step.index + 1;
    });
}

} // namespace

BeginnerGuideProxy::HandlerMap& BeginnerGuideProxy::handlerMap() {
    // Filled before the program starts, and only read afterwards.
    static HandlerMap handlers;
    return handlers;
}

void BeginnerGuideProxy::ModifyGroupStep() {
    Log::Info("////ModifyGroupStep");
    std::map<int, const PBeginnerGuide*> savePoints;
    for (const PBeginnerGuide& step : Rows<PBeginnerGuide>()) {
        // Of several save points in a group, the last row counts; a group without one stays null
        // and is left alone below.
        const PBeginnerGuide*& savePoint = savePoints[step.group];
        if (step.save_point == 1)
            savePoint = &step;
    }

    for (const auto& [group, savePoint] : savePoints) {
        const int lastStep = LastStepOf(group);
        if (lastStep <= 0)
            continue;
        Log::Info(">>>>ModifyGroupStep check savepoint group={0}", group);
        if (!savePoint)
            continue;
        Log::Info(">>>>ModifyGroupStep group={0}, laststep={1}, savepoint={2}", group, lastStep, savePoint->id);
        // Ids are compared, so they have to rise within a group. With the save point at 305, a
        // last step of 303 is forgotten and one of 305 stays.
        if (lastStep < savePoint->id) {
            Log::Info("DeleteKey laststep={0}, savepoint={1}", lastStep, savePoint->id);
            ForgetGuideGroup(group);
        }
    }
}

void BeginnerGuideProxy::CheckGuide(GuideStep newStep, ArgList args) {
    const auto& steps = Rows<PBeginnerGuide>();
    const auto step = std::ranges::find(steps, EnumName(newStep), &PBeginnerGuide::method_name);
    if (step != steps.end() && CheckStepGroup(*step))
        HandleStep(*step, std::move(args));
}

bool BeginnerGuideProxy::CheckStepGroup(const PBeginnerGuide& step) const {
    if (curStep > 0 || (curStepGroup > 0 && curStepGroup != step.group))
        return false;
    if (!Service<Preferences>().HasKey(GuideFlagKey(step.group)))
        return step.index == 1;
    // After index 2 only index 3 is due, so a finished step is not shown twice. A recorded id
    // without a row lets any step of the group through.
    const auto* last = FindRow<PBeginnerGuide>(LastStepOf(step.group));
    return !last || step.index == last->index + 1;
}

void BeginnerGuideProxy::HandleStep(const PBeginnerGuide& step, ArgList args) {
    const auto handler = handlerMap().find(step.method_name);
    if (handler == handlerMap().end())
        Log::Error("//////////HandleStep Step={0} not found.", step.id);
    else {
        // Kept before the handler runs, because a step held back by a covering window is asked for
        // again with these arguments.
        lastRequests[step.id] = args;
        (this->*handler->second)(step, StepArgs(std::move(args)));
    }
}

bool BeginnerGuideProxy::CanOpenIDFA() const {
    const auto* step = FindRow<PBeginnerGuide>(static_cast<int>(kStepBeforeTracking));
    return step && Service<Preferences>().HasKey(GuideLastKey(step->group));
}

void BeginnerGuideProxy::SetNewGuid(int id, int Group) {
    Service<Preferences>().SetInt(GuideFlagKey(Group), 1);
    Service<Preferences>().SetInt(GuideLastKey(Group), id);
}

void BeginnerGuideProxy::OpenGuide(const PBeginnerGuide& step, Action onClick, Vec3 position, ArgList args) {
    CloseOtherWnd();
    // A held step leaves curStep alone, so it does not itself block other steps while it waits.
    if (HoldsWhileCovered(step, position, args))
        return;
    lastRequests.erase(step.id);
    curStep = step.id;
    curStepGroup = step.group;

    const Action callback = [self = Ref(this), &step, onClick] { self->Complete(step, onClick); };
    UIManager::Instance().OpenWndByRootFlag(Wnd::BeginnerGuide);
    SendNotification(GUIDE_OPEN_WND,
                     ArgMap{{"step", &step}, {"callback", callback}, {"position", position}, {"args", args}});
}

void BeginnerGuideProxy::Complete(const PBeginnerGuide& step, const Action& onClick) {
    SetNewGuid(step.id, step.group);
    Log::Info("OpenGuide GStep-{0}-Last={1}", step.group, LastStepOf(step.group));
    curStep = kNone;

    const bool endsGroup = EndsItsGroup(step);
    if (endsGroup)
        curStepGroup = kNone;
    if (endsGroup || step.close_wnd == 1)
        UIManager::Instance().CloseWndBy(Wnd::BeginnerGuide);

    EventTracking::OnGuideEvent(step.index, step.name);
    // Runs last because it may ask for the next step, which CheckStepGroup refuses until curStep
    // is cleared and this step is recorded. Were it called earlier, the closing above could also
    // hit the window of that next step.
    CallIfSet(onClick);
}

void BeginnerGuideProxy::CloseOtherWnd() {
    UIManager::Instance().CloseWndBy(Wnd::AgeTip);
}

} // namespace Quorvane
