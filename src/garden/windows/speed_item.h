/*
 * Ties one speed-up offer to one tree, and keeps the day's use count from which the button's state
 * is worked out.
 */
#pragma once

#include <memory>

#include "garden/records/garden_records.h"
#include "garden/trees/tree_rows.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
class Text;
struct NotifyArgs;

/// One way to take minutes off a tree's growth: a price, or a video that then cools down.
class UI_SpeedItem final : public Component {
public:
    // Must run before the other public methods, which rely on `tree` and `speedTimes` being set.
    void Init(std::shared_ptr<UVillaTree> tree, SpeedOffer offer, int index);
    void SpeedTimes(int index);
    void CurrencyTextState();
    void CurrencyState();
    void AdvButtonStat();
    void OnClickButton();
    void ExchangedDate();

    SpeedOffer offer;
    std::shared_ptr<UVillaTree> tree;
    // The index given to Init; it selects the use count in TimesOf and is passed on to
    // SpeedTreeUp.
    int speedTimesId = 0;
    // Null until Init; SpeedTimes fetches it anew.
    std::shared_ptr<USpeedTreeTimes> speedTimes;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& /*args*/) { CurrencyState(); }
    bool IsAdv() const;

    Ref<Text> m_SpeedTime;
    Ref<Text> m_DayTimes;
    Ref<Button> m_SpeedButton;
    Ref<Node> m_SpeedAdv;
    Ref<Node> m_Gold;
    Ref<Image> m_MoneyIcon;
    Ref<Text> m_MoneyCount;
    Ref<Text> m_Time;
    Ref<Text> m_SpeedText;
};

} // namespace Quorvane
