/*
 * Shows one gift and sends back how it was claimed. The notification fills in the icon and count
 * and stores the asking node; both buttons end in Answer, with 1 directly or 2 through the ad.
 */
#include "rewards/dialogs/double_gift_window.h"

#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kIconSide = 180;
constexpr size_t kItemIdField = 0;
constexpr size_t kCountField = 1;

} // namespace

REGISTER_COMPONENT(UI_DoubleGiftLogic);

void UI_DoubleGiftLogic::Init() {
    FindWidget(m_LingQuBtn, "m_LingQuBtn");
    FindWidget(m_AdvBtn, "m_AdvBtn");
    FindWidget(m_Img, "m_Item/m_Img");
    FindWidget(m_countText, "m_Item/m_countText");
}

void UI_DoubleGiftLogic::Ready() {
    UIHelper::AddButtonClick(m_LingQuBtn, this, &UI_DoubleGiftLogic::ClaimSingly);
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_DoubleGiftLogic::OnAdClick);
}

// A first argument that is not a vector of texts is ignored, and the window stays as it was. The
// item's id selects the table row whose icon is shown.
void UI_DoubleGiftLogic::HandleNotification(const NotifyArgs& args) {
    const auto fields = args.Args[0].As<std::vector<std::string>>();
    if (!fields)
        return;
    const PItem& item = GetRow<PItem>(ParseInt(fields->at(kItemIdField)));
    BundleManager::Instance().SetAssetBundleSprite(m_Img, Const::SPRITE_ATLAS_EXHIBITION, item.icon);
    Util::ScaleIcon(m_Img, kIconSide, kIconSide);
    m_countText->SetText("×" + fields->at(kCountField));
    Self = args.Args[1].As<Ref<Node>>();
}

void UI_DoubleGiftLogic::OnAdClick() {
    PlayAdAndReport(AdPlacement::GiftDouble, GrantOn::Close, Bind(this, &UI_DoubleGiftLogic::ClaimDoubled));
}

// Both ways of claiming can be set off in one showing, for example a plain claim while the ad's
// callback is still to come. The flag lets the first through and drops the rest.
void UI_DoubleGiftLogic::Answer(int multiplier) {
    if (std::exchange(answered, true))
        return;
    SendNotification(GIFT_DOUBLE_STATE, ArgList{multiplier, Self});
    CloseSelf();
}

} // namespace Quorvane
