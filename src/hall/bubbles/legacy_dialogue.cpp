/*
 * Routes a visitor's stay to the dialogue component of its room, and shows or removes a face for
 * one visitor. The two paths share no state: DialogueCtrl finds its target through InfoList, while
 * CDialogueCtrl matches closing notifications against its own owner fields.
 */
#include "hall/bubbles/legacy_dialogue.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "hall/bubbles/bubble_ctrl.h"
#include "hall/records/hall_rows.h"
#include "hall/tables/exhibition_table_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ADialogueCtrl);
REGISTER_COMPONENT(DialogueCtrl);
REGISTER_COMPONENT(CDialogueCtrl);

namespace {

constexpr int kAnyFace = 0;
constexpr int kMostStars = 3;

} // namespace

void DialogueCtrl::OnCreate() {
    ExNotify::Instance().RegisterNotify({PEOPLE_DIALOGUE_OPEN, PEOPLE_EXPRE_OPEN, PEOPLE_DI_EXPRE_OPEN},
                                        &DialogueCtrl::HandleNotification, this);
}

void DialogueCtrl::HandleNotification(const NotifyArgs& args) {
    const auto stay = args.Args.As<std::shared_ptr<GiveCoinState>>();
    if (args.NotifyID != PEOPLE_DIALOGUE_OPEN || !stay)
        return;
    // A room without an entry in InfoList is passed over.
    const auto info = std::ranges::find(InfoList, stay->tableCtrl->pTable->exhibition_room, &Info::RoomID);
    if (info != InfoList.end())
        info->Prefab->GetComponent<ADialogueCtrl>()->InitADialogue(stay);
}

void CDialogueCtrl::OnCreate() {
    m_CExpression->SetActive(false);
    // Read once and kept; PickFace filters a copy, so the list stays complete.
    CList = DialoguesOfType(PDialogue::kFace);
    ExNotify::Instance().RegisterNotify({PEOPLE_EXPRE_CLOSE, PEOPLE_DI_EXPRE_CLOSE}, &CDialogueCtrl::HandleNotification,
                                        this);
}

void CDialogueCtrl::HandleNotification(const NotifyArgs& args) {
    const std::optional<ExpreInfo> info = args.Args.As<ExpreInfo>();
    // The notification decides the payload: a bare visitor is compared with OwnerOpen, an
    // ExpreInfo with the visitor in ExOwnerOpen. A payload of another type matches nothing.
    const bool isMine = args.NotifyID == PEOPLE_EXPRE_CLOSE ? args.Args.As<Ref<VisitorCtrl>>() == OwnerOpen
                                                            : info && info->OwnerOpenInfo == ExOwnerOpen.OwnerOpenInfo;
    if (isMine && go)
        go->Destroy();
}

void CDialogueCtrl::OpenCExpre() {
    ShowFaceFor(kAnyFace);
}

void CDialogueCtrl::OpenCExpreInfo() {
    // Star counts outside 0 to 3 fall back to any face; 4 becomes level 0, for example.
    const bool isStarCount = ExOwnerOpen.Stars >= 0 && ExOwnerOpen.Stars <= kMostStars;
    ShowFaceFor(isStarCount ? ExOwnerOpen.Stars : kAnyFace);
}

void CDialogueCtrl::ShowFaceFor(int tableLevel) {
    // When no face suits, the expression node keeps its present state, which is hidden after
    // OnCreate.
    if (const PDialogue* face = PickFace(CList, tableLevel))
        SetDiaExpreTexture(face->Dialogue);
}

void CDialogueCtrl::SetDiaExpreTexture(std::string_view name) {
    BundleManager::Instance().SetAssetBundleSprite(m_ExpressionImg, Const::SPRITE_ATLAS_EXHIBITION, name);
    m_CExpression->SetActive(true);
}

} // namespace Quorvane
