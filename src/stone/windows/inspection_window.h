#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class BoothCtrl;
class RichBuyer;
struct UStone;

/// What an inspection has shown of a stone.
enum class Verdict { Unknown, Nothing, Jade, Maybe };

/// What the torch's window and the gap saw's have in common: a power bar, hint lamps, the verdict, the rich buyer, and
/// the ways back to the stall and to the hall.
class InspectionWindow : public UIBase {
public:
    void ShowNavBtns(bool isBack, bool isBuy);

protected:
    void Init() override;

    /// The stone in hand. A cut replaces its record, so it is asked for anew each time.
    static UStone& Stone();
    static BoothCtrl& Scene();

    /// Lights the hint of that number, from 1, and gives the lamp that is lit.
    Ref<Node> SetHint(int index, Verdict verdict);
    void ShowVerdict(Verdict verdict);
    void PulseLifeButton();

    /// Lasts until the buyer has his answer or gives up. After a sale the window leads back to the hall by itself.
    Routine HearBuyer();

    /// The stone is back in its slot.
    void OnBack();

    Ref<Node> m_Top;
    Ref<Image> m_progress;
    Ref<Text> m_txtSurplusNum;
    Ref<Text> m_txtExpendNum;
    Ref<Node> m_txtNO;
    Ref<Node> m_txtHint;
    Ref<Node> m_Win;
    Ref<Node> m_Fail;
    Ref<Node> m_MayHave;
    Ref<Button> m_btnBack;
    Ref<Button> m_btnBuy;
    Ref<Button> m_btnLife;
    Ref<RichBuyer> m_SellAnim;

private:
    /// Ends the visit after a sale.
    void EnterBooth();
    void ReturnToHall();
};

} // namespace Quorvane
