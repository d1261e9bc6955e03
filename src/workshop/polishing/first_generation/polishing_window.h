#pragma once

#include <vector>

#include "workshop/polishing/polishing_view.h"
#include "workshop/records/jade.h"

namespace Quorvane {

class Animator;
class CPolishIng;

/// The first generation's logic of the polishing window. No template carries it: the guide needs the second.
class UI_PolishingLogic final : public UI_Polishing {
public:
    // For the stage.

    /// The share of the exhibition piece that has to be rubbed clean.
    float GetPercentage() const;
    void Setm_BaiFenBi(float SetBaiFenBi);
    /// Pops a word of praise, counted from 0.
    void SetGuangZeDuText(int praise);
    void SetVFXAct(bool SetAct);
    void DaMoWanCheng();

    /// The grinder is throwing dust.
    bool BGetVFXAct = false;

private:
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override;

    void OnPaoGuangBtnClick() override;
    void OnShouChuBtnClick() override;
    void OnWanChengBtnClick() override;

    void CopyStage();
    void SetBackdrop(std::string_view textureName);
    void InitJadeMesh();
    void ShowExhibit(const UJade& piece);
    void ShowCommonPiece(const UJade& piece);
    void JinBiAnim();
    void PaoGuangCaoZuo();
    void ShowFloatingGain();
    void EnterBooth();

    bool HasExhibit() const { return BEx >= 0; }

    Ref<CPolishIng> stage;
    Ref<Node> RootGo;
    std::vector<UJade> jade;
    /// Where the exhibition piece is in `jade`.
    int BEx = -1;
    float SellPrice = 0;
    std::vector<Ref<Animator>> animatorsArr;
    /// The models of the pieces for sale, in the slots from 1.
    std::vector<Ref<Node>> jadeGoList;
    /// The word of praise shown last.
    int Count = -1;
    /// The percentage at which a gain last floated up.
    int QiuYu = 0;
    bool BInit = true;
    bool BPaoGuangClick = true;
};

} // namespace Quorvane
