/*
 * Splits the window in two: the base holds the widgets and finds them in Init, and the final class
 * listens for ROOM_OPEN_OPTION and fills them. The kind of table picks a value of Cells, and
 * ShowCells shows the widgets that belong to it.
 */
#pragma once

#include <memory>

#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ExhibitionTableOptionCollectCtrl;
class ExhibitionTableOptionCtrl;
class ExhibitionTableOptionSpecialCtrl;
struct PExhibitionTable;
struct UExhibitionTable;

class UI_ExhibitTableOptions : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Title;
    Ref<Text> m_Desc;
    Ref<Node> m_LevelBooths;
    Ref<ExhibitionTableOptionCtrl> m_Basic;
    Ref<ExhibitionTableOptionCtrl> m_Advanced;
    Ref<ExhibitionTableOptionCtrl> m_Senior;
    Ref<ExhibitionTableOptionCtrl> m_High;
    Ref<ExhibitionTableOptionSpecialCtrl> m_SpecialBooth;
    Ref<ExhibitionTableOptionCollectCtrl> m_CollectBooth;
    Ref<Button> m_CloseBtn;
};

/// Lists the booths that sell stones for a table: where the stone road begins.
class UI_ExhibitTableOptionsLogic final : public UI_ExhibitTableOptions {
    // Grades stands for m_LevelBooths together with m_High, Set for m_SpecialBooth and Priced for
    // m_CollectBooth.
    enum class Cells { Grades, Set, Priced };

    void SetInterestNotify() override { mNotificationList = {ROOM_OPEN_OPTION}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    // A null table is accepted for a priced booth; the other cells read it unchecked.
    void InitOptions(const std::shared_ptr<UExhibitionTable>& table, const PExhibitionTable& pTable);
    void ShowCells(Cells cells, std::string description);
    void CloseOptionWnd() { CloseSelf(); }
};

} // namespace Quorvane
