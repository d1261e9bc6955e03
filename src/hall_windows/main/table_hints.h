#pragma once

#include <map>
#include <set>

#include "platform/scene/component.h"

namespace Quorvane {

class ExhibitionTableCtrl;

/// What the hall window shows over the tables: the price of one that is not bought, in each later room a hint at the
/// table most worth improving, and the daily diamonds of those at the top level.
class TableHints final : public Component {
public:
    enum UiState { kUpHints = 0, kDailyDiamonds = 1, kBoth = 2 };

    /// Hidden templates, and the parents of their copies.
    struct Widgets {
        Ref<Node> m_TableUnlock;
        Ref<Node> m_TableList;
        Ref<Node> m_UpText;
        Ref<Node> m_UpTextList;
        Ref<Node> m_ZhuanText;
        Ref<Node> m_ZhuanTextList;
    };

    /// Makes everything, once, when the window opens.
    void UpdateTableState();

    /// Adds what has become due since. A hint that is there stays until the window closes.
    void UpdateUiState(UiState state);

    Widgets widgets;

private:
    using Table = Ref<ExhibitionTableCtrl>;

    /// A room's candidate for the hint.
    struct WrapItem {
        Table table;
        int level = 0;
        int id = 0;
    };

    void CreateTableUnlockUI(Table table);
    void ShowUpUi(Table table);
    void CreateTableUpUI();
    void CreateUpUI(Table table);
    void Showdiamond(Table table);
    void FlyDiamonds(Table table, Ref<Node> pickUp);
    void CreditDiamonds(Table table, Vec3 counter);

    static constexpr int Maxcount = 1; ///< Hints in a room.

    // By room id.
    std::map<int, int> Rooms;
    std::map<int, WrapItem> minItem;

    // The ids of the tables that have one.
    std::set<int> Ups;
    std::set<int> Diamonds;
};

} // namespace Quorvane
