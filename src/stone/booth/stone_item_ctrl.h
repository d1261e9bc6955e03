#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "stone/booth/rotate_stone.h"
#include "stone/records/stone.h"

namespace Quorvane {

class BoothCtrl;
class DragStone;
struct NotifyArgs;
struct RolledStone;

/// The component on every stone in play. It owns the stone's record, answers a tap on it at the booth, and carries it
/// into the workshop.
class StoneItemCtrl final : public Component {
public:
    void InitBuy(Ref<BoothCtrl> booth, const RolledStone& rolled);
    void InitTigerBuy(const RolledStone& rolled);

    /// Takes the place of the stone that this one was cut from.
    void InitBuyClone(const StoneItemCtrl& original);

    /// Takes the stone up, for the torch or the gap saw.
    void MoveStoneToPreviewAndOpenWnd();

    /// Takes a stone of a priced booth up, to be paid for.
    void MoveStoneToWNGatherAndOpenWnd();
    void MoveStoneWorkspaceSlot();

    /// Nothing for a stone of the tiger's game.
    Ref<BoothCtrl> boothCtrl;
    Ref<Quorvane::RotateStone> RotateStone;
    Ref<Quorvane::DragStone> DragStone;

    /// Shared, since the workshop goes on reading it when the stone has been sawn in two.
    std::shared_ptr<UStone> uStone = std::make_shared<UStone>();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleFingerTap(const Finger& finger);
    void OnPreviewClosed(const NotifyArgs&);
    bool IsPriced() const;
    void TakeTrueScale();
};

} // namespace Quorvane
