#pragma once

#include <string>
#include <vector>

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"

namespace Quorvane {

struct PBuildingSkin;
struct PSpecialGift;

/// One thing that a festival's currency buys.
class UI_m_ILogic final : public Component {
public:
    /// `fields` are the item, its count, its cost, the most exchanges, and "1" when a video may double it.
    void Init(std::vector<std::string> fields, const PSpecialGift& gift);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    void UpdateState();
    void OnExchangeClick();
    void Exchange(int multiplier);
    void SaveReward(int amount) const;
    void AddItemDate() const;
    int ExchangesMade() const;
    bool CanExchange() const;

    /// Null for an item that is no building skin.
    const PBuildingSkin* Skin() const;

    std::vector<std::string> exchangeDate;
    const PSpecialGift* pSpecialGift = nullptr;
    int itemId_ = 0;
    int count_ = 0;
    int cost_ = 0;
    int limit_ = 0;
};

} // namespace Quorvane
