#include "drive/player/screen.h"
#include "foundation/const.h"
#include "support/game_test.h"

namespace Quorvane {
namespace {

using namespace PlayerScreen;

class PlayerScreenTest : public GameTest {};

// A tap where a coin flies to the purse reaches the table under it and opens its booths: the player must not see it.
TEST_F(PlayerScreenTest, CoinsOnTheirWayToThePurseAreNoLongerThereToPickUp) {
    Play("hall\n coins 1 3\n wait 0.1");
    EXPECT_EQ(HallColliders(Const::LAYER_GOLD).size(), 3u);
    Play("tap Table_1/AwardGold/#0/Coin\n wait 0.1\n expect-shown Table_1/AwardGold/#0/Coin");
    EXPECT_THAT(HallColliders(Const::LAYER_GOLD), testing::IsEmpty());
}

} // namespace
} // namespace Quorvane
