/*
 * Runs FindTableProblems over the game's own tables, first as they are and then with a single
 * change made in a copy. The fixture turns the loaded rows into JSON once per test and keeps them
 * in shipped, which the tests copy before editing. Report joins the problems found into lines of
 * text, so an empty string means that the tables pass. The tests cover broken rows, a permitted
 * empty list, and missing or unknown tables.
 */
#include "pack/table_checks/table_checks.h"

#include <fmt/core.h>

#include "platform/core/text.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::HasSubstr;

/// The game's own rows, each on the line of its id, with one mistake made in them.
class TableChecks : public HostTest {
protected:
    TableChecks() {
        // The rows are read back through Rows, so the tables must be loaded before the copying
        // starts.
        TableManager::Instance().LoadTableData();
// FOR_EACH_TABLE applies this to the row types, so a type added to that list is copied here
// without another edit.
#define COPY_TABLE(Row) Copy<Row>(TableName(#Row));
        FOR_EACH_TABLE(COPY_TABLE)
#undef COPY_TABLE
    }

    template <class Row>
    void Copy(const std::string& name) {
        std::vector<TableRow>& rows = shipped[name];
        // The id stands in for the line number. It is stored apart from the JSON, so a row whose
        // id a test changes is still found and reported under the old one.
        for (const Row& row : Rows<Row>())
            rows.push_back({ToJson(row), {name, row.id}});
    }

    static std::string Report(const TableSet& tables) {
        std::string report;
        for (const auto& [place, reason] : FindTableProblems(tables))
            report += fmt::format("{}:{}: {}\n", place.file, place.line, reason);
        return report;
    }

    TableSet shipped;
};

TEST_F(TableChecks, ABrokenRowIsReportedWithItsPlaceAndTheReason) {
    // The unchanged tables must pass first; otherwise a problem already there could be taken for
    // the one a case makes.
    ASSERT_EQ(Report(shipped), "");
    // The members are JSON text added to the row with that id. For cfg_pstone, row 2 is given the
    // id 1, and the report must read "cfg_pstone:2: " followed by a reason holding "the id 1 is
    // taken". The reason is used inside a regular expression, so characters with a meaning there
    // would need escaping.
    const struct {
        const char* table;
        int id;
        const char* members;
        const char* reason;
    } cases[] = {
        {"cfg_pbooth", 2, R"("stone_list":"1,999")", "cfg_pstone has no row 999"},
        {"cfg_pbooth", 2, R"("require_gold":0)", "require_gold"},
        {"cfg_pbooth", 2, R"("jade_icon":"")", "one sprite for each core"},
        {"cfg_pbooth", 2, R"("level":"two")", "level has the wrong type"},
        {"cfg_pbooth", 2, R"("colour":1)", "colour is no field"},
        {"cfg_pstone", 2, R"("id":1)", "the id 1 is taken"},
        {"cfg_pstonecore", 1, R"("id":50)", "a jade core's id"},
        {"cfg_pexhibitionroom", 2, R"("unlock_require_star":500)", "unlock_require_star"},
        {"cfg_pexhibitiontable", 1, R"("booth_2":10)", "point back"},
        {"cfg_pticketfeelevel", 2, R"("id":90,"level":90)", "ids must count up"},
        {"cfg_pconfig", 1, R"("key":"FeePerCoin")", "FeePerCoin is set twice"},
        {"cfg_pquest", 2, R"("condition":"1007=30")", "nothing advances"},
        {"cfg_pvipsystem", 1, R"("condition":"1=5|3=5","task":"3_a|1_b")", "order of condition"},
        {"cfg_pspecialgift", 1, R"("time":"2027-01-01/2027-02-01 12:00")", "midnight"},
        {"cfg_pwuniuroomactivity", 1, R"("jade_model_ix":"1,0")", "no slot"},
        {"cfg_ptigeractivity", 1, R"("retry_adv_count":"1")", "an entry a stage"},
        {"cfg_pvillafairytreelevel", 11, R"("speed_detail":"100004:0")", "3 fields"},
        {"cfg_pvillafairytreelevel", 12, R"("speed_detail":"")", "needs speed_detail"},
        {"cfg_pvillaruiniao", 2, R"("attribute_description":"观光巴士的等待-60秒")", "no minus sign"},
        {"cfg_pvillafairyfishlevel", 1, R"("cost":"100001+10")", "cost needs"},
        {"cfg_pconfig", 48, R"("value":"3600")", "FeedFishTripleTime"},
        {"cfg_pdigshop", 1, R"("unlock_casher":0)", "unlock_casher"},
        {"cfg_pconfig", 17, R"("value":"5")", "DigShopMaxEnterTimes must be 3"},
        {"cfg_pconfig", 21, R"("value":"1")", "DigShopUnlockRequireLevel must be from 2"},
        {"cfg_pnovicemission", 1, R"("type":7,"condition":"table=999")", "has no row 999"},
        // A text that tells a number of its row, which the row no longer holds.
        {"cfg_pquest", 2, R"("condition":"1016=40")", "content says 30"},
        {"cfg_pnovicemission", 2, R"("condition":"times=6")", "desc says 5"},
        {"cfg_pvipsystem", 1, R"("rewards":"1=1|2=6|3=5|4=30")", "desc says 5"},
        {"cfg_pitem", 200005, R"("items":"100003:40")", "desc says 30"},
        {"cfg_pvillaruiniao", 1, R"("attribute_count":12)", "attribute_description says 10"},
    };
    for (const auto& [table, id, members, reason] : cases) {
        // A fresh copy for each case keeps the mistakes from adding up.
        TableSet broken = shipped;
        // The search compares place.line, which holds the id, so the order of the rows does not
        // matter.
        const auto row = std::ranges::find(broken.at(table), id, [](const TableRow& row) { return row.place.line; });
        ASSERT_NE(row, broken[table].end()) << table;
        // Of two members with one name the later counts.
        row->json.insert(row->json.size() - 1, fmt::format(",{}", members));
        // "[^\n]*" keeps place and reason on one line of the report. Further problems caused by
        // the same change are allowed.
        EXPECT_THAT(Report(broken), testing::ContainsRegex(fmt::format("{}:{}: [^\n]*{}", table, id, reason)));
    }
}

TEST_F(TableChecks, ASweeperThatSweepsNoRoomIsAllowed) {
    TableSet edited = shipped;
    // This is an index, the second row, unlike the ids used in the cases above.
    TableRow& bot = edited.at("cfg_psweepbot").at(1);
    const std::string shippedRow = bot.json;
    bot.json = ReplaceAll(shippedRow, R"("sweep_room_ids":"2,1")", R"("sweep_room_ids":"")");
    // ReplaceAll changes nothing if the shipped row no longer holds "2,1". The test would then
    // pass without trying an empty list, so this stops it.
    ASSERT_NE(bot.json, shippedRow);
    EXPECT_EQ(Report(edited), "");
}

TEST_F(TableChecks, AnyTableMayBeMissingOrMisnamedWithoutStoppingTheChecks) {
    // The loop walks shipped while the copy is edited, so erasing a table does not disturb it.
    // Moving the rows to an unknown name must give both complaints in one report, and an exception
    // from a check that needs the lost table would fail the test.
    for (const auto& [name, rows] : shipped) {
        TableSet broken = shipped;
        broken.erase(name);
        broken["cfg_ptypo"] = rows;
        EXPECT_THAT(Report(broken), testing::AllOf(HasSubstr(name + " is missing"), HasSubstr("cfg_ptypo is not")));
    }
}

} // namespace

} // namespace Quorvane
