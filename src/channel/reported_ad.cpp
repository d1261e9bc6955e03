/*
 * Builds one payment action for a video and passes it on either as the reward callback or inside
 * the close callback, so the payout is the same at either moment.
 */
#include "channel/reported_ad.h"

#include "channel/platform_sdk_manager.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {

void PlayAdAndReport(AdPlacement placement, GrantOn moment, Action grant, CountsFor countsFor) {
    const Action pay = [grant = std::move(grant), countsFor] {
        QuestManager::Instance().Validate(Quest::Condition::Advertising, 1, 0);
        // An unset grant is allowed; the video still counts towards quests and, if asked, VIP.
        CallIfSet(grant);
        if (countsFor == CountsFor::QuestsAndVip)
            VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::Advertisement, 1);
    };
    if (moment == GrantOn::Reward) {
        PlatformSDKManager::Instance().PlayAd(placement, pay, nullptr);
        return;
    }
    PlatformSDKManager::Instance().PlayAd(placement, nullptr, [pay](bool rewarded) {
        if (rewarded)
            pay();
    });
}

} // namespace Quorvane
