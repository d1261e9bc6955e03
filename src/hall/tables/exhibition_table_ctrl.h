#pragma once

#include <memory>
#include <vector>

#include "hall/arrow.h"
#include "hall/records/exhibition_room.h"
#include "platform/scene/component.h"

namespace Quorvane {

class ExhibitionRoomCtrl;
class SpriteRenderer;
class VistorProducerCtrl;
struct NotifyArgs;
struct UExhibition;

/// A display table in the hall, shown as the save has it. It is idle until `Init`.
class ExhibitionTableCtrl final : public Component {
public:
    void Init(UExhibition& hall, const PExhibitionTable& row);
    void UpdateTable();
    void UpdateRepairStatus();

    /// Opens the table's booths, as a tap does.
    void OnTableClick();
    void OnUnlockTableClick();
    Ref<Arrow> RandomVisitSeat() const;

    bool HasJade() const { return table && !table->Jades.empty(); }
    bool IsChallenge() const { return pTable->type == PExhibitionTable::kFiveBullHall; }
    /// Whether it has a level, and so draws visitors.
    bool IsOnShow() const { return table && table->Level > 0; }
    /// Its room's `expand`.
    int Street() const;

    Ref<SpriteRenderer> tableSprite;
    Ref<SpriteRenderer> plusSprite;
    UExhibition* exhibition = nullptr;
    const PExhibitionTable* pTable = nullptr;
    std::shared_ptr<UExhibitionRoom> room;   ///< Null while the room is locked.
    std::shared_ptr<UExhibitionTable> table; ///< Null until the table is bought.
    std::vector<Ref<Arrow>> visitSeats;
    std::vector<Ref<Arrow>> botSeats;
    Ref<ExhibitionRoomCtrl> roomCtrl;
    Ref<Node> awardGoldTrans; ///< The parent of its coins.
    Ref<Node> repairAnimTrans;
    Ref<Node> repairBtnTrans;
    Ref<Node> UpdateJade; ///< Where hints are pinned.
    Ref<Node> Slot_4Star;
    Ref<VistorProducerCtrl> vistorProducerCtrl;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    void HandleOwnNotification(const NotifyArgs& args);
    bool IsAboutThisTable(const NotifyArgs& args) const;

    void ShowJades();
    void ShowJade(size_t place, const std::string& icon);

    // table_shows.cpp
    void PlayWuniuShow();
    Routine PlayNewJadeVFX(int deltaLv);
    void AnnounceNewJade();
    Routine StartRepairTable();
};

} // namespace Quorvane
