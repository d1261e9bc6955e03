/*
 * Checks how table rows are loaded and found by id or key, and which rules the loaded tables keep.
 * Some tests supply a few rows as JSON, while others load the tables through TableManager. Failed
 * lookups must throw, and for a row or a table the message has to name what was sought.
 */
#include "channel/platform_sdk_manager.h"
#include "foundation/records/calendar.h"
#include "foundation/tables/config.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Tables = HostTest;

TEST_F(Tables, ALaterRowHidesAnEarlierOfItsIdAndAMissingOneIsNamed) {
    LoadRows<PItem>(R"([{"id":1,"name":"first"}, {"id":1,"name":"second"}, {"name":"no id"}])");
    TableManager& tables = TableManager::Instance();
    // All three rows stay in the list; only the lookup by id prefers the later one. A row without
    // an id is found under 0.
    EXPECT_EQ(tables.GetPItemData().size(), 3u);
    EXPECT_EQ(tables.GetPItemByKey(1)->name, "second");
    EXPECT_EQ(tables.GetPItemByKey(0)->name, "no id");
    EXPECT_EQ(tables.GetPItemByKey(2), nullptr);
    EXPECT_THAT([] { GetRow<PItem>(2); }, ThrowsMessage<std::exception>(HasSubstr("PItem has the id 2")));
}

TEST_F(Tables, ATuningKeyMustBeSetExactlyOnce) {
    LoadRows<PConfig>(R"([{"key":"Speed","value":"1.5"}, {"key":"Twice","value":"1"}, {"key":"Twice","value":"1"}])");
    EXPECT_EQ(ConfigFloat("Speed"), 1.5f);
    // Fails for three reasons: the case differs, the key is set twice even though the values
    // agree, and 1.5 is no integer.
    for (const char* key : {"speed", "Twice", "Speed"})
        EXPECT_ANY_THROW(ConfigInt(key)) << key;
}

TEST_F(Tables, TheHarderTigerIsTheDefaultAndTheABValuePicksTheOther) {
    TableManager::Instance().LoadTableData();
    const std::string harder = ToJson(Rows<PTigerActivity>());
    const std::string rooms = ToJson(Rows<PExhibitionRoom>());

    Set("ab.xinnian=0");
    bool loggedIn = false;
    PlatformSDKManager::Instance().Startup();
    PlatformSDKManager::Instance().Init([&] { loggedIn = true; });
    // The tables are loaded again only after the login has finished. The rooms serve as a control
    // that must not change.
    ASSERT_TRUE(RunUntil([&] { return loggedIn; }));
    TableManager::Instance().LoadTableData();
    EXPECT_NE(ToJson(Rows<PTigerActivity>()), harder);
    EXPECT_EQ(ToJson(Rows<PExhibitionRoom>()), rooms);
}

TEST_F(Tables, AMissingTableIsNamed) {
    EXPECT_THAT([] { TableData<PItem>::Instance().LoadData("cfg_pnothing"); },
                ThrowsMessage<std::exception>(HasSubstr("cfg_pnothing")));
}

TEST_F(Tables, OneFestivalRunsOnEveryDayUntil2032) {
    TableManager::Instance().LoadTableData();
    for (DateTime noon = DateTime::Parse("2026-01-01 12:00"); noon.Year() < 2032; noon = noon.AddDays(1)) {
        const auto runs = [&](const PSpecialGift& gift) { return Period::Parse(gift.time).Contains(noon); };
        // Exactly one, so a gap between festivals fails just as an overlap does.
        ASSERT_EQ(std::ranges::count_if(Rows<PSpecialGift>(), runs), 1) << noon.ToString();
    }
}

} // namespace

} // namespace Quorvane
