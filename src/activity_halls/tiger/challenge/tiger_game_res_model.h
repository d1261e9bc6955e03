#pragma once

#include <memory>

#include "activity_halls/common/filmed.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

struct NotifyArgs;
struct UJade;

/// The rig that turns the won jade before a camera of its own, for the result window.
class TigerGameResModel final : public SingletonForMono<TigerGameResModel>, public Filmed {
public:
    /// Shows the jade until the game is over, and returns its live picture.
    std::shared_ptr<RenderTexture> Init(const UJade& jade);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameOver(const NotifyArgs&);

    Ref<Node> Slot;
    Ref<Node> jadeGo;
};

} // namespace Quorvane
