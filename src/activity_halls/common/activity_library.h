#pragma once

#include <vector>

#include "activity_halls/common/filmed.h"
#include "activity_halls/common/hall_designs.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

struct Finger;
struct NotifyArgs;

/// The place of one activity in a library, with the jades collected for it.
template <class Design>
class LibrarySlot final : public Component, public Filmed {
public:
    void Init(const typename Design::Row& row);
    void UpdateJades();

    const typename Design::Row* pActivity = nullptr;
    std::shared_ptr<URoomActivity> activity;

    COMPONENT_FIELDS(Component, rtCamera)

private:
    void OnCreate() override { SetUpCamera(); }
};

using WuNiuItemCtrl = LibrarySlot<FiveBullHall>;
using TigerItemCtrl = LibrarySlot<TigerHall>;

/// The area in which all of a hall's activities stand side by side. A tap on one opens its window.
template <class Design>
class ActivityLibrary : public SingletonForMono<typename Design::Library> {
public:
    using Slot = LibrarySlot<Design>;

    void Startup() override { SetupActivities(); }

    /// Redraws the slots.
    void Init();

    /// By the record's Id. Nothing when there is no such activity.
    Ref<Slot> GetActivityCtrlById(int id) const;
    static void OpenDetail(std::shared_ptr<URoomActivity> activity);

    std::vector<Ref<Slot>> ActivityCtrlList;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetupActivities();
    void HandleNotification(const NotifyArgs& args);
    void HandleFingerTap(const Finger& finger);
};

/// What the proxies of both libraries do.
template <class Design>
struct DisplayChooser {
    /// Puts an activity on display in the room, whatever its state.
    static void ShowActivity(const URoomActivity& activity);
};

} // namespace Quorvane
