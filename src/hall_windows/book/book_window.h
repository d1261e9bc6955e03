#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;
struct PExhibitionRoom;

/// A room's page in the book: its scroll, over a row of cards.
class UI_ExhibitionBookItemCtrl final : public Component {
public:
    void Init(const PExhibitionRoom& pRoom, bool unlocked);

private:
    void OnCreate() override;
    void UpdateBook(const PExhibitionRoom& pRoom, bool unlocked);
    void UpdateTables(const PExhibitionRoom& pRoom, bool unlocked);

    Ref<Text> m_BookNumber;
    Ref<ScrollView> m_ScrollView;
    Ref<Image> m_BookReel;
    Ref<Node> m_Condition;
    Ref<Text> m_BookLevel;
    Ref<Image> m_BookIcon;
    Ref<Text> m_BookTitle;
    Ref<Text> m_BookLabel;
    Ref<Text> m_BookExplain;
    Ref<Node> m_BookStatus;
};

class UI_ExhibitionBook : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<ScrollView> m_ScrollView;
};

/// The album of every room, open or not, and of what stands on its tables.
class UI_ExhibitionBookLogic final : public UI_ExhibitionBook {
    void Ready() override;
    void UpdateList();
};

class ExhibitionBookProxy final : public ProxyBase<ExhibitionBookProxy> {};

} // namespace Quorvane
