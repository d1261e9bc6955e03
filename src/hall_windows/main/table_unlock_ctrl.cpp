/*
 * Sells one hall table through the lock and price that float over it. Init ties the widget to its
 * table, notifications then redraw the state, and LateUpdate keeps the widget pinned in place. A
 * tap or the guide goes through OnUnLockTableClick and the video through BuyAfterVideo, and both
 * end in Buy. Neither closes the widget: that happens when ROOM_UNLOCK_TABLE arrives with this
 * table's row.
 */
#include "hall_windows/main/table_unlock_ctrl.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "hall/exhibition_proxy.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "hall_windows/price_look.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr Vec3 kAnchorOnTable{0, -0.8f, 0};

// Needs the room to be there and the inner table still to be null.
bool IsForSale(const ExhibitionTableCtrl& table) {
    return table.room && !table.table;
}

bool Buy(const PExhibitionTable* row, bool adv) {
    const bool bought = ExhibitionProxy::Instance().UnlockTable(row, adv);
    if (bought)
        PostSound("Play_JieSuoZhanTai");
    return bought;
}

/// Goes by the row and the save alone: the video may end after the hall and its tables have gone.
void BuyAfterVideo(const PExhibitionTable* row) {
    // The table may have been bought at full price while the video ran, and going on would also
    // take the remaining gold below.
    if (Hall().GetTableByProtoId(row->id))
        return;
    // The video stands in for the missing part, so all the gold then held is taken: at a price of
    // 1000 with 850 in hand, the 850 go. For another currency nothing more is taken here.
    if (Buy(row, /*adv=*/true) && row->unlock_cost_type == Const::REWARD_ITEM_GOLD)
        ExhibitionProxy::Instance().AdvAddCoin(-Hall().Gold);
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitionTableUnlockCtrl);

void UI_ExhibitionTableUnlockCtrl::OnCreate() {
    const Node& node = GetNode();
    btn = GetComponent<Button>();
    unlockImage = node.Find<Image>("Unlock");
    arrowImage = node.Find<Image>("Arrow");
    coinText = node.Find<Text>("CoinBg/Text");
    m_BuyAdvBut = node.Find<Button>("CoinBg/m_BuyAdvBut");
    currencyImage = node.Find<Image>("CoinBg/Image");

    UIHelper::AddButtonClick(btn, this, &UI_ExhibitionTableUnlockCtrl::OnUnLockTableClick);
    UIHelper::AddButtonClick(m_BuyAdvBut, this, &UI_ExhibitionTableUnlockCtrl::OnAdvButClick);
    ExNotify::Instance().RegisterNotify({ROOM_UNLOCK_ROOM, ROOM_UNLOCK_TABLE, GOLD_CHANGED, GUIDE_CLICK_LOCKED_TABLE},
                                        &UI_ExhibitionTableUnlockCtrl::HandleNotification, this);
}

void UI_ExhibitionTableUnlockCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

// The table must not be null, since its row is read at once, and OnCreate must already have found
// the widgets that are filled in.
void UI_ExhibitionTableUnlockCtrl::Init(Ref<ExhibitionTableCtrl> table) {
    tableCtrl = table;
    UpdateUnlockState();
}

void UI_ExhibitionTableUnlockCtrl::LateUpdate() {
    if (tableCtrl)
        PinOverHall(GetNode(), tableCtrl->GetNode().ToWorld(kAnchorOnTable));
}

void UI_ExhibitionTableUnlockCtrl::HandleNotification(const NotifyArgs& args) {
    if (!tableCtrl)
        return;
    const int id = tableCtrl->pTable->id;
    switch (args.NotifyID) {
    case ROOM_UNLOCK_TABLE:
        if (const auto* row = args.Args.As<const PExhibitionTable*>(); row && row->id == id) {
            // The effect goes to the parent, as this node is destroyed right after.
            VFXTools::Play0001(GetNode().Parent(), GetNode().Position());
            CloseWnd();
        }
        break;
    case GUIDE_CLICK_LOCKED_TABLE:
        // A payload that holds no int matches no id.
        if (args.Args.As<int>() == id)
            OnUnLockTableClick();
        break;
    default:
        UpdateUnlockState();
    }
}

void UI_ExhibitionTableUnlockCtrl::UpdateUnlockState() {
    const PExhibitionTable& row = *tableCtrl->pTable;
    const int held = ExhibitionProxy::Instance().GetCurrencyCount(row.unlock_cost_type);
    const bool roomIsOpen = tableCtrl->room != nullptr;
    // While the room is closed the table counts as unaffordable whatever is held, so the arrow
    // stays hidden and the lock shows its Off sprite.
    const bool affordable = roomIsOpen && held >= row.unlock_cost_count;

    coinText->SetText(ToText(row.unlock_cost_count));
    ColorPrice(*coinText, affordable);
    coinText->GetNode().Parent()->SetActive(roomIsOpen);
    ExhibitionProxy::Instance().CurrencyIcon(row.unlock_cost_type, *currencyImage);
    arrowImage->SetActive(affordable);
    BundleManager::Instance().SetAssetBundleSprite(unlockImage, Const::SPRITE_ATLAS_EXHIBITION,
                                                   Format("Suo_{0}", affordable ? "On" : "Off"));
    // Just one of the two images takes taps: the widget's own when the price can be paid, the
    // lock's when it cannot.
    GetComponent<Image>()->takesTaps = affordable;
    unlockImage->takesTaps = !affordable;

    // At a price of 1000 and a rate of 80 the threshold is 800: holding 850 brings up the video
    // button, 799 does not, and 1000 allows a plain purchase instead.
    const bool offersVideo = !affordable && held >= AdThreshold(row.unlock_cost_count, row.adv_show_rate);
    m_BuyAdvBut->SetActive(offersVideo);
    if (offersVideo)
        EventTracking::OnAdButtonEvent(AdPlacement::ZhanTaiJieSuo);
}

void UI_ExhibitionTableUnlockCtrl::OnUnLockTableClick() {
    // Buy comes last in the chain, so it is tried only for a table on sale. A success returns here
    // too, and only a failed purchase goes on to the tip and the sound.
    if (!tableCtrl || !IsForSale(*tableCtrl) || Buy(tableCtrl->pTable, /*adv=*/false))
        return;
    if (m_BuyAdvBut->GetNode().IsActive())
        UIHelper::ShowTips("cs_showtips_17");
    PostSound("Play_JieSuoShiBai");
}

void UI_ExhibitionTableUnlockCtrl::OnAdvButClick() {
    if (!tableCtrl)
        return;
    Log::Info("播放广告");
    // The callback captures the row and not this widget, which may be destroyed before the video
    // ends.
    PlayAdAndReport(AdPlacement::ZhanTaiJieSuo, GrantOn::Reward, [row = tableCtrl->pTable] { BuyAfterVideo(row); });
}

void UI_ExhibitionTableUnlockCtrl::CloseWnd() {
    // With the reference cleared, a late frame, notification or click finds no table and does
    // nothing.
    tableCtrl = nullptr;
    SetActive(false);
    GetNode().Destroy();
}

} // namespace Quorvane
