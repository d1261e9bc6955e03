/*
 * Follows building skins from grant, star unlock or purchase to use and delivery, in the saved
 * hall record as well as on screen. The proxy changes the record, the scripts tap through the
 * windows, and the tests compare state, currency and visible look after each step. A skin bought
 * in the shop goes from for sale to in delivery.
 */
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "hall/buildings/building_detail_proxy.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using BuildingSkins = GameTest;

TEST_F(BuildingSkins, AGrantedSkinIsOwnedAtOnceWithoutStarsAndReplacesOnlyItsOwnBuildingsLook) {
    Play("hall");
    BuildingDetailProxy& proxy = BuildingDetailProxy::Instance();
    // The grant has to come first: Use takes the player's own record of the skin, and the lookup
    // by id finds one only for a skin the player has.
    const auto grantAndUse = [&proxy](int id) {
        proxy.ExchangeUnlock_Buy(GetRow<PBuildingSkin>(id));
        proxy.Use(*Hall().GetSkinByProtoId(id));
    };
    // This skin is put to use before the four changes on building 20, and is still in use at the
    // end, so those changes left it alone.
    grantAndUse(11);

    const struct {
        int skin;
        std::string look;
    } cases[] = {{97, "Gilded"}, {98, "Festive"}, {99, "Snowy"}, {96, "Plain"}};
    // Each look must replace the one before it. The last case goes from Snowy back to Plain, so
    // the plain look is also tested as a replacement.
    std::string before = "Plain";
    for (const auto& [skin, look] : cases) {
        grantAndUse(skin);
        Play(fmt::format("expect-shown Building_20/{}\nexpect-hidden Building_20/{}", look, before));
        before = look;
    }

    proxy.ExchangeUnlock_Buy(GetRow<PBuildingSkin>(11));
    EXPECT_EQ(Hall().GetSkinByProtoId(11)->State, UBuildingSkin::kInUse);
    EXPECT_EQ(Hall().StarNum, 0);
}

TEST_F(BuildingSkins, ADiamondSkinUnlockedByStarsTakesDiamondsOnly) {
    Play("hall");
    const PBuildingSkin& row = GetRow<PBuildingSkin>(52);
    Hall().StarNum = row.unlock_require_star;
    BuildingDetailProxy::Instance().CheckUnlockBuildingSkin();
    EXPECT_FALSE(Hall().GetSkinByProtoId(23)) << "it has no requirement, so it comes only as a reward";

    const int gold = Hall().Gold;
    // One diamond short, the tap leaves the skin for sale. The increment below makes the sum
    // exact, so the next tap succeeds and leaves 0 diamonds, with the gold untouched.
    Hall().diamond = row.spend_diamond - 1;
    Play("tap ExhibitionWnd/m_LevelUpBtn\ntap Skin_52\ntap BuildingDetailWnd/m_BuyBtn");
    EXPECT_EQ(Hall().GetSkinByProtoId(52)->State, UBuildingSkin::kForSale);
    ++Hall().diamond;
    Play("tap BuildingDetailWnd/m_BuyBtn");
    EXPECT_EQ(Hall().GetSkinByProtoId(52)->State, UBuildingSkin::kInDelivery);
    EXPECT_EQ(Hall().diamond, 0);
    EXPECT_EQ(Hall().Gold, gold);
}

TEST_F(BuildingSkins, TheDeliveryCounterFindsADeliveryThatNobodyAnnounced) {
    Play("hall\n expect-hidden ExhibitionWnd/Deliveries");
    // The record goes straight into the save with no notification, so the counter has to find it
    // by itself. Ninety seconds would read 01:30; the pattern accepts 01:20 to 01:29, a countdown
    // that has begun.
    Hall().BuildingSkins.push_back(
        std::make_shared<UBuildingSkin>(UBuildingSkin{.ProtoId = 21,
                                                      .BuildingId = 2,
                                                      .State = UBuildingSkin::kInDelivery,
                                                      .DeliveEndTime = Util::NowUnixTime() + 90}));
    Play("wait 0.2\n expect-text Deliveries/Total/Text 1\n expect-text Deliveries/Time/Text 01:2*");
}

} // namespace
} // namespace Quorvane
