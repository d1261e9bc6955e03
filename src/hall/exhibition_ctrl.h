#pragma once

#include <string>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "foundation/resources/entity_poll.h"
#include "hall/coins/gold_in_flight.h"

namespace Quorvane {

class Arrow;
class Collider2D;
class ExhibitionBuildingCtrl;
class ExhibitionRoomCtrl;
class ExhibitionTableCtrl;
class SweepBotCtrl;
class ThiefProducerCtrl;
struct Finger;
struct NotifyArgs;
struct PExhibitionRoom;
struct PExhibitionTable;
struct PSpecialGift;
struct PSweepBot;
struct UExhibition;
struct UExhibitionRoom;

/// Builds the hall from the save, starts every other area, and routes the taps on the hall.
class ExhibitionCtrl final : public SingletonForMono<ExhibitionCtrl> {
public:
    void InitExhibition();

    /// Collects the coins around one. `click` is the player's own tap, which shows the sum and counts for quests.
    void PickupGold(Ref<Node> hitTrans, bool click);
    /// Takes up to `stealCount` of the coins near a thief, and says what they were worth.
    int StealGold(Ref<Node> thief, int stealCount);
    /// What a tap at a point of the screen lands on in the hall: the nearest of what takes taps, or nothing.
    static Ref<Collider2D> TapTarget(Vec2 screenPoint);

    /// Where a walker of the main (0) or extended (1) street appears or leaves.
    Ref<Node> RandomStreetPoint(int expand) const;
    /// The parent of whatever walks the hall.
    Ref<Node> VisitorEnv() const { return GetNode().Find("VisitorEnv"); }
    /// A running copy of an effect that is kept under "Environment/VFX". It is destroyed after `seconds`.
    Ref<Node> PlayEffect(std::string_view name, Vec3 position, float seconds) const;

    /// Shows every door as its record has it, and opens those that wait for it.
    void SetDoorState();
    void EnterWuNiuLib();

    // The blessing bag's analytics: it has come, and it has been tapped.
    void Appear();
    void Click_InterfaceDisplay();

    /// Uploads the save, and again every so often. Nothing starts it.
    void FixedUploadTime();

    Ref<Node> Environment;
    std::vector<Ref<ExhibitionRoomCtrl>> RoomList;
    std::vector<Ref<ExhibitionTableCtrl>> TableList;
    std::vector<Ref<SweepBotCtrl>> SweepBotList;
    std::vector<Ref<ExhibitionBuildingCtrl>> BuildingList;
    std::vector<Ref<Arrow>> StreetBirthPoint;
    std::vector<Ref<Arrow>> StreetBirthPointExpand;
    int feePerCoin = 0;
    EntityPoll visitorPool{"EntityPoll-Visitor"};
    Ref<Node> BlessingBag;
    bool InitBlessingBag = false; ///< Whether the first bag's timer has been started.
    Ref<ThiefProducerCtrl> thiefProducerCtrl;

    COMPONENT_FIELDS(Component, Environment)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    void StoreFloors();
    void RestoreFloors();

    Ref<Node> FindRoom(int pRoomId) const;
    void InitRoom(UExhibition& exhibition, const PExhibitionRoom& pRoom);
    void InitTable(UExhibition& exhibition, const PExhibitionTable& pTable);
    void FillVisitorPool();

    // exhibition_taps.cpp
    void HandleFingerTap(const Finger& finger);
    void HandleFingerUp(const Finger& finger);
    void RouteTap(Node& hit);
    void OpenBlessingBag();

    // exhibition_events.cpp
    void PlayDoorStateAnim(const UExhibitionRoom& room) const;
    Routine WaitAndOpenNewRoomVFX(std::shared_ptr<UExhibitionRoom> room);
    void UpdateSweepBots();
    void NewSweepBot(const PSweepBot& pSweepBot, const ExhibitionTableCtrl& tableCtrl);
    void InitBless();
    Routine BlessingBagWaitForSeconds(int time);
    void UpdateBlessingBag();
    void NewBlessingBag(Ref<Node> slot);
    void NewTourBus();

    // coins/
    int WorthOfCoins(int count) const;
    void SaveNoPickedUpGolds();
    void SaveNoPickedUpGift();
    void InitNoPickedUpGolds();
    void InitNoPickedUpGift();
    void RemoveAllGift(const PSpecialGift& pSpecialGift);

    GoldInFlight goldInFlight_;
    bool floorsRestored_ = false;
};

} // namespace Quorvane
