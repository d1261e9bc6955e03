/*
 * Keeps a bird's name label and an arrival badge over its tree's perch. A notification that names
 * the label's tree leads to Refresh, which looks up the present bird, starts its song if the
 * record is a different one, and rebuilds the badge. A tap on the badge opens the new-bird window
 * and sends the bird round; the badges of that bird then clear Camer on their records and destroy
 * themselves. Both components move their nodes in LateUpdate, so they keep up with the garden's
 * camera.
 */
#include "garden/windows/bird_label.h"

#include <algorithm>

#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_ctrl.h"
#include "garden/windows/garden_pin.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

std::shared_ptr<UVillaBird> PresentBirdOf(const PVillaFairyTree& tree) {
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        if (bird->TreeProtoId == tree.id && bird->State == UVillaBird::kPresent)
            return bird;
    }
    return nullptr;
}

const PVillaFairyTree* TreeOf(const NotifyArgs& args) {
    return args.Args.As<const PVillaFairyTree*>();
}

} // namespace

REGISTER_COMPONENT(UI_VillaBirdItemCtrl);
REGISTER_COMPONENT(UI_VillaBirdCamerItemCtrl);

void UI_VillaBirdItemCtrl::OnCreate() {
    const Ref<Node> self = &GetNode();
    m_NoBird = UIHelper::GetObject(self, "m_NoBird");
    m_HaveBird = UIHelper::GetObject(self, "m_HaveBird");
    m_BirdNameText = UIHelper::Get<Text>(self, "m_HaveBird/m_BirdNameText");
    ExNotify::Instance().RegisterNotify({VILLA_BIRD_STATE_CHANGED, VILLA_TREE_CHANGED},
                                        &UI_VillaBirdItemCtrl::HandleNotification, this);
}

void UI_VillaBirdItemCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
    StopSong();
}

void UI_VillaBirdItemCtrl::Init(const PVillaFairyTree& row) {
    pVillaFairyTree = &row;
    Refresh();
}

void UI_VillaBirdItemCtrl::HandleNotification(const NotifyArgs& args) {
    const PVillaFairyTree* tree = TreeOf(args);
    // The row is null until Init; after that trees are matched by id, so news of other trees is
    // ignored.
    if (pVillaFairyTree && tree && tree->id == pVillaFairyTree->id)
        Refresh();
}

void UI_VillaBirdItemCtrl::Refresh() {
    // Starts from the empty look, which the early return below leaves in place when no bird is
    // present.
    UIHelper::SetActive(true, m_NoBird);
    UIHelper::SetActive(false, m_HaveBird);
    // A tree whose bird has left keeps its song, its badge and its place until another bird comes.
    const std::shared_ptr<UVillaBird> bird = PresentBirdOf(*pVillaFairyTree);
    if (!bird)
        return;
    UIHelper::SetActive(false, m_NoBird);
    UIHelper::SetActive(true, m_HaveBird);
    // Records are compared by pointer, so a repeated refresh does not restart the same bird's
    // song. ShowBird also sets the uBird that ShowBadge reads, so it comes first.
    if (bird != uBird)
        ShowBird(bird);
    ShowBadge();
    slot2DUI = VillaLibCtrl::Instance().FindBirdJades(*pVillaFairyTree);
}

void UI_VillaBirdItemCtrl::ShowBird(const std::shared_ptr<UVillaBird>& bird) {
    // Must precede the new pVillaBird, because StopSong takes the sound to end from the old row.
    StopSong();
    uBird = bird;
    pVillaBird = &GetRow<PVillaRuiniao>(bird->Id);
    m_BirdNameText->SetText(LocaleManager::GetTableTranslateString(*pVillaBird, "name"));
    PostSound(pVillaBird->bird_sound);
}

void UI_VillaBirdItemCtrl::ShowBadge() {
    if (camer) {
        camer->Destroy();
        camer = nullptr;
    }
    // A badge needs Camer at 1; once the bird is greeted it is 0, and a refresh makes none.
    if (uBird->Camer != 1 || !m_NewBirdCamer)
        return;
    camer = ShowCopy(*m_NewBirdCamer, m_BirdCamerList);
    camer->GetComponent<UI_VillaBirdCamerItemCtrl>()->Init(*pVillaFairyTree, uBird);
}

void UI_VillaBirdItemCtrl::StopSong() const {
    // A bird_sound of "Play_X" would post "Stop_X". Before the first bird the row is null and
    // nothing is posted.
    if (pVillaBird)
        PostSound(ReplaceAll(pVillaBird->bird_sound, "Play", "Stop"));
}

void UI_VillaBirdItemCtrl::LateUpdate() {
    if (slot2DUI)
        PinOverGarden(GetNode(), slot2DUI->Position());
}

void UI_VillaBirdCamerItemCtrl::OnCreate() {
    m_CamerButton = GetComponent<Button>();
    UIHelper::AddButtonClick(m_CamerButton, this, &UI_VillaBirdCamerItemCtrl::OnClick);
    ExNotify::Instance().RegisterNotify(VILLA_BIRD_CAMER_CHANGED, &UI_VillaBirdCamerItemCtrl::HandleNotification, this);
}

void UI_VillaBirdCamerItemCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_VillaBirdCamerItemCtrl::Init(const PVillaFairyTree& row, std::shared_ptr<UVillaBird> bird) {
    pVillaFairyTree = &row;
    uBird = std::move(bird);
}

void UI_VillaBirdCamerItemCtrl::OnClick() {
    // The window is opened first, so that it is there to receive the bird. The last notification
    // also comes back to this badge's own handler.
    UIManager::Instance().OpenWndBy(Wnd::VillaNewBirdDetail);
    SendNotification(VILLA_OPEN_NEWBIRD_DETAIL, uBird);
    SendNotification(VILLA_BIRD_CAMER_CHANGED, uBird);
}

void UI_VillaBirdCamerItemCtrl::HandleNotification(const NotifyArgs& args) {
    const auto greeted = args.Args.As<std::shared_ptr<UVillaBird>>();
    // Matched by bird id, not by record: if the same bird waits on two trees, one greeting clears
    // both badges.
    if (greeted && uBird && greeted->Id == uBird->Id) {
        uBird->Camer = 0;
        GetNode().Destroy(kGoneAfterSeconds);
    }
    MarkSaveChanged();
}

void UI_VillaBirdCamerItemCtrl::LateUpdate() {
    // The scene may perch the bird after the badge was made.
    if (!slot2DUI && pVillaFairyTree) {
        // Searched again each frame until a perch is found. The badge follows the perch's first
        // child, whereas the label follows the perch itself.
        const Ref<Node> perch = VillaLibCtrl::Instance().FindBirdJades(*pVillaFairyTree);
        slot2DUI = perch ? perch->Child(0) : nullptr;
    }
    if (slot2DUI)
        PinOverGarden(GetNode(), slot2DUI->Position(), kAboveName);
}

} // namespace Quorvane
