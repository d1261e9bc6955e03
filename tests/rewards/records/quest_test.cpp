/*
 * Checks that a quest parses the text cells of its table row and passes changes on to the saved
 * record it shares.
 */
#include <gtest/gtest.h>

#include "rewards/records/quest.h"

namespace Quorvane {
namespace {

TEST(QuestRecord, ReadsItsCellsInOrderAndWritesThroughToTheSave) {
    // The larger id comes first on purpose: rewards keep the order in which they are written, not
    // that of their keys. Counts may be text or numbers.
    const PQuest row{.rewards = R"({"100003":"5","100001":200})", .condition = "1014=3"};
    const auto record = std::make_shared<UQuest>(4);
    Quest quest(row, record);
    EXPECT_EQ(quest.validation().condition, Quest::Condition::Advertising);
    EXPECT_EQ(quest.validation().parameter, 3);
    EXPECT_EQ(std::pair(quest.reward0()->id, quest.reward0()->count), std::pair(100003, 5));
    EXPECT_EQ(quest.rewards().at(1).count, 200);

    quest.SetStatus(Quest::Status::Finished);
    EXPECT_EQ(record->Status, -1);
}

TEST(QuestRecord, WithEmptyCellsAndNoRecordItAsksAndGivesNothing) {
    const PQuest row{.rewards = "{}"};
    Quest quest(row, nullptr);
    // Without a record there is nowhere to keep the amount, so it stays 0.
    quest.SetAmount(2);
    EXPECT_EQ(quest.amount(), 0);
    EXPECT_EQ(quest.validation().condition, Quest::Condition::None);
    EXPECT_EQ(quest.reward0(), nullptr);
}

} // namespace

} // namespace Quorvane
