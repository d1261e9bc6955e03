#pragma once

#include <optional>
#include <string>

#include "platform/core/ordered_map.h"
#include "rewards/records/vip_records.h"

namespace Quorvane {

/// A level's targets by the number of their type.
OrderedMap<std::string> ConditionsOf(const PVIPSystem& row);

// The book is built once, so a task may outlive its row or its condition. It then has neither target nor level.
std::optional<int> TargetOf(const UVipSystem& task);
std::optional<int> LevelOf(const UVipSystem& task);

/// Turns the reports of one kind of play into progress on the VIP tasks of that kind.
class IVipSystemHandle {
public:
    virtual ~IVipSystemHandle() = default;
    virtual void Check(int added) = 0;
};

/// What most kinds do: the report is added to the ongoing tasks of every level, so that a higher level has its
/// progress when it comes, and a task that reaches its target is complete.
class VipSystemHandle : public IVipSystemHandle {
public:
    void Check(int added) override;

protected:
    explicit VipSystemHandle(UVipSystem::EType type) : type_(type) {}

    virtual bool Advances(const UVipSystem&) const { return true; }
    virtual int ProgressAfter(const UVipSystem& task, int added) const;
    static void MissionFinish(UVipSystem& mission);

    const UVipSystem::EType type_;
};

class GoldVipSystemHandle final : public VipSystemHandle {
public:
    GoldVipSystemHandle() : VipSystemHandle(UVipSystem::EType::Gold) {}
};

class AdvertisementVipSystemHandle final : public VipSystemHandle {
public:
    AdvertisementVipSystemHandle() : VipSystemHandle(UVipSystem::EType::Advertisement) {}
};

/// The progress is the hall's level, whatever was reported.
class LevelVipSystemHandle final : public VipSystemHandle {
public:
    LevelVipSystemHandle() : VipSystemHandle(UVipSystem::EType::Level) {}

private:
    int ProgressAfter(const UVipSystem&, int) const override;
};

class IncisionVipSystemHandle final : public VipSystemHandle {
public:
    IncisionVipSystemHandle() : VipSystemHandle(UVipSystem::EType::Incision) {}
};

class SculptureExhibitsVipSystemHandle final : public VipSystemHandle {
public:
    SculptureExhibitsVipSystemHandle() : VipSystemHandle(UVipSystem::EType::SculptureExhibits) {}
};

class CarvingCraftsVipSystemHandle final : public VipSystemHandle {
public:
    CarvingCraftsVipSystemHandle() : VipSystemHandle(UVipSystem::EType::CarvingCrafts) {}
};

/// Counts one login a day.
class CumulativeLoginVipSystemHandle final : public VipSystemHandle {
public:
    CumulativeLoginVipSystemHandle() : VipSystemHandle(UVipSystem::EType::CumulativeLogin) {}
    void Check(int added) override;
};

/// The progress is the number of the hall's upgrades that have been bought, whatever was reported.
class LevelUpTimesVipSystemHandle final : public VipSystemHandle {
public:
    LevelUpTimesVipSystemHandle() : VipSystemHandle(UVipSystem::EType::LevelUpTimes) {}

private:
    int ProgressAfter(const UVipSystem&, int) const override;
};

/// A shop at its highest level has no more use for digging, so nobody is made to dig for it.
class DigChipVipSystemHandle final : public VipSystemHandle {
public:
    DigChipVipSystemHandle() : VipSystemHandle(UVipSystem::EType::DigChip) {}
    void Check(int added) override;
};

/// Counts the daily headers of the level being worked on only.
class DailyTasksVipSystemHandle final : public VipSystemHandle {
public:
    DailyTasksVipSystemHandle() : VipSystemHandle(UVipSystem::EType::DailyTasks) {}

private:
    bool Advances(const UVipSystem& task) const override;
};

} // namespace Quorvane
