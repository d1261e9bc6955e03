/*
 * Drives the label over one tree: the saved tree record decides which look is shown, and
 * notifications tell when to look again. Init binds the label to a tree kind and its scene node;
 * until then HandleNotification returns at once. After that UpdateState picks the look, Update
 * refreshes the countdown and LateUpdate keeps the label over the tree. For an idle tree it also
 * sends VILLA_TREE_UPEFFECT, which VillaLibCtrl passes on to the tree's slot.
 */
#include "garden/trees/tree_label.h"

#include "channel/event_tracking.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/trees/tree_rows.h"
#include "garden/villa_lib_ctrl.h"
#include "garden/villa_lib_proxy.h"
#include "garden/windows/garden_pin.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"
#include "platform/animation/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr double kFirstEffectDelay = 1;
constexpr double kRemovalDelay = 0.1;

} // namespace

REGISTER_COMPONENT(UI_VillaItemCtrl);

void UI_VillaItemCtrl::OnCreate() {
    const Ref<Node> self(GetNode());
    m_lock = UIHelper::Get<Button>(self, "m_lock");
    m_starText = UIHelper::Get<Text>(self, "m_lock/StarBg/m_starText");
    m_plus = UIHelper::Get<Button>(self, "m_plus");
    // The badge is a child of the plus, so it can only be seen while the plus is shown;
    // UpdateRedpoint need not ask whether the tree is already planted.
    m_Redpoint = UIHelper::Get<Image>(self, "m_plus/m_Redpoint");
    m_growing = UIHelper::GetObject(self, "m_growing");
    m_growingText = UIHelper::Get<Text>(self, "m_growing/m_growingText");
    m_UpText = UIHelper::GetObject(self, "m_UpText");
    UIHelper::AddButtonClick(m_lock, this, &UI_VillaItemCtrl::OnOpenDetail);
    UIHelper::AddButtonClick(m_plus, this, &UI_VillaItemCtrl::OnOpenDetail);
    ExNotify::Instance().RegisterNotify(
        {VILLA_TREE_CHANGED, VILLA_TREE_GROWING_BUTTON, GOLD_CHANGED, DIAMOND_CHANGED, VILLA_ESSENCE_CHANGED},
        &UI_VillaItemCtrl::HandleNotification, this);
}

void UI_VillaItemCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_VillaItemCtrl::Init(const PVillaFairyTree& row) {
    // Only the address is kept, so the row must outlive the label.
    pVillaTree = &row;
    slot2DUI = VillaLibCtrl::Instance().GetNode().Find("Slot_" + std::to_string(row.id));
    m_starText->SetText(std::to_string(row.condition));
    // Only this first look delays the effect; refreshes after a notification pass 0.
    UpdateState(kFirstEffectDelay);
}

void UI_VillaItemCtrl::HandleNotification(const NotifyArgs& args) {
    // Registration happens in OnCreate, so a notification can arrive before Init has set the kind.
    if (!pVillaTree)
        return;
    if (args.NotifyID == VILLA_TREE_CHANGED || args.NotifyID == VILLA_TREE_GROWING_BUTTON) {
        const PVillaFairyTree* row = args.Args.As<const PVillaFairyTree*>();
        if (row && row->id == pVillaTree->id)
            UpdateState(0);
    } else {
        UpdateRedpoint();
    }
}

void UI_VillaItemCtrl::UpdateState(double delay) {
    tree = TreeOf(pVillaTree->id);
    // Everything is hidden first, so each branch below only has to show its own part.
    UIHelper::SetActive(false, m_plus, m_lock, m_UpText, m_growing);
    if (!tree) {
        const bool buyable = Hall().GetStars() >= pVillaTree->condition;
        m_plus->GetNode().SetActive(buyable);
        m_lock->GetNode().SetActive(!buyable);
        return;
    }
    switch (tree->Status) {
    case UVillaTree::kIdle:
        m_UpText->SetActive(true);
        // Each refresh of an idle tree asks again; the slot's `playEffect` drops the repeats.
        StartRoutine(SendUpEffect(delay));
        if (const Ref<Skeleton> arrow = m_UpText->Find<Skeleton>("JianTou")) {
            arrow->GetNode().SetActive(true);
            arrow->Reset();
            arrow->Play(0, 0, Skeleton::Looping);
        }
        break;
    case UVillaTree::kGrowing:
        m_growing->SetActive(true);
        break;
    case UVillaTree::kFullGrown:
        StartRoutine(RemoveSelf());
        break;
    default:
        break;
    }
}

Routine UI_VillaItemCtrl::SendUpEffect(double delay) {
    co_await Seconds(delay);
    SendNotification(VILLA_TREE_UPEFFECT, pVillaTree);
}

Routine UI_VillaItemCtrl::RemoveSelf() {
    co_await Seconds(kRemovalDelay);
    // Without the node, LateUpdate stops moving the label.
    slot2DUI = nullptr;
    DestroyComponent();
}

void UI_VillaItemCtrl::UpdateRedpoint() {
    const PVillaFairyTreeLevel* purchase = LevelRowOf(pVillaTree->id, 1);
    if (!purchase)
        return;
    // With a price of 500 gold and a condition of 10 stars, 500 gold and 9 stars leave the badge
    // hidden; both must be met.
    m_Redpoint->GetNode().SetActive(VillaLibProxy::Instance().CurrencyCount(purchase->currency_type) >=
                                        purchase->upgrade_price &&
                                    Hall().GetStars() >= pVillaTree->condition);
}

void UI_VillaItemCtrl::Update() {
    // The end time is read from the shared record every frame, so a speed-up shows here without a
    // notification.
    if (tree && tree->Status == UVillaTree::kGrowing)
        m_growingText->SetText(VillaLibProxy::Instance().GetRemainTimeStr(SecondsUntil(tree->GrowthEndTime)));
}

void UI_VillaItemCtrl::LateUpdate() {
    if (slot2DUI)
        PinOverGarden(GetNode(), slot2DUI->Position());
}

void UI_VillaItemCtrl::OnOpenDetail() {
    // A locked tree and a buyable one open the same window; the notification after it carries the
    // kind.
    UIManager::Instance().OpenWndBy(Wnd::VillaDetail);
    SendNotification(VILLA_OPEN_DETAIL, pVillaTree);
    EventTracking::OnGardenActionEvent("0", 0, pVillaTree->name, "0");
}

} // namespace Quorvane
