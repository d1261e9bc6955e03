#pragma once

#include "foundation/cameras/rt_camera.h"
#include "guide/beginner_guide_proxy.h"
#include "guide/records/guide_rows.h"
#include "platform/ui/button.h"

/// Defines the handler of a step: a member of `BeginnerGuideProxy` with the parameters `step` and `args`. A handler
/// whose case does not hold returns without a trace, and its step stays due.
#define GUIDE_STEP(Name)                                                                          \
    template <>                                                                                   \
    void BeginnerGuideProxy::Handle<GuideStep::Name>(const PBeginnerGuide&, const StepArgs&);     \
    template <>                                                                                   \
    const bool BeginnerGuideProxy::kIsRegistered<GuideStep::Name> =                               \
        handlerMap().emplace(#Name, &BeginnerGuideProxy::Handle<GuideStep::Name>).second;         \
    template <>                                                                                   \
    void BeginnerGuideProxy::Handle<GuideStep::Name>([[maybe_unused]] const PBeginnerGuide& step, \
                                                     [[maybe_unused]] const StepArgs& args)

// What the handlers of all lessons are written with.
namespace Quorvane {

class StoneItemCtrl;

/// What a step was asked for with. An entry that is missing, of another kind or gone reads as nothing.
class StepArgs {
public:
    explicit StepArgs(ArgList list) : list_(std::move(list)) {}

    const Arg& operator[](int index) const { return list_[index]; }
    const ArgList& All() const { return *list_.List(); }

    template <class T>
    Ref<T> Get(int index) const {
        return list_[index].As<Ref<T>>();
    }

private:
    Arg list_;
};

/// How long the screen is left to itself between a tap and the step that depends on it.
inline constexpr float kPauseSeconds = 0.2f;
inline constexpr float kShortGlideSeconds = 0.5f;
inline constexpr float kLongGlideSeconds = 1;

/// The middle of a widget, wherever its pivot is.
Vec3 GetCenterPoint(const Node& widget);

/// Where a point that a view shows lies among the windows.
Vec3 ToWindowSpace(RTCameraType view, Vec3 point);

bool HallCameraIsWithin(const Rect& area);

/// False at a booth, in the workshop and in every other area, and while the wipe to or from one is on the screen.
/// The hall goes on earning meanwhile.
bool IsInHall();

/// Whether a window is in the way of a lesson that starts in the hall.
bool IsHallCovered();

/// The hall's one table of that row, or nothing when it has none or several.
Ref<ExhibitionTableCtrl> FindHallTable(int tableId);

/// The stone that holds the booth's jade, or nothing.
Ref<StoneItemCtrl> FindCoredStone();

/// Whether the stone is there and comes from that booth.
bool IsFromBooth(Ref<StoneItemCtrl> stone, int boothId);

/// An action that clicks the button, if it is still there, and goes on with `then`.
Action Clicking(Ref<Button> button, Action then = {});

/// Tells the player that this once the button asks for no video.
void LabelAsFree(const Button& button, std::string_view labelName = "Text");

} // namespace Quorvane
