#pragma once

#include <string_view>

#include "channel/ad_placement.h"

namespace Quorvane {

/// What the player does, as the publisher's analytics events. One raised before the SDK is initialised is dropped.
namespace ChannelHelper {

/// A button that offers a video has been shown.
void OnAdButtonEvent(AdPlacement placement);

// Progress in the hall
void OnEnterEvent();
void OnGuideEvent(int guideId, std::string_view guideName);
void OnGoldEvent(int comsume, int receive);
void OnExhibitionEvent(std::string_view type, std::string_view name);
void OnUnlockEvent(std::string_view unlocktype, std::string_view unlockid, std::string_view unlockname, int spendcoin);
void OnLevelupEvent(int oldLevel, int newLevel);
void OnDigshopLevelupEvent(int oldLevel, int newLevel);
void PostSceneMapEvent(int sceneid, std::string_view goal, std::string_view leftgoal);
void PostBuffLevelupEvent(std::string_view scenetype, int sceneid, std::string_view uptype, int bef, int af);
void PostOtherLevelupEvent(std::string_view scenetype, std::string_view othertype, int otherid,
                           std::string_view othername, int bef, int af, int befscenepoint, int afscenepoint,
                           std::string_view reason);

// A stone's road: the booth, then inspecting (1), the gap saw (2), carving (3) and polishing (4)
void PostBattleMapEvent(int mapchapter, int mapid, int passed);
void PostBattleChooseEvent(std::string_view battletype, int mapchapter, int mapid);
void PostStep1StartEvent(int times, int mapchapter, int mapid, std::string_view sawpower);
void PostStep1EndEvent(int times, int mapchapter, int mapid, std::string_view result);
void PostStep2StartEvent(int times, int mapchapter, int mapid);
void PostStep2EndEvent(int times, int mapchapter, int mapid, std::string_view result);
void PostStep3StartEvent(int times, int mapchapter, int mapid);
void PostStep3EndEvent(int times, int mapchapter, int mapid, std::string_view result);
void PostStep4StartEvent(int times, int mapchapter, int mapid);
void PostStep4EndEvent(int times, int mapchapter, int mapid, std::string_view result);

// Rewards and activities
void OnClickLuckyGiftEvent(int action);
void OnApprenticeManualEvent(std::string_view task);
void OnTheDragonBoatFestivalEvent(int action, int action_Type);
void OnRecoverTheLossEvent(int action);
void OnPageActionEvent(int page, int action);
void OnVIPInfoChangeEvent(int check, int level, std::string_view task);

// The garden and the tiger hall
void OnGardenLevelUpEvent(std::string_view fishInfo, std::string_view treeInfo, std::string_view cylinderInfo);
void OnEssenceFishfoodChangeEvent(int spendEssence, int rewardEssence, int spendfood, int rewardfood);
void OnGardenActionEvent(std::string_view bird, int action, std::string_view typ, std::string_view garden_task);
void OnTigerLibEvent(std::string_view enter);
void OnTigerLibChallenge(int exhibits, int progress, int complete, int lose, int retry);

} // namespace ChannelHelper

/// The name under which the game reports, whichever publisher listens.
namespace EventTracking = ChannelHelper;

} // namespace Quorvane
