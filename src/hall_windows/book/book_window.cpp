/*
 * Builds the book as two nested lists, pages for rooms and cards for tables, both by copying a
 * template node found in the window. UI_ExhibitionBookLogic makes a page for each room row and
 * tells it whether the player has that room. The page fills in its scroll, then makes a card for
 * each table row of the room. Nothing here listens for changes, so the book shows the save as it
 * was when the lists were built.
 */
#include "hall_windows/book/book_window.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "hall_windows/book/book_card.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr Color kLabelColor = Color::Hex(0x4CE667);
constexpr Color kIntroductionColor = Color::Hex(0x92FFD4);
constexpr Color kLockedColor{0.5f, 0.5f, 0.5f};

/// Fewer cards are centred; from this many on they start at the left edge.
constexpr int kCardsInFullRow = 4;

// The copy goes under the list's content and is named after the row's id, so the node for row 12
// is called "12".
Ref<Node> AddNamedCopy(const Node& source, const ScrollView& list, int id) {
    const Ref<Node> copy = ShowCopy(source, &list.content->GetNode());
    copy->SetName(ToText(id));
    return copy;
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitionBookItemCtrl);
REGISTER_COMPONENT(UI_ExhibitionBookLogic);

void UI_ExhibitionBookItemCtrl::OnCreate() {
    const Node& page = GetNode();
    m_BookNumber = page.Find<Text>("Header/BookNumber");
    m_ScrollView = page.Find<ScrollView>("Exhibitions/ScrollView");
    m_BookReel = page.Find<Image>("BookReel");
    m_Condition = page.Find("BookReel/Condition");
    m_BookLevel = page.Find<Text>("BookReel/Condition/BookLevel");
    m_BookIcon = page.Find<Image>("BookReel/BookIcon");
    m_BookTitle = page.Find<Text>("BookReel/BookTitle");
    m_BookLabel = page.Find<Text>("BookReel/BookLabel");
    m_BookExplain = page.Find<Text>("BookReel/BookExplain");
    m_BookStatus = page.Find("BookReel/BookStatus");
}

void UI_ExhibitionBookItemCtrl::Init(const PExhibitionRoom& pRoom, bool unlocked) {
    UpdateBook(pRoom, unlocked);
    UpdateTables(pRoom, unlocked);
}

void UI_ExhibitionBookItemCtrl::UpdateBook(const PExhibitionRoom& pRoom, bool unlocked) {
    // Writes a translated field of the room's row. Its colour gives way to grey while the room is
    // locked, so these three texts need no separate locked branch.
    const auto write = [&](Ref<Text> text, std::string_view field, Color color) {
        text->SetText(LocaleManager::GetTableTranslateString(pRoom, field));
        text->color = unlocked ? color : kLockedColor;
    };
    m_BookNumber->SetText(LocaleManager::GetTableTranslateString(pRoom, "room_num"));
    write(m_BookTitle, "desc", kWhite);
    write(m_BookLabel, "name", kLabelColor);
    write(m_BookExplain, "introduce", kIntroductionColor);

    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(m_BookIcon, Const::SPRITE_ATLAS_JADEBOOK, pRoom.exhi_img);
    bundles.SetAssetBundleSprite(m_BookReel, Const::SPRITE_ATLAS_JADEBOOK, unlocked ? "卷轴-已解锁" : "卷轴-未解锁");
    m_BookStatus->SetActive(unlocked);
    // The condition and the status share the scroll and exclude each other: a locked room shows
    // the stars it needs, an open one its status.
    m_Condition->SetActive(!unlocked);
    m_BookLevel->SetText(ToText(pRoom.unlock_require_star));
}

void UI_ExhibitionBookItemCtrl::UpdateTables(const PExhibitionRoom& pRoom, bool unlocked) {
    // Without the template the page keeps its scroll but gets no cards, and the alignment below is
    // left as it is.
    const Ref<Node> source = GetNode().Find("ExhibitionBookCard_Prefab");
    if (!source)
        return;
    for (const PExhibitionTable& pTable : Rows<PExhibitionTable>()) {
        // The table rows cover the whole hall, so those of other rooms are skipped. Cards follow
        // the order of the rows.
        if (pTable.exhibition_room != pRoom.id)
            continue;
        // In a locked room the cards get null without a lookup and so show their tables as not
        // owned. In an open room, null comes from the lookup when the player lacks that table.
        if (const auto card =
                AddNamedCopy(*source, *m_ScrollView, pTable.id)->GetComponent<UI_ExhibitionBookCardCtrl>())
            card->Init(pTable, unlocked ? Hall().GetTableByProtoId(pTable.id).get() : nullptr);
    }
    // Counted after the copies are made: three cards give 0.5 and are centred, four give 0 and
    // start at the left. Anchors and pivot must use the same value, or the row would be offset
    // from the side it is meant to keep to.
    const float side = m_ScrollView->content->GetNode().ChildCount() < kCardsInFullRow ? 0.5f : 0.0f;
    m_ScrollView->content->SetAnchors({side, 0}, {side, 1});
    m_ScrollView->content->SetPivot({side, 0.5f});
}

// Ready uses both widgets, so this has to run before it.
void UI_ExhibitionBook::Init() {
    FindWidget(m_CloseBtn, "m_CloseBtn");
    FindWidget(m_ScrollView, "m_ScrollView");
}

void UI_ExhibitionBookLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_ExhibitionBookLogic::CloseSelf);
    UpdateList();
}

// Pages are added without clearing the list, so a further call would append the rooms again.
void UI_ExhibitionBookLogic::UpdateList() {
    const Ref<Node> source = GetNode().Find("ExhibitionBookItem_Prefab");
    if (!source)
        return;
    for (const PExhibitionRoom& pRoom : Rows<PExhibitionRoom>()) {
        // A room counts as unlocked when the save holds a room for its row id.
        if (const auto page = AddNamedCopy(*source, *m_ScrollView, pRoom.id)->GetComponent<UI_ExhibitionBookItemCtrl>())
            page->Init(pRoom, Hall().GetRoomByProtoId(pRoom.id) != nullptr);
    }
}

} // namespace Quorvane
