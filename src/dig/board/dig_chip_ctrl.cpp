/*
 * Runs a dig from laying the board to the last tap. A notification clears the old board, lays
 * tiles, buries chips and opens the camera and the window; a tap then spends a step, hides what it
 * hit and may drop gold. Taps don't look for freed chips: hiding the cover ends the contact that a
 * chip's own collider watches, and the chip reports itself to OnDigOut, which sends it to the box.
 * The game ends here when the steps or the cells run out, or in the box's code once that is full.
 */
#include "dig/board/dig_chip_ctrl.h"

#include "dig/board/board_layout.h"
#include "dig/board/chip.h"
#include "dig/shop/shop_progress.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/delay_destroy.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_proxy.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/template.h"

namespace Quorvane {
namespace {

constexpr float kSecondRollStartSeconds = 0.2f;
constexpr float kEffectSeconds = 1;

// A chip's middle, from that of its anchor cell.
constexpr Vec3 kBigChipOffset{0.66f, -1, 0};
constexpr Vec3 kSmallChipOffset{0, -1, 0};

constexpr int kTapsForGold = 3;
constexpr float kGoldSpread = 0.2f;
constexpr float kCoinScale = 2;
constexpr Vec3 kCoinRise{0, 2, 0};
constexpr float kCoinRiseSeconds = 0.5f;

void Discard(const Node& parent) {
    for (const Ref<Node>& child : parent.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

// The copy is switched on last, so one made from an inactive template first becomes active in its
// proper place.
Ref<Node> PlaceCopy(const Node& source, Ref<Node> parent, Vec3 position) {
    const Ref<Node> copy = Instantiate(source, parent);
    copy->SetPosition(position);
    copy->SetActive(true);
    return copy;
}

} // namespace

REGISTER_COMPONENT(DigChipCtrl);

void DigChipCtrl::OnCreate() {
    // These last from creation to destruction, unlike the tap handler, which comes and goes with
    // the component's enabled state.
    ExNotify::Instance().RegisterNotify({DIG_CHIP_INIT, CAMERA_OPENED}, &DigChipCtrl::HandleNotification, this);
}

void DigChipCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void DigChipCtrl::OnEnable() {
    Service<Input>().fingerTap.Add(this, &DigChipCtrl::HandleFingerTap);
}

void DigChipCtrl::OnDisable() {
    Service<Input>().fingerTap.Remove(this);
}

void DigChipCtrl::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == DIG_CHIP_INIT)
        InitDigChip();
    else
        RTCamera::YieldToOpened(RTCameraType::DigChip, args);
}

Ref<Node> DigChipCtrl::Cell(int index) const {
    // Rows and columns count from 1 in the names: index 7 is 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, so
    // it is the third cell of Line2.
    return Grid1->Find(Format("Line{0}/MaJiang_00_{1}", index / kBoardSide + 1, index % kBoardSide + 1));
}

void DigChipCtrl::InitDigChip() {
    ResetSteps();
    // This clears large tiles and chips that were left buried. A chip that reached the box has a
    // slot as its parent by now and isn't touched.
    Discard(*Grid2);
    Discard(*Chip);
    for (const Ref<Node>& lid : Lids())
        lid->GetComponent<Animator>()->SetBool("Close", false);
    // Digging only hides a cell, so the same 25 nodes serve the next game once they are shown
    // again.
    for (int index = 0; index < kBoardSide * kBoardSide; ++index)
        Cell(index)->SetActive(true);
    LayTiles();
    BuryChips();

    RTCamera::Open(RTCameraType::DigChip);
    UIManager::Instance().OpenWndBy(Wnd::DigChip);
    // The window has started a roll already. The cup is still opening, so this one only draws the dice anew.
    CallLater(kSecondRollStartSeconds, Bind(this, &DigChipCtrl::StartRollDice));
}

void DigChipCtrl::ResetSteps() {
    StepNum = VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kDigSteps);
}

void DigChipCtrl::LayTiles() {
    for (const int anchor : DrawTileAnchors()) {
        const Ref<Node> cell = Cell(anchor);
        const Vec2 size = cell->GetComponent<BoxCollider2D>()->size;
        // Half a cell to the right of the anchor's middle and half a cell down is the corner where
        // the four covered cells meet. For anchor 7 those are cells 7, 8, 12 and 13, and the tile
        // is centred between them.
        PlaceCopy(*Grid2CardObj, Grid2, cell->ToWorld({size.x / 2, -size.y / 2, 0}));
    }
}

void DigChipCtrl::BuryChips() {
    for (const auto& [anchor, big] : DrawChips()) {
        const Vec3 position = Cell(anchor)->ToWorld(big ? kBigChipOffset : kSmallChipOffset);
        const Ref<Node> chip = PlaceCopy(big ? *Chip1Obj : *Chip2Obj, Chip, position);
        // The name replaces the one copied from the template, as the box and the shop later read
        // the chip's size from it.
        chip->SetName(ChipName(big));
        chip->GetComponent<DigChipCollider>()->Init();
    }
}

void DigChipCtrl::StartRollDice() {
    gaiZAnim->SetRandomStep();
    gaiZAnim->OpenGaiZ();
    SendNotification(DIG_CHIP_ROLL_START);
}

void DigChipCtrl::HandleFingerTap(const Finger& finger) {
    // A tap on the interface must not also dig the board behind it, and a tap while another view
    // is on must not spend a step.
    if (finger.overUi || !RTCamera::IsOn(RTCameraType::DigChip))
        return;
    const Ray ray = RTCamera::CameraOf(RTCameraType::DigChip).ScreenToRay(finger.position);
    if (const Ref<Collider2D> hit = Physics2D::Pick(ray, Const::LAYER_DIG_CELL))
        OnTouchCell(&hit->GetNode());
}

void DigChipCtrl::OnTouchCell(Ref<Node> cellTrans) {
    if (StepNum < 1)
        return;
    PostSound("Play_BaoYan");
    --StepNum;
    // Each third tap is a chance of gold, and the count starts over even if a chip under the cell
    // prevents the drop. The test has to come before the cell is hidden, because it asks the
    // cell's own collider what it touches.
    if (++Nam >= kTapsForGold) {
        if (Sum(*cellTrans))
            DropGold(cellTrans->Position());
        Nam = 0;
    }
    SendNotification(DIG_CHIP_USE_STEP);
    cellTrans->SetActive(false);
    PlayEffect("Environment/VFX/VFX_XR_MaJiang_01", cellTrans->Position());

    // The cell just dug is inactive by now and is skipped. Only Grid1 is searched, so a large tile
    // that is still lying doesn't keep the game going.
    const auto cellLeft = Grid1->FindInChildren<BoxCollider2D>(Inactive::Skip);
    if (StepNum < 1 || !cellLeft)
        StartRoutine(CloseBoxAndShowResult());
}

bool DigChipCtrl::Sum(const Node& a) const {
    return !a.GetComponent<BoxCollider2D>()->IsTouching(layerMask);
}

void DigChipCtrl::DropGold(Vec3 position) {
    const Ref<Node> coin = NewCoin(&GetNode(), position);
    coin->SetLocalScale(kCoinScale);
    PostSound("Play_JinBiChuXian");
    Tween::Move(coin, position + kCoinRise, kCoinRiseSeconds);
    // The coin lasts a second, twice as long as its rise, so it rests at the top for the other
    // half.
    coin->Destroy(kEffectSeconds);

    const auto usual = static_cast<float>(ShopProgress::Now().current.produce_gold);
    // The drop varies by a fifth either way, and the cast cuts off the fraction: a usual 100 gives
    // about 80 to 120.
    const auto amount = static_cast<int>(Random::Range(usual - kGoldSpread * usual, usual + kGoldSpread * usual));
    SendNotification(TIP_DIGCHIP_GOLDTEXT, ArgList{std::to_string(amount), coin});
    // The hall adds a ticket's worth, so the player receives more than is shown.
    ExhibitionProxy::Instance().PickupGold(amount);
}

void DigChipCtrl::OnDigOut(Ref<Node> chipTran) {
    PostSound("Play_FanChuFeiCui");
    PlayEffect("Environment/VFX/VFX_DaMo_Finish_01", chipTran->Position());
    StartRoutine(FlyChipToBox(chipTran));
}

void DigChipCtrl::PlayEffect(std::string_view path, Vec3 position) {
    PlaceCopy(*GetNode().Find(path), &GetNode(), position)->AddComponent<DelayDestroy>()->Init(kEffectSeconds);
}

} // namespace Quorvane
