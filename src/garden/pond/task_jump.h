#pragma once

#include <map>
#include <memory>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Takes the player from a garden task to the place in the hall where its work is done.
class ITaskJumpHandle {
public:
    virtual ~ITaskJumpHandle() = default;
    virtual void Jump() = 0;
};

/// Flies to the newest table with coins lying under it and points at a coin.
class TaskGotoPickUpGold final : public ITaskJumpHandle {
public:
    void Jump() override;
};

/// Flies to the stone shop and opens it.
class TaskGotoDipChip final : public ITaskJumpHandle {
public:
    void Jump() override;
};

/// Flies to the newest table and opens its options, the road to a booth.
class TaskGotoMakeJade final : public ITaskJumpHandle {
public:
    void Jump() override;
};

/// Knows where each kind of garden task is done.
class VillaFishTaskProxy final : public ProxyBase<VillaFishTaskProxy> {
public:
    bool IsCanJump(int condition) const;
    /// Does nothing for a condition that has no place.
    void JumpMission(int condition);

private:
    void Ready() override;
    void AssembleJumpHandleMap();

    std::map<int, std::unique_ptr<ITaskJumpHandle>> _taskJumpHandleMap;
};

} // namespace Quorvane
