/*
 * Shows the page of one bird, whose table row arrives as the notification's argument. The row
 * supplies the name, tale, bonus and picture, while the save decides whether the m_BirdData half
 * or the m_NoBirdData half is visible. Nothing is written to the save here.
 */
#include "garden/windows/villa_bird_detail_window.h"

#include <algorithm>

#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "garden/windows/bird_page.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

/// The first record of the bird, greeted or not.
std::shared_ptr<UVillaBird> FirstRecordOf(int birdId) {
    const auto& birds = Hall().Villa.VillaBirdList;
    const auto found = std::ranges::find(birds, birdId, &UVillaBird::Id);
    // A bird without a record gives null, which the caller reads as not collected.
    return found == birds.end() ? nullptr : *found;
}

} // namespace

REGISTER_COMPONENT(UI_VillaBirdDetailLogic);

void UI_VillaBirdDetail::Init() {
    FindWidget(m_BirdData, "Root/birdDitu/m_BirdData");
    FindWidget(m_Icon, "Root/birdDitu/m_BirdData/m_Icon");
    FindWidget(m_bg, "Root/birdDitu/m_BirdData/m_bg");
    FindWidget(m_NoBirdData, "Root/birdDitu/m_NoBirdData");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_birdName, "Root/m_birdName");
    FindWidget(m_content, "Root/m_content");
    FindWidget(m_date, "Root/m_date");
    FindWidget(m_ScrollView, "Root/m_ScrollView");
}

void UI_VillaBirdDetailLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, [] { UIManager::Instance().CloseWndBy(Wnd::VillaBirdDetail); });
}

void UI_VillaBirdDetailLogic::HandleNotification(const NotifyArgs& args) {
    const PVillaRuiniao* bird = args.Args.As<const PVillaRuiniao*>();
    // An empty argument leaves the page as it was. The growing tree's window can send one when it
    // has no bird row.
    if (!bird)
        return;
    // Judged by the bird's first record alone, which may be on a tree where it has not yet been greeted.
    const std::shared_ptr<UVillaBird> first = FirstRecordOf(bird->id);
    const bool collected = first && first->Camer == 0;
    m_birdName->SetText(BirdName(*bird));
    m_content->SetText(LocaleManager::GetTableTranslateString(*bird, "desc"));
    UIHelper::SetActive(collected, m_BirdData);
    UIHelper::SetActive(!collected, m_NoBirdData);
    ShowBonusLines(*bird, *m_date, *m_ScrollView);
    // Set for an uncollected bird too: both images lie under m_BirdData, which is hidden by then,
    // so the picture does not show.
    ShowBirdPicture(*bird, m_Icon, m_bg);
}

} // namespace Quorvane
