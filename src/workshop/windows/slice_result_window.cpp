/*
 * Presents the outcome of a cut and decides where the player goes next. Ready sets up the buttons
 * from the booth's current stone; the sliced stone itself arrives later by notification, and
 * ShowResult then fills in texts and stars and starts the effects. A success leads through Carve,
 * which passes the stone on to the carving window. A failure first plays its animation, may offer
 * a refund, and then unlocks the button that leads to LeaveToHall, where the stone is destroyed.
 */
#include "workshop/windows/slice_result_window.h"

#include "channel/event_tracking.h"
#include "foundation/cameras/module_ctrl.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/animation/skeleton.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_manager.h"
#include "workshop/effect_copy.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/saw/ticket_refund.h"
#include "workshop/workshop_ctrl.h"

namespace Quorvane {
namespace {

constexpr int kStarSlots = 3;
constexpr float kEffectSeconds = 2;
constexpr float kCongratulationSeconds = 2;
// A share of the table's price, applied in both directions.
constexpr float kPriceSpread = 0.1f;

/// Only shown: leaving pays nothing.
constexpr const char* kRubblePrice = "10";

} // namespace

REGISTER_COMPONENT(UI_SliceResultLogic);

void UI_SliceResult::Init() {
    FindWidget(m_ResultTitle, "m_ResultTitle");
    FindWidget(m_Gongxi, "m_ResultTitle/m_Gongxi");
    FindWidget(m_Score, "m_Score");
    FindWidget(m_JadeColor, "m_Score/m_JadeColor");
    FindWidget(m_JadeQuality, "m_Score/m_JadeQuality");
    FindWidget(m_CarveBtn, "m_CarveBtn");
    FindWidget(m_SellBtn, "m_SellBtn");
    FindWidget(m_SellPrice, "m_SellBtn/BG/m_SellPrice");
    FindWidget(m_SliceResultTrendVFX, "m_SliceResultTrendVFX");
    FindWidget(m_VFXKua, "m_VFXKua");
    FindWidget(m_SuccessDesc, "m_SuccessDesc");
    FindWidget(m_txtDesc, "m_SuccessDesc/m_txtDesc");
}

void UI_SliceResultLogic::SetInterestNotify() {
    mNotificationList = {STONE_OPEN_SLICE_RESULT, STONE_CLOSE_AD_RETURN_GOLD_WND};
}

void UI_SliceResultLogic::Ready() {
    UIHelper::AddButtonClick(m_CarveBtn, this, &UI_SliceResultLogic::Carve);
    UIHelper::AddButtonClick(m_SellBtn, this, &UI_SliceResultLogic::LeaveToHall);
    BoothManager& booth = BoothManager::Instance();
    booth.pWorkshopCtrl->SetBackdrop("T_SliceResult_BG.png");

    const std::shared_ptr<UStone> stone = booth.CurrentUStone();
    // The sliced stone has not arrived yet, so the booth is asked instead. Having no current stone
    // counts as having no core.
    const bool hasCore = stone && stone->IsHaveCore;
    m_CarveBtn->SetActive(hasCore);
    m_SellBtn->SetActive(!hasCore);
    // Stays locked until PlayFailure has shown its animation, so that the player cannot leave in
    // the middle of it.
    m_SellBtn->interactable = false;
}

void UI_SliceResultLogic::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == STONE_CLOSE_AD_RETURN_GOLD_WND) {
        // The refund window has closed, and nothing is left to do here.
        LeaveToHall();
    } else if (const auto opened = args.Args.As<Ref<SlicedStone>>()) {
        // An argument of another type gives an empty reference and is ignored, so ShowResult can
        // rely on having a stone.
        slicedStone = opened;
        ShowResult();
    }
}

void UI_SliceResultLogic::ShowResult() {
    const std::shared_ptr<UStone> stone = slicedStone->Stone();
    const bool success = slicedStone->SliceSuccess;
    if (!stone->IsHaveCore)
        m_CarveBtn->SetActive(false);
    // The colour and quality texts are children of m_Score, and the description is a child of
    // m_SuccessDesc, so hiding these two hides all the texts about the jade.
    UIHelper::SetActive(success, m_Score, m_SuccessDesc);
    if (success)
        DescribeJade(GetRow<PStoneCore>(stone->CoreId));
    else
        m_SellPrice->SetText(kRubblePrice);
    m_CarveBtn->interactable = success;
    // FindRow is used because a stone may have no core row, in which case the stars stay as they
    // are. A failed cut with a core row gets 0, which empties them all.
    if (const PStoneCore* core = FindRow<PStoneCore>(stone->CoreId))
        ShowStars(success ? core->score : 0);

    StartRoutine(PlayResultEffect());
    BeginnerGuideProxy& guide = BeginnerGuideProxy::Instance();
    guide.CheckGuide(GuideStep::D_SliceFinish, {slicedStone, m_CarveBtn});
    guide.CheckGuide(GuideStep::D_SLICE_FIRST_CARCK, {stone});
}

void UI_SliceResultLogic::DescribeJade(const PStoneCore& core) {
    m_JadeColor->SetText(LocaleManager::GetTableTranslateString(core, "color"));
    m_JadeQuality->SetText(LocaleManager::GetTableTranslateString(core, "quality"));
    // Drawn anew on each call, and only for display here: a table price of 1000 reads as something
    // between 900 and 1100.
    const float price = static_cast<float>(core.sell_price) * (1 + Random::Range(-1.0f, 1.0f) * kPriceSpread);
    m_SellPrice->SetText(Util::ToReadableNumber(price));
    m_txtDesc->SetText(LocaleManager::GetTableTranslateString(core, "color_desc"));
}

void UI_SliceResultLogic::ShowStars(int fullCount) {
    // Stars are numbered from 1, as in the node names. A count of 2 fills Star_1 and Star_2 and
    // empties Star_3; a count above kStarSlots simply fills all of them.
    for (int number = 1; number <= kStarSlots; ++number) {
        const Ref<Node> star = m_ResultTitle->Find(fmt::format("Star/Star_{}", number));
        // The first child is switched on and off below, so a star without one is left out.
        if (!star || star->ChildCount() == 0)
            continue;
        const bool full = number <= fullCount;
        BundleManager::Instance().SetAssetBundleSprite(star->GetComponent<Image>(), Const::SPRITE_ATLAS_SLICE_STONE,
                                                       full ? "Star-Full" : "Star-Empty");
        if (full)
            PostSound("Play_XingXingLiang");
        star->Child(0)->SetActive(full);
    }
}

Routine UI_SliceResultLogic::PlayResultEffect() {
    co_await NextFrame();
    m_Gongxi->SetActive(true);
    switch (slicedStone->SliceResult) {
    case ESliceResult::RISE_UP:
    case ESliceResult::RISE:
        PlayCopyOf(gainEffect, kEffectSeconds);
        PostSound("Play_BGM_QieZhang");
        PostSound("Play_YuYin_QieZhang");
        break;
    case ESliceResult::LOSS_LESS:
    case ESliceResult::LOSS:
        PlayCopyOf(parEffect, kEffectSeconds);
        PostSound("Play_BGM_QiePing");
        PostSound("Play_YuYin_QiePing");
        break;
    case ESliceResult::FAILED:
        // Waited for, so that the closing steps below come after the whole failure sequence. It
        // hides m_Gongxi itself, and hiding it again at the end does no harm.
        co_await PlayFailure();
        break;
    }
    co_await Seconds(kCongratulationSeconds);
    m_Gongxi->SetActive(false);
}

Routine UI_SliceResultLogic::PlayFailure() {
    UIHelper::SetLayer(PlayCopyOf(m_VFXKua, kEffectSeconds), Const::LAYER_UI);
    PostSound("Play_BGM_QieKua");
    PostSound("Play_YuYin_QieKua");
    m_Gongxi->SetActive(false);

    m_SliceResultTrendVFX->SetActive(true);
    m_SliceResultTrendVFX->Play(0, "Kui", Skeleton::Once);
    // The wait takes its length from the animation, so a longer "Kui" needs no change here.
    co_await Seconds(m_SliceResultTrendVFX->Duration("Kui"));
    m_SliceResultTrendVFX->SetActive(false);

    if (TicketRefund::IsOffered(*slicedStone->Stone())) {
        // The window has to be open before the notification is sent, since it receives the stone
        // through it. Its closing comes back to HandleNotification.
        UIManager::Instance().OpenWndBy(Wnd::AdReturnGold);
        SendNotification(STONE_OPEN_AD_RETURN_GOLD_WND, slicedStone);
    }
    m_SellBtn->interactable = true;
}

void UI_SliceResultLogic::Carve() {
    BoothManager& booth = BoothManager::Instance();
    booth.IsHelpStone = false;
    UIManager::Instance().OpenWndBy(Wnd::Carve);
    // The carving window takes over the stone, which is why it is not destroyed here as it is in
    // LeaveToHall.
    SendNotification(STONE_BEGIN_CARVE, slicedStone);
    EventTracking::PostStep3StartEvent(0, booth.MapChapter(), booth.iJadeId);
    CloseSelf();
}

void UI_SliceResultLogic::LeaveToHall() {
    // Empty if the window is left before a stone has been handed to it.
    if (slicedStone) {
        slicedStone->Hide();
        slicedStone->GetNode().Destroy();
    }
    CloseSelf();
    SendNotification(MODULE_HIDE, ModuleType::Workshop);
    UIManager::Instance().OpenWndBy(Wnd::Exhibition);
    BoothManager::Instance().IsHelpStone = false;
    SendNotification(BOOTH_CLOSE);
}

} // namespace Quorvane
