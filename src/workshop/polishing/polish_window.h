#pragma once

#include "workshop/polishing/polishing_view.h"

namespace Quorvane {

class PolisherV2;

/// Ends the stone's road: pays for the pieces, has the exhibition piece polished and takes it to its table.
class UI_PolishLogicV2 final : public UI_Polishing {
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnDestroy() override;

    void OnShouChuBtnClick() override;
    void OnPaoGuangBtnClick() override;
    void OnWanChengBtnClick() override;

    /// The gold counter, in the polishing scene.
    Vec3 CoinTarget() const;
    void CompleteSale();
    void BeginPolishing();
    void OnPolishingProgress(float ratio, float progress);
    void PlayProgressText(int stage);
    void CompletePolishing();
    void ExitPolish();
    void Leave();

    Ref<PolisherV2> m_Polisher;
    bool initialized = false;
    int m_Stage = 0;
};

} // namespace Quorvane
