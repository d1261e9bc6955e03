#pragma once

#include <string>

#include "guide/records/mission_records.h"
#include "platform/core/ordered_map.h"

namespace Quorvane {

/// A mission's target, as its row states it. Asking for a key that it lacks throws.
class MissionCondition {
public:
    explicit MissionCondition(const PNoviceMission& pMission);

    int Table() const { return Number("table"); }
    int Level() const { return Number("level"); }
    int Times() const { return Number("times"); }
    int Skin() const { return Number("skin"); }

    /// An upgrade track, in lower case: "visitor", "ticket", "torch" or "bus".
    std::string Track() const;

private:
    int Number(std::string_view key) const;

    OrderedMap<std::string> pairs_;
};

/// What one kind of mission asks, and where it is done.
class INoviceMissionHandle {
public:
    /// Takes the player there.
    virtual void Jump(const MissionCondition& condition) const = 0;

    /// Whether the target is met.
    virtual bool Check(const MissionCondition& condition, int progress) const = 0;

    /// Whether reports add up to a progress, which is then shown. The other kinds look at the hall as it is.
    virtual bool Counts() const { return false; }

protected:
    ~INoviceMissionHandle() = default;
};

/// Throws for a row of an unknown kind.
const INoviceMissionHandle& HandleOf(const PNoviceMission& pMission);

} // namespace Quorvane
