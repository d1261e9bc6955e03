/*
 * Puts the hall's stored levels into words for display and routes a requested step to the proxy
 * call of its track. StandingOn picks the level, row type and value column, and Describe builds
 * the texts from the current row and the one after it. Sweepers are counted, not levelled, and
 * have their own function. TakeUpgradeStep does not consult the standing, so a new track needs a
 * case in both switches.
 */
#include "hall_windows/upgrades/upgrade_tracks.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/upgrade_rows.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

/// Each text is a locale key or the format itself.
struct Wording {
    // Names a config integer that is shown as the second number of the level text. It does not
    // decide where the track ends; the table rows do.
    const char* maximumKey;
    const char* level = "cs_format_9";
    const char* value;
    const char* gain = " <color=#91FF78>+{0}</color>";
};

constexpr Wording kVisitor{
    .maximumKey = Const::KEY_MAX_VISITOR_LEVEL, .value = "cs_format_8", .gain = " <color=#91FF78>+{0}%</color>"};
// This gain has no plus sign of its own, because it arrives as ready text from the row.
constexpr Wording kTicketFee{
    .maximumKey = Const::KEY_MAX_TICKET_FEE_LEVEL, .value = "cs_format_11", .gain = " <color=#91FF78>{0}</color>"};
constexpr Wording kTorch{.maximumKey = Const::KEY_MAX_TORCH_LEVEL, .value = "cs_format_12"};
constexpr Wording kTourBus{.maximumKey = Const::KEY_MAX_TOUR_BUS_LEVEL, .value = "cs_format_13"};
constexpr Wording kRealTorch{.maximumKey = Const::KEY_MAX_REAL_TORCH_LEVEL,
                             .level = "等级: {0}/{1}",
                             .value = "手电筒电量: <color=#DAFFF7>{0}</color>"};

/// The ticket fee's rows spell their gain out.
template <class Row, class Value, class Base>
auto GainOf(const Row& current, const Row& next, Value Base::*value) {
    // Settled at compile time, so the subtraction is never instantiated for PTicketFeeLevel. For
    // other rows 40 now and 46 next give 6, which the visitor wording shows as +6%.
    if constexpr (std::is_same_v<Row, PTicketFeeLevel>)
        return next.output_desc2;
    else
        return next.*value - current.*value;
}

template <class Row, class Field>
TrackStanding Describe(int level, Field value, const Wording& wording) {
    const Row& current = GetRow<Row>(level);
    // A missing row after the current one marks the end of the track: the gain is then empty and
    // `next` stays null, which callers test. Each Row type must derive from UpgradeRow for the
    // pointer to convert.
    const Row* next = FindRow<Row>(current.level + 1);
    return {.level = LocaleManager::GetString(wording.level, level, ConfigInt(wording.maximumKey)),
            .value = LocaleManager::GetString(wording.value, current.*value),
            .gain = next ? Format(wording.gain, GainOf(current, *next, value)) : "",
            .next = next};
}

// The number owned serves as the level to look up, so owning 2 reads row 2 and then searches for
// the row after it. The value is a fixed text and the gain stays empty.
TrackStanding DescribeSweepers() {
    const int owned = Hall().SweepBotNum;
    const auto* next = FindRow<PSweepBot>(GetRow<PSweepBot>(owned).level + 1);
    TrackStanding standing{
        .level = LocaleManager::GetString("cs_format_14", owned, ConfigInt(Const::KEY_MAX_SWEEP_BOT_NUM)),
        .value = LocaleManager::GetString("cs_text_32"),
        .next = next};
    // Asked only when a further step exists, so a finished track never reports a missing room. The
    // room's prototype id is passed on as it stands in the row.
    if (next && !Hall().GetRoomByProtoId(next->room_unlocked))
        standing.missingRoom = next->room_unlocked;
    return standing;
}

} // namespace

std::optional<TrackStanding> StandingOn(LevelUpType track) {
    const UExhibition& hall = Hall();
    switch (track) {
    case LevelUpType::Visitor:
        return Describe<PVistorNumLevel>(hall.VisitorLevel, &PVistorNumLevel::exhibition_table_new_vistor_rate,
                                         kVisitor);
    case LevelUpType::TicketFee:
        return Describe<PTicketFeeLevel>(hall.TicketLevel, &PTicketFeeLevel::output_desc1, kTicketFee);
    case LevelUpType::Torch:
        return Describe<PTorchPowerLevel>(hall.TorchLevel, &PTorchPowerLevel::provide_torch_power, kTorch);
    case LevelUpType::TourBus:
        return Describe<PTourBusLevel>(hall.TourBusLevel, &PTourBusLevel::load_visitor, kTourBus);
    case LevelUpType::RealTorch:
        return Describe<PRealTorchPowerLevel>(hall.RealTorchLevel, &PRealTorchPowerLevel::provide_torch_power,
                                              kRealTorch);
    case LevelUpType::SweepRobot:
        return DescribeSweepers();
    default:
        return std::nullopt;
    }
}

// Types without a track are ignored. `adv` is handed on unchanged, except that the sweeper call
// takes no such flag.
void TakeUpgradeStep(LevelUpType track, bool adv) {
    ExhibitionProxy& proxy = ExhibitionProxy::Instance();
    switch (track) {
    case LevelUpType::Visitor:
        return proxy.VisitorLevelUp(adv);
    case LevelUpType::TicketFee:
        return proxy.TicketLevelUp(adv);
    case LevelUpType::Torch:
        return proxy.TorchLevelUp(adv);
    case LevelUpType::TourBus:
        return proxy.TourBusLevelUp(adv);
    case LevelUpType::RealTorch:
        return proxy.RealTorchLevelUp(adv);
    case LevelUpType::SweepRobot:
        return proxy.SweepBotLevelUp();
    default:
        return;
    }
}

void ReportUpgradesToVip() {
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::LevelUpTimes, 0);
}

} // namespace Quorvane
