/*
 * Runs a timed bid for the booth's stone. MakeOffer shows the panel, writes the price, brings in
 * one buyer at random and then waits frame by frame. Either button or the deadline ends the bid by
 * setting `answer_`, which the waiting routine polls. The price is worked out from the booth's
 * ticket each time it is needed, so the label and the payment agree while the ticket stays the
 * same.
 */
#include "stone/windows/rich_buyer.h"

#include <array>

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/jade_price.h"
#include "platform/animation/skeleton.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/quests/quest_manager.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {
namespace {

/// One for each of the three buyers.
constexpr std::array kVoices = {"Play_YuYin_DB_THSH", "Play_YuYin_SX_THSH", "Play_YuYin_SC_THSH"};

constexpr float kCoinShowerSeconds = 2;

int Ticket() {
    return BoothManager::Instance().pBooth->require_gold;
}

// The size of the coin shower is picked from this exact value; only the label and the payment use
// the rounded one.
float UnroundedOffer(int ticket) {
    return static_cast<float>(ticket) * Const::SELL_PRICE_RATIO;
}

void ShowerCoins(Action then) {
    const std::string size = Util::GetSaleAnimType(UnroundedOffer(Ticket()));
    if (size == "a")
        PostSound("Play_QieKuaJinBi");
    else
        PostSound(size == "b" ? "Play_QiePingJinBi" : "Play_HuoDeJinBi");

    const std::string folder = Format("{0}/SliceGold", Const::SINGLE_UI_SKELETAL_PATH);
    const Ref<Node> coins = BundleManager::Instance().InstantiateFrom(folder, Format("Gold_{0}_qiege", size));
    UIHelper::PlayVFX(coins, kCoinShowerSeconds, std::move(then));
}

} // namespace

REGISTER_COMPONENT(RichBuyer);

int RichBuyer::OfferFor(int ticket) {
    return RoundToInt(UnroundedOffer(ticket));
}

void RichBuyer::OnCreate() {
    UIHelper::AddButtonClick(GetNode().Find<Button>("m_SellAnimBtn"), this, &RichBuyer::Accept);
    UIHelper::AddButtonClick(GetNode().Find<Button>("m_SellClose"), this, &RichBuyer::Refuse);
}

Routine RichBuyer::MakeOffer(Action afterSale) {
    afterSale_ = std::move(afterSale);
    // Clears the answer to an earlier bid, which would otherwise end the wait below before its
    // first frame.
    answer_ = Answer::None;
    PostSound("Play_TuHaoChuChang");
    SetActive(true);
    GetNode().Find<Text>("m_SellAnimBtn/Price/m_SellPrice")->SetText(std::to_string(OfferFor(Ticket())));
    BringBuyer();

    // StartCountdown both starts the animation and returns its length, so a 10 second clip started
    // at 50 gives a deadline of 60.
    const double deadline = Time::Elapsed() + StartCountdown();
    while (answer_ == Answer::None && Time::Elapsed() < deadline)
        co_await NextFrame();
    // After a button press the panel is already closed; ending again here would turn a sale into a
    // refusal.
    if (answer_ == Answer::None) {
        // The countdown has run to its end, and its sound with it; the buyer's exit quiets the crowd.
        PostSound("Play_TuHaoTuiChang");
        End(Answer::Refused);
    }
}

void RichBuyer::BringBuyer() {
    const int count = static_cast<int>(kVoices.size());
    // One index picks both voice and figure: 0 plays the first voice and shows `Tuhao_1`.
    const int chosen = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        const Ref<Skeleton> buyer = GetNode().Find<Skeleton>(Format("Tuhao_{0}", i + 1));
        buyer->SetActive(i == chosen);
        if (i == chosen)
            buyer->Play(0, 0, Skeleton::Looping);
    }
    PostSound(kVoices[chosen]);
}

float RichBuyer::StartCountdown() {
    PostSound("Play_DaoJiShi");
    PostSound("Play_WeiGuanQunZhong");
    PostSound("Stop_TiaoShiTou");
    const Ref<Skeleton> countdown = GetNode().Find<Skeleton>("DaoJiShi");
    countdown->Play(0, 0, Skeleton::Once);
    return countdown->Duration(0);
}

void RichBuyer::Accept() {
    PostSound("Stop_DaoJiShi");
    // Comes before the payment and its notification, so a listener that asks HasBought is told of
    // the sale.
    End(Answer::Accepted);
    Hall().AddCoin(OfferFor(Ticket()));
    MarkSaveChanged();
    SendNotification(GOLD_CHANGED);
    UIHelper::ShowTips("cs_showtips_20");
    PostSound("Stop_DaoJiShi");
    PostSound("Stop_WeiGuanQunZhong");
    ShowerCoins(afterSale_);
    QuestManager::Instance().Validate(Quest::Condition::Sell_Stone, 1);
}

void RichBuyer::Refuse() {
    PostSound("Stop_DaoJiShi");
    End(Answer::Refused);
}

void RichBuyer::End(Answer answer) {
    answer_ = answer;
    SetActive(false);
}

} // namespace Quorvane
