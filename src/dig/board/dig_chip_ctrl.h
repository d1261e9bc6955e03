#pragma once

#include <vector>

#include "dig/board/dice.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

struct Finger;
struct NotifyArgs;

/// The board on which the player digs for chips, one cell a step. Nothing of a game is saved.
class DigChipCtrl final : public SingletonForMono<DigChipCtrl> {
public:
    /// What `GetDigChips` finds in a slot of the box.
    enum SlotContent { kEmptySlot = -1, kSmallChip = 0, kBigChip = 1 };

    /// The hall's call only binds the scene's board as the instance.
    void Init() {}
    void StartRollDice();

    /// Digs a cell or a large tile away, if a step is left.
    void OnTouchCell(Ref<Node> cellTrans);

    /// A chip has come free.
    void OnDigOut(Ref<Node> chipTran);

    /// See board_layout.h for the numbering.
    Ref<Node> Cell(int index) const;
    std::vector<int> GetDigChips() const;

    /// The box's chips, at rest and no longer part of the game, for the caller to take away.
    std::vector<Ref<Node>> ReleaseBoxedChips();

    Ref<Node> Environment;
    Ref<Node> Head; ///< The box. Its children are lids, whose names begin with "GZ_", and slots.
    Ref<GaiZAnim> gaiZAnim;
    Ref<Node> Grid1; ///< The rows of cells.
    Ref<Node> Grid2; ///< The large tiles.
    Ref<Node> Chip;  ///< The chips, while they are buried.
    Ref<Node> Grid2CardObj;
    Ref<Node> Chip1Obj; ///< The big chip.
    Ref<Node> Chip2Obj;
    LayerMask layerMask; ///< The chips' layer.
    int StepNum = 0;

    COMPONENT_FIELDS(Component, Environment, Head, gaiZAnim, Grid1, Grid2, Chip, Grid2CardObj, Chip1Obj, Chip2Obj,
                     layerMask)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleNotification(const NotifyArgs& args);

    void InitDigChip();
    void ResetSteps();
    void LayTiles();
    void BuryChips();

    void HandleFingerTap(const Finger& finger);

    /// Whether no chip lies under a cell.
    bool Sum(const Node& a) const;
    void DropGold(Vec3 position);
    void PlayEffect(std::string_view path, Vec3 position);

    // In dig_chip_box.cpp.
    std::vector<Ref<Node>> Lids() const;
    std::vector<Ref<Node>> Slots() const;
    Routine FlyChipToBox(Ref<Node> chipTran);
    Routine CheckTotalDigOut();
    Routine CloseBoxAndShowResult();

    int Nam = 0; ///< Taps since gold last had its chance.
};

} // namespace Quorvane
