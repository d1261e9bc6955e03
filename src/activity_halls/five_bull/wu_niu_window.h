#pragma once

#include "activity_halls/common/activity_window.h"

namespace Quorvane {

class UI_WuNiu : public ActivityWindow<FiveBullHall> {
protected:
    void Init() override;

    Ref<Text> m_FightText;
    Ref<Text> m_TimeText;
    Ref<Text> m_Tips;
};

/// A five-bull activity. Its button starts the challenge and, while that runs, leads to an empty table.
class UI_WuNiuLogic final : public UI_WuNiu {
    void Update() override;
    void UpdateProgress() override;
    void UpdateFightState() override;
    void OnFightBtnClick() override;
    bool CanPay() const;
    std::string Advice() const;
};

class WuNiuProxy final : public ProxyBase<WuNiuProxy> {};

} // namespace Quorvane
