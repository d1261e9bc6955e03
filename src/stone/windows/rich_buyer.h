#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Skeleton;

/// The panel in which a rich buyer bids, against a countdown, for a stone that may hold jade.
class RichBuyer final : public Component {
public:
    /// What he pays at a booth with this gold ticket.
    static int OfferFor(int ticket);

    /// Shows the panel until the player answers or the countdown ends. Its window runs this, because the panel is
    /// hidden before and after. `afterSale` is called when the coins of a sale have fallen.
    Routine MakeOffer(Action afterSale);

    bool HasBought() const { return answer_ == Answer::Accepted; }

private:
    enum class Answer { None, Accepted, Refused };

    void OnCreate() override;
    void BringBuyer();

    /// Gives how long it runs.
    float StartCountdown();
    void Accept();
    void Refuse();
    void End(Answer answer);

    Answer answer_ = Answer::None;
    Action afterSale_;
};

} // namespace Quorvane
