/*
 * Cuts one window into the current stone and puts what remains in its place. The window is counted
 * and its content booked first, because the content decides the material of the cut face. The
 * model is then split by a plane through a marker; one half falls as a slab, and the other takes
 * over the name, record and markers of the old stone. Since the record is copied last, the new
 * stone carries everything that was booked on the way.
 */
#include "stone/gap_saw/window_cut.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/physics/falling_body.h"
#include "rewards/quests/quest_manager.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/saw/cut_outcome.h"
#include "workshop/slicer/slicer.h"

namespace Quorvane {
namespace {

constexpr int kMarkerCount = 4;
constexpr int kMayCoreWindow = 2;
constexpr int kFullTurn = 360;

// The slab tips away from the stone. Full gravity would take something so small out of sight before it is seen.
constexpr float kSlabSpeed = 0.12f;
constexpr float kSlabSpin = 130;
constexpr float kSlabGravity = 1.6f;

std::shared_ptr<Material> MayCoreFace() {
    const std::shared_ptr<Material> face = LoadCutFace("Mat_Cut_Stone_KN");
    const std::string texture = Format("{0}.tga", BoothManager::Instance().str_may_stone_core);
    face->SetTexture("QieMian_Tex",
                     BundleManager::Instance().LoadBundle<Texture>(Const::SINGLE_TEXTURE_MAYSTONECORE_PATH, texture));
    face->SetFloat("QieMian_Tex_Rotate", static_cast<float>(Random::Range(-kFullTurn, kFullTurn)));
    return face;
}

/// Books what the stone's newest window shows, and gives the material for it.
std::shared_ptr<Material> RevealFace(UStone& stone) {
    BoothManager& booth = BoothManager::Instance();
    // Only the second window of a may-core stone shows the streaks. Its first one fails this test
    // and the next, which leaves such stones out, and so ends at the bare rock.
    if (stone.IsMayStoneCore && stone.iOpenWindowCount == kMayCoreWindow) {
        stone.IsTuhao = true;
        stone.iHaveYellowIndex = kMayCoreWindow;
        QuestManager::Instance().Validate(Quest::Condition::Identification2, 1);
        return MayCoreFace();
    }
    if (!stone.IsMayStoneCore && booth.IsHaveCoreJMJIndex()) {
        booth.bIsCutCore = true;
        QuestManager::Instance().Validate(Quest::Condition::Identification2, 1);
        return LoadCutFace(GetRow<PStoneCore>(stone.CoreId).cross_material);
    }
    return LoadCutFace("SM_StoneBad_01");
}

/// Lets a slab fall towards `side` (1 is the right), in place of the last one.
void DropSlab(Ref<Node> slab, float side) {
    const Ref<Node> saw = BoothManager::Instance().pBoothCtrl->tsRoot->Find("GapElectricSawPivot/GapElectricSaw");
    const Ref<Node> holder = saw->Find("SliceGapSlot/Rock_02");
    // Clears the slab of an earlier cut, so that the holder has at most one.
    holder->DestroyChildren();
    // Keep::World leaves the slab where it was cut; only its parent changes.
    slab->SetParent(holder, Keep::World);
    slab->SetLayer(holder->GetLayer());

    const Ref<FallingBody> body = slab->AddComponent<FallingBody>();
    // The sign of `side` turns both the push and the spin round, so a left slab mirrors a right
    // one: 1 gives a speed of 0.12 to the right, -1 the same to the left.
    body->velocity = kRight * side * kSlabSpeed;
    body->spin = -kForward * side * kSlabSpin;
    body->gravity = kSlabGravity;
}

void ReplaceStone(const StoneItemCtrl& original, Ref<Node> kept) {
    Node& old = original.GetNode();
    kept->SetName(old.Name());
    const Ref<StoneItemCtrl> stone = kept->AddComponent<StoneItemCtrl>();
    stone->InitBuyClone(original);
    BoothManager::Instance().SetCurrentStoneCtrl(stone);
    // The markers have to move before the old node is destroyed, since the next cut looks for its
    // marker under the new stone. Keeping their world position keeps the planes where they were.
    for (int marker = 0; marker < kMarkerCount; ++marker)
        old.Find(Format("GapPoint{0}", marker))->SetParent(kept, Keep::World);
    old.SetActive(false);
    old.Destroy();
}

} // namespace

void CutInspectionWindow() {
    const Ref<StoneItemCtrl> original = BoothManager::Instance().CurrentStoneCtrl();
    const Node& model = original->GetNode();
    UStone& stone = *original->uStone;
    // Uses the count from before it is raised: the first window is cut at GapPoint0, the second at
    // GapPoint1. The increment on the next line must stay below this one and above RevealFace,
    // which expects the new window's number.
    const Ref<Node> marker = model.Find(Format("GapPoint{0}", stone.iOpenWindowCount));
    const bool isFirst = ++stone.iOpenWindowCount == 1;
    const std::shared_ptr<Material> face = RevealFace(stone);

    // A plane that misses leaves the stone whole: it is the only one that the player has in hand.
    const std::optional<SlicedHull> hull = SlicerExtensions::Slice(model, marker->Position(), model.Right(), face);
    if (!hull || !hull->IsSplit())
        return;

    const Ref<Node> right = hull->CreateUpperHull(model, face);
    const Ref<Node> left = hull->CreateLowerHull(model, face);
    // The first cut drops the right half and keeps the left; the second does the reverse.
    DropSlab(isFirst ? right : left, isFirst ? 1 : -1);
    ReplaceStone(*original, isFirst ? left : right);
    // Counts once for a stone, however many windows follow, and only if the plane really split it.
    if (isFirst)
        QuestManager::Instance().Validate(Quest::Condition::Identification1, 1);
}

} // namespace Quorvane
