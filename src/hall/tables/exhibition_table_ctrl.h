#pragma once

#include <memory>

#include "hall/records/exhibition_room.h"
#include "platform/scene/component.h"

namespace Quorvane {

class SpriteRenderer;

/// A display table in the hall, shown as the save has it.
class ExhibitionTableCtrl final : public Component {
public:
    void UpdateTable();
    void UpdateRepairStatus();

    /// Opens the table's booths, as a tap does.
    void OnTableClick();
    void OnUnlockTableClick();

    const PExhibitionTable* pTable = nullptr;
    std::shared_ptr<UExhibitionRoom> room;   ///< Null while the room is locked.
    std::shared_ptr<UExhibitionTable> table; ///< Null until the table is bought.
    Ref<SpriteRenderer> plusSprite;
    Ref<Node> awardGoldTrans; ///< The parent of its coins.
    Ref<Node> UpdateJade;     ///< Where hints are pinned.
};

} // namespace Quorvane
