/*
 * Fills one card of the book from a table's row and the player's record of it. Init reduces the
 * two to a level, 0 standing for a table with no jade on it, and passes that level to the setters
 * for text, stars and back, which read their values from kLooks. The jade picture is chosen
 * separately, since it depends on the row and the record. OnCreate must have found the widgets
 * before Init is called.
 */
#include "hall_windows/book/book_card.h"

#include <array>

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/records/exhibition_room.h"
#include "platform/core/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/records/stone_rows.h"

namespace Quorvane {
namespace {

constexpr float kEffectAlpha = 0.5f;
constexpr float kStarsY = -126;

struct CardLook {
    const char* back;
    unsigned name;
    unsigned outline;
    unsigned shadow;
    bool middleStar = false;
    int sideStarCount = 0;
    std::array<float, 3> sideStarX{};
    // Shifts the whole group to keep it centred. At level 4 the middle star lies at 25 and the
    // side stars at -25, 75 and -75, which makes four stars 50 apart around 0.
    float starsX = 0;
};

/// By the table's level.
constexpr CardLook kLooks[] = {
    {"物品底板_未解锁", 0xFFFFFF, 0x000000, 0x000000},
    {"物品底板_一星", 0xE5FFE4, 0x246345, 0x246345, true},
    {"物品底板_二星", 0xD2FCFF, 0x26495F, 0x26495F, false, 2, {-25, 25}},
    {"物品底板_三星", 0xFFFAD2, 0x613C0B, 0x613C0B, true, 2, {-50, 50}},
    {"物品底板_四星", 0xFFFAD2, 0x174889, 0x613C0B, true, 3, {-50, 50, -100}, 25},
};

// Levels outside 1 to 4 get entry 0, so -1 or 7 shows the locked look instead of reading past the
// array.
const CardLook& LookOf(int level) {
    return kLooks[level > 0 && level < std::ssize(kLooks) ? level : 0];
}

// A table that the player has but that holds no jade is not collected. Callers rely on a true
// result to read Level and Jades.front().
bool IsCollected(const UExhibitionTable* table) {
    return table && !table->Jades.empty();
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitionBookCardCtrl);

void UI_ExhibitionBookCardCtrl::OnCreate() {
    const Node& card = GetNode();
    m_CardBack = GetComponent<Image>();
    m_CardJade = card.Find<Image>("CardJade");
    m_CardName = card.Find<Text>("CardName");
    m_CardStars = card.Find<Image>("CardStars");
    m_CardLock = card.Find("CardLock");
}

void UI_ExhibitionBookCardCtrl::Init(const PExhibitionTable& pTable, const UExhibitionTable* uTable) {
    m_CardName->SetText(LocaleManager::GetTableTranslateString(pTable, "name"));
    m_CardStars->SetActive(IsCollected(uTable));
    // The lock follows ownership, not collection: an empty table that the player has shows neither
    // lock nor stars, though its back and text colours are those of level 0.
    m_CardLock->SetActive(!uTable);
    SetCardJade(pTable, uTable);

    const int level = IsCollected(uTable) ? uTable->Level : 0;
    SetCardText(level);
    SetCardStar(level);
    SetCardBack(level);
}

void UI_ExhibitionBookCardCtrl::SetCardJade(const PExhibitionTable& pTable, const UExhibitionTable* uTable) {
    // Without a jade of its own, the card previews the first name in the comma-separated icons of
    // booth_1: "a,b" gives "a".
    const std::string sprite = IsCollected(uTable) ? uTable->Jades.front()->Icon
                                                   : Split(GetRow<PBooth>(pTable.booth_1).jade_icon, ',').front();
    const std::string atlas = Format("{0}/SP_ExhibitionJade{1}.ab", Const::SPRITE_ATLAS_BASE_PATH, pTable.atlas_id);
    BundleManager::Instance().SetAssetBundleSprite(m_CardJade, atlas, sprite);
}

void UI_ExhibitionBookCardCtrl::SetCardText(int level) {
    const CardLook& look = LookOf(level);
    m_CardName->color = Color::Hex(look.name);
    m_CardName->outlineColor = Color::Hex(look.outline, kEffectAlpha);
    m_CardName->shadowColor = Color::Hex(look.shadow, kEffectAlpha);
}

void UI_ExhibitionBookCardCtrl::SetCardStar(int level) {
    const CardLook& look = LookOf(level);
    const Ref<Node> stars = &m_CardStars->GetNode();
    // This switches off the image but leaves its node active, because the side stars are children
    // of that node. Level 2 needs them without the middle one.
    m_CardStars->SetEnabled(look.middleStar);
    stars->Layout()->SetAnchoredPosition({look.starsX, kStarsY});
    // The loop runs over the three positions, not just sideStarCount, so that surplus stars are
    // switched off. The node therefore needs at least three children.
    for (int i = 0; i < std::ssize(look.sideStarX); ++i) {
        stars->Child(i)->SetActive(i < look.sideStarCount);
        stars->Child(i)->Layout()->SetAnchoredPosition({look.sideStarX[i], 0});
    }
}

void UI_ExhibitionBookCardCtrl::SetCardBack(int level) {
    BundleManager::Instance().SetAssetBundleSprite(m_CardBack, Const::SPRITE_ATLAS_JADEBOOK, LookOf(level).back);
}

} // namespace Quorvane
