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

Ref<Node> AddNamedCopy(const Node& source, const ScrollView& list, int id) {
    const Ref<Node> copy = ShowCopy(source, &list.content->GetNode());
    copy->SetName(ToText(id));
    return copy;
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitionBookItemCtrl);
REGISTER_COMPONENT(UI_ExhibitionBookLogic);

void UI_ExhibitionBookItemCtrl::Init(const PExhibitionRoom& pRoom, bool unlocked) {
    UpdateBook(pRoom, unlocked);
    UpdateTables(pRoom, unlocked);
}

void UI_ExhibitionBookItemCtrl::UpdateBook(const PExhibitionRoom& pRoom, bool unlocked) {
    const Ref<Node> reel = GetNode().Find("BookReel");
    const auto write = [&](std::string_view path, std::string_view field, Color color) {
        const Ref<Text> text = reel->Find<Text>(path);
        text->SetText(LocaleManager::GetTableTranslateString(pRoom, field));
        text->color = unlocked ? color : kLockedColor;
    };
    GetNode().Find<Text>("Header/BookNumber")->SetText(LocaleManager::GetTableTranslateString(pRoom, "room_num"));
    write("BookTitle", "desc", kWhite);
    write("BookLabel", "name", kLabelColor);
    write("BookExplain", "introduce", kIntroductionColor);

    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(reel->Find<Image>("BookIcon"), Const::SPRITE_ATLAS_JADEBOOK, pRoom.exhi_img);
    bundles.SetAssetBundleSprite(reel->GetComponent<Image>(), Const::SPRITE_ATLAS_JADEBOOK,
                                 unlocked ? "卷轴-已解锁" : "卷轴-未解锁");
    reel->Find("BookStatus")->SetActive(unlocked);
    reel->Find("Condition")->SetActive(!unlocked);
    reel->Find<Text>("Condition/BookLevel")->SetText(ToText(pRoom.unlock_require_star));
}

void UI_ExhibitionBookItemCtrl::UpdateTables(const PExhibitionRoom& pRoom, bool unlocked) {
    const Ref<Node> source = GetNode().Find("ExhibitionBookCard_Prefab");
    if (!source)
        return;
    const Ref<ScrollView> cards = GetNode().Find<ScrollView>("Exhibitions/ScrollView");
    for (const PExhibitionTable& pTable : Rows<PExhibitionTable>()) {
        if (pTable.exhibition_room != pRoom.id)
            continue;
        if (const auto card = AddNamedCopy(*source, *cards, pTable.id)->GetComponent<UI_ExhibitionBookCardCtrl>())
            card->Init(pTable, unlocked ? Hall().GetTableByProtoId(pTable.id).get() : nullptr);
    }
    const float side = cards->content->GetNode().ChildCount() < kCardsInFullRow ? 0.5f : 0.0f;
    cards->content->SetAnchors({side, 0}, {side, 1});
    cards->content->SetPivot({side, 0.5f});
}

void UI_ExhibitionBook::Init() {
    FindWidget(m_CloseBtn, "m_CloseBtn");
    FindWidget(m_ScrollView, "m_ScrollView");
}

void UI_ExhibitionBookLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_ExhibitionBookLogic::CloseSelf);
    UpdateList();
}

void UI_ExhibitionBookLogic::UpdateList() {
    const Ref<Node> source = GetNode().Find("ExhibitionBookItem_Prefab");
    if (!source)
        return;
    for (const PExhibitionRoom& pRoom : Rows<PExhibitionRoom>()) {
        if (const auto page = AddNamedCopy(*source, *m_ScrollView, pRoom.id)->GetComponent<UI_ExhibitionBookItemCtrl>())
            page->Init(pRoom, Hall().GetRoomByProtoId(pRoom.id) != nullptr);
    }
}

} // namespace Quorvane
