/*
 * Writes the player's name and the hall's figures from the save into the header's widgets.
 * OnCreate looks the widgets up once; one that is not found stays null and later writes pass over
 * it. Nothing here listens for changes, so a figure stays as it was until one of the refresh
 * methods runs.
 */
#include "hall_windows/main/hall_header.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/records/common_rows.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

template <class T>
void FindNamed(Ref<T>& widget, const Node& header, std::string_view name) {
    if (const Ref<Node> node = header.FindDescendant(name))
        widget = node->GetComponent<T>();
}

void Show(Ref<Text> label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace

REGISTER_COMPONENT(HallHeader);

void HallHeader::OnCreate() {
    FindNamed(m_ExhibitName, GetNode(), "m_ExhibitName");
    FindNamed(m_LevelSlider, GetNode(), "m_LevelSlider");
    FindNamed(m_Level, GetNode(), "m_Level");
    FindNamed(m_StarNum, GetNode(), "m_StarNum");
    FindNamed(m_DiamondNum, GetNode(), "m_DiamondNum");
    FindNamed(m_CoinNum, GetNode(), "m_CoinNum");
}

void HallHeader::Refresh() {
    RefreshName();
    RefreshGold();
    RefreshDiamonds();
    Show(m_StarNum, ToText(Hall().GetStars()));
    RefreshLevel();
}

void HallHeader::RefreshName() {
    // Until the player has chosen a name, the translated name from the hall's table row stands in.
    if (Player().Name.empty())
        Show(m_ExhibitName, LocaleManager::GetTableTranslateString(GetRow<PExhibition>(Hall().ProtoId), "name"));
    else
        Show(m_ExhibitName, Player().Name);
}

void HallHeader::RefreshGold() {
    Show(m_CoinNum, ToText(Hall().Gold));
}

void HallHeader::RefreshDiamonds() {
    Show(m_DiamondNum, ToText(Hall().diamond));
}

void HallHeader::RefreshLevel() {
    const PLevelExp& level = GetRow<PLevelExp>(Hall().Level);
    // Exp counts from the very start, so the level's total_exp is taken off first: Exp 130,
    // total_exp 100 and require_exp 60 give 30 / 60 = 0.5. The cast keeps the division from being
    // cut to a whole number, and a require_exp of 0 shows a full bar instead of dividing by zero.
    if (m_LevelSlider)
        m_LevelSlider->SetValue(level.require_exp > 0 ? float(Hall().Exp - level.total_exp) / level.require_exp : 1);
    Show(m_Level, LocaleManager::GetString("cs_format_7", Hall().Level));
}

} // namespace Quorvane
