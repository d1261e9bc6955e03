// Plays the digging board as one who knows where the chips lie.

#include "dig/board/dig_chip_ctrl.h"
#include "drive/command.h"
#include "foundation/cameras/rt_camera.h"
#include "platform/physics/collider_2d.h"

namespace Quorvane {
namespace {

/// A large tile, or else a cell, that lies over a buried chip.
Ref<Node> FindCover(const DigChipCtrl& board) {
    for (const Ref<Node>& grid : {board.Grid2, board.Grid1}) {
        for (const auto& cover : grid->FindAllInChildren<BoxCollider2D>()) {
            for (const auto& chip : board.Chip->FindAllInChildren<BoxCollider2D>()) {
                if (cover->WorldShape().Overlaps(chip->WorldShape()))
                    return &cover->GetNode();
            }
        }
    }
    return nullptr;
}

} // namespace

// Taps until all three chips are uncovered, and watches a video for another roll whenever one step is left.
DRIVE_COMMAND(DigChips, "dig-chips") {
    driver.Run("until DigChipWnd/m_AdvAddRollBtn");
    const DigChipCtrl& board = DigChipCtrl::Instance();
    while (const Ref<Node> cover = FindCover(board)) {
        if (board.StepNum == 1) {
            driver.Run("tap DigChipWnd/m_AdvAddRollBtn\nuntil DigChipWnd/m_BgImage\nuntil DigChipWnd/m_AdvAddRollBtn");
            continue;
        }
        const int steps = board.StepNum;
        driver.Tap(RTCamera::CameraOf(RTCameraType::DigChip).WorldToScreen(cover->Position()));
        driver.Until([&] { return board.StepNum < steps; }, 1, "a dig");
    }
}

} // namespace Quorvane
