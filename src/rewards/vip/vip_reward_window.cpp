/*
 * Waits for VIP_SYSTEM_REWARD, shows the badge and number of the player's current VIP level, and
 * closes itself after a short wait.
 */
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_base.h"
#include "platform/core/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// Shows, for a few seconds after a claim, the badge of the level that the player has moved on to.
class UI_VipRewardLogic final : public UIBase {
    static constexpr float kShownSeconds = 3;

    void SetInterestNotify() override { mNotificationList = {VIP_SYSTEM_REWARD}; }

    void Init() override {
        FindWidget(m_levelicon, "m_levelicon");
        FindWidget(m_leveltext, "m_levelicon/m_leveltext");
    }

    void HandleNotification(const NotifyArgs&) override {
        // The level is read from the book and not from the notification, so the claim must have
        // advanced the book before the notification is sent. After a claim of the highest level
        // the number stays the same.
        const int level = Player().NewVipSystemBook.CurrentLevel;
        BundleManager::Instance().SetAssetBundleSprite(m_levelicon, Const::SPRITE_ATLAS_EXHIBITION,
                                                       GetRow<PVIPSystem>(level).icon);
        m_leveltext->SetText(ToText(level));
        StartRoutine(CloseWaitForSeconds());
    }

    Routine CloseWaitForSeconds() {
        // Only this routine is suspended during the wait.
        co_await Seconds(kShownSeconds);
        CloseSelf();
    }

    Ref<Image> m_levelicon;
    Ref<Text> m_leveltext;
};
REGISTER_COMPONENT(UI_VipRewardLogic);

} // namespace Quorvane
