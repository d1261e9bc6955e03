#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_DigChip : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_BgImage;
    Ref<Text> m_StepNum;
    Ref<Button> m_AdvAddRollBtn;
    Ref<Node> m_GoldNa;
    Ref<Node> m_GoldNaList;
};

/// Lies over the digging board: the steps left, the gold found, and another roll for a video.
class UI_DigChipLogic final : public UI_DigChip {
    void SetInterestNotify() override;
    void Ready() override;
    void OnClear() override;
    void HandleNotification(const NotifyArgs& args) override;

    void ConsumeStepNum();

    /// While the dice roll and their total is counted, no tap reaches the board.
    void ShowRolling(bool rolling);
    Routine RollNewStepNum(int added);
    void GoldText(const std::string& GoldNam, const Node& Pos);
    void OnAdvBtnClick();
    void OnRollDiceClick();
};

} // namespace Quorvane
