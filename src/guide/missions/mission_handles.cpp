/*
 * Teaches the mission chain what each kind of mission asks. HandleOf turns a row's type into one
 * of the constant handles, and the proxy passes that handle a MissionCondition parsed from the
 * same row. Check then compares the target with the hall or with the counted progress, while Jump
 * moves the hall camera or opens the window where the work is done. The handles keep no mission
 * state, so one object serves all missions of its kind.
 */
#include "guide/missions/mission_handles.h"

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_glide.h"
#include "hall_windows/pins/hall_pin.h"
#include "hall_windows/upgrades/upgrade_row.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/layouts.h"

namespace Quorvane {
namespace {

constexpr int kUpgradesTab = 1;
// In the table's own space; ToWorld converts it before the finger is placed.
constexpr Vec3 kPriceBelowTable{0, -0.8f, 0};

// Searches the hall's tables by the id of their row. The result is empty when none matches, so
// callers test it before use.
Ref<ExhibitionTableCtrl> FindTable(int id) {
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        if (table->pTable->id == id)
            return table;
    }
    return {};
}

class MakeJadeMissionHandle final : public INoviceMissionHandle {
    void Jump(const MissionCondition& condition) const override {
        // The lambda holds its own Ref to the table, because the local one is gone once Jump
        // returns.
        if (const Ref<ExhibitionTableCtrl> table = FindTable(condition.Table()))
            GlideHallCamera(*table, table->GetNode().Position(), [table] { table->OnTableClick(); });
    }

    bool Check(const MissionCondition& condition, int) const override {
        const Ref<ExhibitionTableCtrl> table = FindTable(condition.Table());
        // The inner `table` is empty until the table is unlocked, as UnlockTableMissionHandle also
        // assumes, so a locked table fails whatever level is asked. A higher level passes too:
        // level 5 meets a target of 3.
        return table && table->table && table->table->Level >= condition.Level();
    }
};

class LevelUpMissionHandle final : public INoviceMissionHandle {
    // Ties a track's name in the condition to the row type that Jump looks for and to the hall
    // field that Check reads. A new track needs just one more entry in kTracks.
    struct Track {
        std::string_view name;
        LevelUpType type;
        int UExhibition::*level;
    };

    static const Track* TrackOf(const MissionCondition& condition) {
        // Names must be in lower case, since Track() lowers the condition's text: "type=Bus" is
        // looked up as "bus" and finds TourBusLevel. The array is static because a pointer into it
        // is returned.
        static constexpr Track kTracks[] = {{"visitor", LevelUpType::Visitor, &UExhibition::VisitorLevel},
                                            {"ticket", LevelUpType::TicketFee, &UExhibition::TicketLevel},
                                            {"torch", LevelUpType::Torch, &UExhibition::TorchLevel},
                                            {"bus", LevelUpType::TourBus, &UExhibition::TourBusLevel}};
        const Track* found = std::ranges::find(kTracks, condition.Track(), &Track::name);
        return found == std::end(kTracks) ? nullptr : found;
    }

    void Jump(const MissionCondition& condition) const override {
        const Ref<Node> window = UIManager::Instance().OpenWndBy(Wnd::ExhibitLevelUp);
        SendNotification(LEVELUP_SELECT_TAB, kUpgradesTab);
        const Track* track = TrackOf(condition);
        // With an unknown track the player still gets the upgrades tab, but no finger.
        if (!track)
            return;
        const auto rows = window->FindAllInChildren<UI_ExhibitLevelUpItemCtrl>();
        const auto row = std::ranges::find(rows, track->type, [](const auto& ctrl) { return ctrl->levelUpType; });
        if (row == rows.end())
            return;
        // The finger is placed from the button text's position, so the layout has to be settled
        // before that position is read.
        Arranger::ArrangeNow(*window);
        // Opened before the notification, as the finger window learns its position from nothing
        // else.
        UIManager::Instance().OpenWndBy(Wnd::NoviceMissionFinger);
        SendNotification(NOVICE_MISSION_FINGER_SHOW, (*row)->LevelUpBtn->GetNode().Find("Text")->Position());
    }

    bool Check(const MissionCondition& condition, int) const override {
        const Track* track = TrackOf(condition);
        return track && Hall().*track->level >= condition.Level();
    }
};

class DigChipMissionHandle final : public INoviceMissionHandle {
    void Jump(const MissionCondition&) const override { GlideToStoneShop(NoviceMissionProxy::Instance()); }

    bool Check(const MissionCondition& condition, int progress) const override {
        // A shop at its highest level meets the target at any progress, even 0, so such a mission
        // can be completed as soon as it is accepted.
        return progress >= condition.Times() || Hall().DigShop.IsAtHighestLevel();
    }

    bool Counts() const override { return true; }
};

class PickUpGoldMissionHandle final : public INoviceMissionHandle {
    void Jump(const MissionCondition&) const override { GlideToCoins(); }

    bool Check(const MissionCondition& condition, int progress) const override { return progress >= condition.Times(); }
    bool Counts() const override { return true; }
};

/// Asks that a skin be at least so far along: bought, or put on.
class BuildingSkinMissionHandle final : public INoviceMissionHandle {
public:
    constexpr explicit BuildingSkinMissionHandle(UBuildingSkin::EState wanted) : wanted_(wanted) {}

private:
    void Jump(const MissionCondition& condition) const override {
        UIManager::Instance().OpenWndBy(Wnd::BuildingDetail);
        // Sends a pointer to the table row itself, so the receiver has to expect a const
        // PBuildingSkin*.
        SendNotification(OPEN_BUILDING_SKIN_DETAIL, &GetRow<PBuildingSkin>(condition.Skin()));
    }

    bool Check(const MissionCondition& condition, int) const override {
        const std::shared_ptr<UBuildingSkin> skin = Hall().GetSkinByProtoId(condition.Skin());
        // Relies on the values of EState rising as a skin gets further along. A skin without a
        // record in the hall counts as not met.
        return skin && skin->State >= wanted_;
    }

    UBuildingSkin::EState wanted_;
};

class UnlockTableMissionHandle final : public INoviceMissionHandle {
    void Jump(const MissionCondition& condition) const override {
        if (const Ref<ExhibitionTableCtrl> table = FindTable(condition.Table()))
            GlideHallCamera(*table, table->GetNode().Position(), [table] {
                PointFingerIntoHall(table->GetNode().ToWorld(kPriceBelowTable), HallZoomScale());
            });
    }

    bool Check(const MissionCondition& condition, int) const override {
        const Ref<ExhibitionTableCtrl> table = FindTable(condition.Table());
        return table && table->table;
    }
};

// These live as long as the program, which lets HandleOf return references that callers may keep.
constexpr MakeJadeMissionHandle kMakeJade;
constexpr LevelUpMissionHandle kLevelUp;
constexpr DigChipMissionHandle kDigChip;
constexpr PickUpGoldMissionHandle kPickUpGold;
constexpr BuildingSkinMissionHandle kBuyBuildingSkin(UBuildingSkin::kInDelivery);
constexpr BuildingSkinMissionHandle kUseBuildingSkin(UBuildingSkin::kInUse);
constexpr UnlockTableMissionHandle kUnlockTable;

} // namespace

// A condition "table=3|level=5" becomes the pairs table: "3" and level: "5". The values stay text
// until Number parses them, so a bad number shows up when it is asked for, not here.
MissionCondition::MissionCondition(const PNoviceMission& pMission)
    : pairs_(Util::SplitStringToMap(pMission.condition, '=')) {}

std::string MissionCondition::Track() const {
    return ToLower(pairs_.At("type"));
}

int MissionCondition::Number(std::string_view key) const {
    return ParseInt(pairs_.At(key));
}

// The cast accepts any integer from the row, so a type outside the enum matches no case and
// reaches the throw below. A new EType needs both a handle above and a case here.
const INoviceMissionHandle& HandleOf(const PNoviceMission& pMission) {
    switch (static_cast<UNoviceMission::EType>(pMission.type)) {
        using enum UNoviceMission::EType;
    case MakeJade:
        return kMakeJade;
    case LevelUp:
        return kLevelUp;
    case DigChip:
        return kDigChip;
    case PickUpGold:
        return kPickUpGold;
    case BuyBuildingSkin:
        return kBuyBuildingSkin;
    case UseBuildingSkin:
        return kUseBuildingSkin;
    case UnlockTable:
        return kUnlockTable;
    }
    throw std::out_of_range(fmt::format("mission {} is of the unknown kind {}", pMission.id, pMission.type));
}

} // namespace Quorvane
