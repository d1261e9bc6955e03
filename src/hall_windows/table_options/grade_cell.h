#pragma once

#include "hall_windows/table_options/booth_cell.h"

namespace Quorvane {

class Text;
struct BoothEntry;
struct NotifyArgs;

/// One of an ordinary table's four booths: three for gold, which open with the hall's level, and one for diamonds.
class ExhibitionTableOptionCtrl final : public BoothCell {
public:
    void Init(std::shared_ptr<UExhibitionTable> record, int booth);

    /// Enters without a ticket.
    void BeginnerGuide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBtnClick() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateUI();
    void ShowGoldBooth();
    void ShowDiamondBooth();
    void ShowOpen(bool open);
    void AskGuide();

    bool TakesDiamonds() const;
    bool IsOpen() const;
    BoothEntry Entry() const;

    Ref<Node> Selected;
    Ref<Node> Display;
    Ref<Node> Mask;
    Ref<Node> Lock;
    Ref<Node> Desc;
    Ref<Text> TicketIncome;
    Ref<Text> BuyText;
    Ref<Text> BuyAdvText;
    Ref<Text> CostGold;
    Ref<Text> Level;
    Ref<Text> Quality;
};

} // namespace Quorvane
