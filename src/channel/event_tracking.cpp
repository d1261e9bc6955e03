/*
 * Turns moments of the game into named analytics events and hands them to the channel manager.
 * Most functions pair a fixed label with keyed values and go through `Post`; the ad button alone
 * goes to the manager directly. Some add the hall's gold, level or stars, or the player's open id,
 * as they stand at the call, so it matters whether the caller reports before or after changing
 * them. Nothing is stored or checked here.
 */
#include "channel/event_tracking.h"

#include "channel/sdk/channel_manager.h"
#include "foundation/save/user_manager.h"

namespace Quorvane::ChannelHelper {
namespace {

/// The publisher numbers the gift events from 3, the game's table from 1.
constexpr int kActivityTypeOffset = 2;

// Text arguments are copied into the event as JSON when it is built, so a caller's views need to
// live only until the call returns. Labels and keys are what leaves the game: a parameter can be
// renamed freely, a key cannot without changing the event.
void Post(const std::string& label, EventData data) {
    ZendryChannelManager::Instance().PostEvent(label, std::move(data));
}

// Without an id the event still has its `openid` key, with null as the value.
std::optional<std::string> OpenId() {
    return ZendryChannelManager::Instance().GetOpenID();
}

} // namespace

// Builds no event data; the manager gets the placement itself.
void OnAdButtonEvent(AdPlacement placement) {
    ZendryChannelManager::Instance().OnAdButtonShowEvent(placement);
}

void OnEnterEvent() {
    Post("zendry_game_enter", {{"enter", "进入大厅"}, {"openid", OpenId()}, {"user_name", Player().UserId}});
}

// `leftcoin` is read here and not passed in. If a step pays 100 to a player with 500, reporting
// after the payment sends 600 and before it 500.
void OnGuideEvent(int guideId, std::string_view guideName) {
    Post("zendry_game_guide_new", {{"guideid", guideId}, {"guidedesc", guideName}, {"leftcoin", Hall().Gold}});
}

// The two amounts travel side by side and are not netted: spending 300 and getting 50 is sent as
// 300 and 50, not as 250.
void OnGoldEvent(int comsume, int receive) {
    Post("zendry_game_coin", {{"spendcoin", comsume}, {"rewardcoin", receive}});
}

void OnExhibitionEvent(std::string_view type, std::string_view name) {
    Post("zendry_game_complete",
         {{"type", type}, {"completename", name}, {"leftcoin", Hall().Gold}, {"openid", OpenId()}});
}

// Only the price comes from the caller; gold, level and stars are the hall's own at this moment.
// For a price of 200 out of 1000, `leftcoin` is 800 only if the gold was taken before the call.
void OnUnlockEvent(std::string_view unlocktype, std::string_view unlockid, std::string_view unlockname, int spendcoin) {
    Post("zendry_game_unlock", {{"unlocktype", unlocktype},
                                {"unlockid", unlockid},
                                {"unlockname", unlockname},
                                {"spendcoin", spendcoin},
                                {"leftcoin", Hall().Gold},
                                {"level", Hall().Level},
                                {"bufflevel", Hall().GetStars()}});
}

// The parameters go from old to new, while the event lists the new level first; the keys keep them
// apart.
void OnLevelupEvent(int oldLevel, int newLevel) {
    Post("zendry_game_levelup", {{"aflevel", newLevel}, {"beflevel", oldLevel}});
}

// Uses other keys than `OnLevelupEvent`: `oldlevel` and `newlevel` here, `beflevel` and `aflevel`
// there.
void OnDigshopLevelupEvent(int oldLevel, int newLevel) {
    Post("zendry_game_digshop_levelup", {{"oldlevel", oldLevel}, {"newlevel", newLevel}});
}

// Both goals are texts, so the caller decides their format and they are sent quoted.
void PostSceneMapEvent(int sceneid, std::string_view goal, std::string_view leftgoal) {
    Post("zendry_game_scenemap", {{"sceneid", sceneid}, {"goal", goal}, {"leftgoal", leftgoal}});
}

// `bef` and `af` are the values before and after; they are sent even when equal, so a caller that
// wants only real changes must test that itself.
void PostBuffLevelupEvent(std::string_view scenetype, int sceneid, std::string_view uptype, int bef, int af) {
    Post("zendry_game_bufflevelup",
         {{"scenetype", scenetype}, {"sceneid", sceneid}, {"uptype", uptype}, {"bef", bef}, {"af", af}});
}

// Four neighbouring integers hold two before-and-after pairs, and the compiler will not notice a
// swap. Going from 2 to 3 while the scene's points go from 10 to 15 is passed as 2, 3, 10, 15.
void PostOtherLevelupEvent(std::string_view scenetype, std::string_view othertype, int otherid,
                           std::string_view othername, int bef, int af, int befscenepoint, int afscenepoint,
                           std::string_view reason) {
    Post("zendry_game_otherlevelup", {{"scenetype", scenetype},
                                      {"othertype", othertype},
                                      {"otherid", otherid},
                                      {"othername", othername},
                                      {"bef", bef},
                                      {"af", af},
                                      {"befscenepoint", befscenepoint},
                                      {"afscenepoint", afscenepoint},
                                      {"reason", reason}});
}

// `passed` is a number in the event; a bool given by a caller arrives as 0 or 1.
void PostBattleMapEvent(int mapchapter, int mapid, int passed) {
    Post("zendry_game_battlemap", {{"mapchapter", mapchapter}, {"mapid", mapid}, {"passed", passed}});
}

void PostBattleChooseEvent(std::string_view battletype, int mapchapter, int mapid) {
    Post("zendry_game_battlechoose", {{"battletype", battletype}, {"mapchapter", mapchapter}, {"mapid", mapid}});
}

// Each of the four steps has a start and an end event. Nothing here ties the two together, so the
// caller has to give both the same `times`, `mapchapter` and `mapid` if they are to be matched
// later. This start alone also carries the saw power, as a text.
void PostStep1StartEvent(int times, int mapchapter, int mapid, std::string_view sawpower) {
    Post("zendry_game_step1_start",
         {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}, {"sawpower", sawpower}});
}

// An end event repeats the three numbers of its start and adds the result as a text.
void PostStep1EndEvent(int times, int mapchapter, int mapid, std::string_view result) {
    Post("zendry_game_step1_end", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}, {"result", result}});
}

void PostStep2StartEvent(int times, int mapchapter, int mapid) {
    Post("zendry_game_step2_start", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}});
}

void PostStep2EndEvent(int times, int mapchapter, int mapid, std::string_view result) {
    Post("zendry_game_step2_end", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}, {"result", result}});
}

// The step's number is only in the label, not among the values, so a copy of this function for
// another step must change the label.
void PostStep3StartEvent(int times, int mapchapter, int mapid) {
    Post("zendry_game_step3_start", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}});
}

void PostStep3EndEvent(int times, int mapchapter, int mapid, std::string_view result) {
    Post("zendry_game_step3_end", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}, {"result", result}});
}

void PostStep4StartEvent(int times, int mapchapter, int mapid) {
    Post("zendry_game_step4_start", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}});
}

// Takes the same values as the other end events; only the label tells them apart.
void PostStep4EndEvent(int times, int mapchapter, int mapid, std::string_view result) {
    Post("zendry_game_step4_end", {{"times", times}, {"mapchapter", mapchapter}, {"mapid", mapid}, {"result", result}});
}

void OnClickLuckyGiftEvent(int action) {
    Post("zendry_game_luckygift", {{"action", action}});
}

void OnApprenticeManualEvent(std::string_view task) {
    Post("zendry_game_task1", {{"task", task}});
}

// The caller passes the type as the game's table numbers it and must not shift it itself: 1 is
// sent as 3, and 2 as 4. `action` goes out unchanged.
void OnTheDragonBoatFestivalEvent(int action, int action_Type) {
    Post("zendry_game_activity", {{"action", action}, {"action_type", action_Type + kActivityTypeOffset}});
}

void OnRecoverTheLossEvent(int action) {
    Post("zendry_game_coinback", {{"action", action}});
}

void OnPageActionEvent(int page, int action) {
    Post("zendry_game_page", {{"page", page}, {"action", action}});
}

// The capitals in this label, like the one in `Cylinder_level` below, are part of the names that
// are sent.
void OnVIPInfoChangeEvent(int check, int level, std::string_view task) {
    Post("zendry_game_VIP", {{"check", check}, {"level", level}, {"task", task}});
}

// The three levels are texts made by the caller, so they arrive quoted and not as numbers.
void OnGardenLevelUpEvent(std::string_view fishInfo, std::string_view treeInfo, std::string_view cylinderInfo) {
    Post("zendry_game_garden", {{"fish_level", fishInfo}, {"tree_level", treeInfo}, {"Cylinder_level", cylinderInfo}});
}

// Two currencies share one event, each with an amount spent and an amount gained. All four keys
// are sent every time, so a caller passes 0 for what did not move.
void OnEssenceFishfoodChangeEvent(int spendEssence, int rewardEssence, int spendfood, int rewardfood) {
    Post("zendry_game_garden_coin", {{"spendEssence", spendEssence},
                                     {"rewardEssence", rewardEssence},
                                     {"spendfood", spendfood},
                                     {"rewardfood", rewardfood}});
}

// All four keys are sent whatever the action is. A text view cannot be missing, so an unused one
// arrives as an empty text and not as null.
void OnGardenActionEvent(std::string_view bird, int action, std::string_view typ, std::string_view garden_task) {
    Post("zendry_game_garden_action", {{"bird", bird}, {"action", action}, {"typ", typ}, {"garden_task", garden_task}});
}

void OnTigerLibEvent(std::string_view enter) {
    Post("zendry_game_enter_fuhuting", {{"enter", enter}, {"openid", OpenId()}});
}

// Five integers in a row, so the order at the call matters and a swap still compiles. The label
// lacks the `game` part that the others have, so a filter on that prefix passes this event by.
void OnTigerLibChallenge(int exhibits, int progress, int complete, int lose, int retry) {
    Post("zendry_challenge_fuhuting", {{"exhibits", exhibits},
                                       {"progress", progress},
                                       {"complete", complete},
                                       {"lose", lose},
                                       {"retry", retry},
                                       {"openid", OpenId()}});
}

} // namespace Quorvane::ChannelHelper
