#pragma once

#include "foundation/ui/ui_base.h"

namespace Quorvane {

class SlicedStone;

class UI_TigerGame : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_progress;
    Ref<Text> m_minNum;
    Ref<Text> m_maxNum;
    Ref<Text> m_BubbleText;
    Ref<Button> m_btnHave;
    Ref<Button> m_btnNohave;
    Ref<Image> m_Success;
    Ref<Node> m_Round;
    Ref<Image> m_TimeImage;
    Ref<Image> m_Ju;
    Ref<Button> m_CloseBtn;
    Ref<Button> m_ShiFuBtn;
    Ref<Text> m_ShiFuTimes;
    Ref<Text> m_CostText;
    Ref<Text> m_CoinNum;
    Ref<Node> m_Touch;
    Ref<Button> m_Cycle;
    Ref<Node> m_Finger;
};

/// Takes the player's guess, judges it once the saw has cut the stone, and leads on. It stays for the whole challenge.
class UI_TigerGameLogic final : public UI_TigerGame {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void ShowGold();
    void ShowHintsLeft();
    void ShowProgress();
    void ResetStage();
    void ResetGuess();
    void OfferGuess();

    void ButtonClick(bool guessesJade);
    void SetupSliceResult(Ref<SlicedStone> slicedStone);
    Routine LeadOn(Ref<SlicedStone> slicedStone, bool success);

    void AskForHint();
    void GrantHint();
    void Close();

    bool isHave = false;
};

} // namespace Quorvane
