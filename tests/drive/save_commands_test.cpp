#include "support/game_test.h"

namespace Quorvane {
namespace {

class SaveCommandsTest : public GameTest {};

// A `*` in an expectation's path stands for each element of a list, at any depth; an empty list holds, but only for
// a field that its elements have.
TEST_F(SaveCommandsTest, AnExpectationOverAListHoldsOnlyWhenEachElementDoes) {
    Play("hall\n expect CurrentExhibition.PSpecialGiftDate.*.giftDate.*.exCount >= 0");
    Play(
        "put CurrentExhibition.PSpecialGiftDate [{'key':1,'giftDate':[{'exCount':2}]},"
        "{'key':2,'giftDate':[{'exCount':0},{'exCount':-1}]}]");
    Play(
        "expect CurrentExhibition.PSpecialGiftDate.*.key > 0\n expect "
        "CurrentExhibition.PSpecialGiftDate.*.giftDate.count >= 1");
    try {
        Play("expect CurrentExhibition.PSpecialGiftDate.*.giftDate.*.exCount >= 0");
        ADD_FAILURE() << "the last gift's count is below zero";
    } catch (const DriveError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("PSpecialGiftDate.1.giftDate.1.exCount is -1"));
    }
    EXPECT_THROW(Play("expect CurrentExhibition.Gold.* >= 0"), DriveError) << "not a list";
    Play("put CurrentExhibition.PSpecialGiftDate []");
    EXPECT_THROW(Play("expect CurrentExhibition.PSpecialGiftDate.*.giftDate.*.exCuont >= 0"), DriveError)
        << "a misspelt field, under lists that are empty";
    Play("expect CurrentExhibition.PSpecialGiftDate.count 0");
}

} // namespace
} // namespace Quorvane
