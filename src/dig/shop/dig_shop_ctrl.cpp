/*
 * Keeps the shop's scene in step with its saved record, sends in visitors and turns chips brought
 * from a dig into experience. Notifications drive the unlocking, the refresh after a level-up and
 * the arrival of chips, while the frame update handles visitors alone. The refresh shows the hired
 * staff and works out the visitor limit and interval that the frame update uses. An arriving chip
 * flies from its box to the hall's shop label and is credited on landing.
 */
#include "dig/shop/dig_shop_ctrl.h"

#include <algorithm>

#include "dig/board/chip.h"
#include "dig/board/dig_chip_proxy.h"
#include "dig/shop/dig_shop_proxy.h"
#include "dig/shop/shop_casher_ctrl.h"
#include "dig/shop/shop_label.h"
#include "dig/shop/shop_visitor_ctrl.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/arrow.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_ctrl.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr int kCashiers = 3;
constexpr int kWorkerAtWork = 1;
constexpr int kSlowestTenths = 6;
constexpr int kFastestTenths = 11;
constexpr float kSettleSeconds = 1;
constexpr float kSecondsBetweenChips = 0.5f;
constexpr float kChipFlightSeconds = 1;

// The animator receives these as 0, 1 and 2, so their order matters.
enum class Door { Closed, Opening, Open };

void SetDoor(const Node& shop, Door state) {
    shop.Find<Animator>("glassdoor")->SetInt("State", static_cast<int>(state));
}

/// Nothing once the player has left the hall again.
Ref<Node> FindChipHitSlot() {
    const Ref<Node> hallWindow = UIManager::Instance().FindWnd(Wnd::Exhibition);
    const auto label = hallWindow ? hallWindow->FindInChildren<UI_DigShopHeaderCtrl>() : nullptr;
    return label ? label->ChipHitSlot : nullptr;
}

void CreditChip(Ref<Node> chip, bool doubled) {
    PostSound("Play_ShangDianShengJingYan");
    // Leaving its parent empties the chip's box at once, so a later arrival won't find the same
    // chip there again.
    chip->SetParent(nullptr, Keep::World);
    chip->SetActive(false);
    chip->Destroy();
    DigChipProxy::Instance().AddShopExp(ChipExp(IsBigChip(*chip)) * (doubled ? 2 : 1));
    // The slot is looked up anew at landing, as the player may have left the hall during the
    // flight. The experience is credited either way; only the effect is dropped.
    if (const Ref<Node> slot = FindChipHitSlot())
        VFXTools::Play0004(slot);
}

} // namespace

REGISTER_COMPONENT(DigShopCtrl);

void DigShopCtrl::OnCreate() {
    visitSeats = GetNode().Find("VisitSeat")->FindAllInChildren<Arrow>(Inactive::Include);
    for (int id = 1; id <= kCashiers; ++id)
        AwardGoldTransDict[id] = GetNode().Find(Format("AwardGoldTrans_{0}", id));
    ExNotify::Instance().RegisterNotify(
        {EXHIBITION_LEVEL_UP, DIG_SHOP_LEVEL_UP, DIG_SHOP_UNLOCKED, ENTER_EXHIBITION_SHOP},
        &DigShopCtrl::HandleNotification, this);
}

void DigShopCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void DigShopCtrl::Init() {
    UpdateShop();
    const bool isOpen = Hall().DigShop.IsUnlocked();
    GetNode().Find("zhezhao2")->SetActive(!isOpen);
    // On loading, the door goes straight to its final state. The opening movement and its sound
    // belong to the moment of unlocking.
    SetDoor(GetNode(), isOpen ? Door::Open : Door::Closed);
}

void DigShopCtrl::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case EXHIBITION_LEVEL_UP:
        return CheckUnlock();
    case DIG_SHOP_UNLOCKED:
        return OpenGlassDoor();
    case DIG_SHOP_LEVEL_UP:
        UpdateShop();
        PostSound("Play_ShangDianShengJingYan");
        return;
    default:
        // What remains is the return from a dig, which carries a flag for doubling the experience.
        // Without a flag of that type nothing flies.
        if (const std::optional<bool> adv = args.Args.As<bool>())
            StartRoutine(EnterFromDigChip(*adv));
    }
}

void DigShopCtrl::CheckUnlock() {
    // This runs at each level-up of the hall, so a shop that is already unlocked must be passed
    // over.
    if (!Hall().DigShop.IsUnlocked() && Hall().Level >= ConfigInt(Const::KEY_DIG_SHOP_UNLOCK_REQUIRE_LEVEL))
        DigShopProxy::Instance().Unlock();
}

void DigShopCtrl::UpdateShop() {
    const UDigShop& shop = Hall().DigShop;
    for (const int id : shop.WorkerList)
        ShowWorker(id);
    for (const int id : shop.CasherList)
        ShowCasher(id);
    GetNode().Find("SleepZZZ")->SetActive(!shop.IsUnlocked());

    // The limit is counted afresh from all the cashiers, so repeated refreshes don't add up:
    // cashiers with 3 and 4 seats give 7 each time.
    maxVisitor = 0;
    for (const Ref<ShopCasherCtrl>& casher : shopCashers)
        maxVisitor += casher->SeatList.size();
    // Level 0 has no interval to look up, so the previous one stays.
    if (shop.Level > 0)
        newVisitorSpeed = GetRow<PDigShop>(shop.Level).new_visitor_speed;
}

void DigShopCtrl::ShowWorker(int id) {
    const Ref<Animator> worker = GetNode().Find<Animator>(Format("01_Worker_Normal_04_{0}", id));
    worker->SetActive(true);
    worker->SetInt("State", kWorkerAtWork);
    GetNode().Find(Format("gongzuotai_{0}", id))->SetActive(true);
}

void DigShopCtrl::ShowCasher(int id) {
    const Ref<ShopCasherCtrl> casher = GetNode().Find<ShopCasherCtrl>(Format("DY_Gei_{0}", id));
    casher->SetActive(true);
    // Each refresh passes through here for the whole staff. Without this check a cashier would be
    // set up again and its seats counted twice.
    if (std::ranges::count(shopCashers, casher) > 0)
        return;
    casher->Init();
    shopCashers.push_back(casher);
}

void DigShopCtrl::OpenGlassDoor() {
    GetNode().Find("zhezhao2")->SetActive(false);
    SetDoor(GetNode(), Door::Opening);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_SHOP_UNLOCK);
    PostSound("Play_ShangDianKaiMen");
}

Ref<ShopCasherCtrl> DigShopCtrl::GetRandomCasher() const {
    return Random::Pick(shopCashers);
}

void DigShopCtrl::Update() {
    if (shopCashers.empty() || VisitQueue.size() > maxVisitor || Time::UnscaledElapsed() <= lastNewVisitorTime)
        return;
    // The field holds the time after which the next visitor may come, not that of the last one: at
    // 100 seconds with an interval of 8 it becomes 108. Unscaled time keeps visitors coming at the
    // same pace when the game's time is slowed.
    lastNewVisitorTime = Time::UnscaledElapsed() + newVisitorSpeed;
    NewVisitor();
}

void DigShopCtrl::NewVisitor() {
    const Ref<Node> figure = NewGuestFigure(ExhibitionCtrl::Instance().RandomStreetPoint(0)->Position());
    figure->SetName("DigShop-" + figure->Name());
    // Whole tenths from 6 to 11 are drawn, the added 1 making the upper end reachable, so a
    // visitor gets a value from 0.6 to 1.1.
    figure->AddComponent<ShopVisitorCtrl>()->Init(float(Random::Range(kSlowestTenths, kFastestTenths + 1)) / 10);
}

Routine DigShopCtrl::EnterFromDigChip(bool adv) {
    co_await Seconds(kSettleSeconds);
    const Ref<Node> slot = FindChipHitSlot();
    // If the hall's window or its label isn't there, the chips fly to the shop's own position
    // instead, so they still land and are credited.
    const Vec3 target = slot ? HallPointBehind(*slot) : GetNode().Position();

    float delay = 0;
    for (const Ref<Node>& box : GetNode().Find("ChipBox")->Children()) {
        const Ref<Node> chip = box->Child(0);
        if (!chip)
            continue;
        co_await Seconds(kSecondsBetweenChips);
        PostSound("Play_ShangDianFeiShiTou");
        // The wait grows by a full flight for each chip although the flights overlap, so it
        // outlasts them. Three chips start at 0.5, 1 and 1.5 seconds and the last lands at 2.5;
        // the wait of 3 begins at 1.5 and ends at 4.5.
        delay += kChipFlightSeconds;
        Tween::Move(chip, target, kChipFlightSeconds).SetEase(Ease::Linear).OnComplete([chip, adv] {
            CreditChip(chip, adv);
        });
    }
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_SHOP_BACK_1);
    co_await Seconds(delay);
    // The level-up step comes after the flights so that it is checked against the experience the
    // chips have brought. With no chips the added wait is zero.
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_SHOP_LEVEL_UP_TIP);
}

} // namespace Quorvane
