/*
 * Decides what a cut reveals. Roll grades the stone by price, rolls for a crack, then loads the
 * cut face and, if needed, the crack that takes its look from that face. The run counters live in
 * BoothManager, so they carry over from one cut to the next. The wrappers are applied afterwards
 * to each half, hull parent first.
 */
#include "workshop/saw/cut_outcome.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "garden/villa_lib_proxy.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_manager.h"
#include "stone/stone_manager.h"
#include "workshop/saw/crack_ctrl.h"

namespace Quorvane {
namespace {

constexpr float kRiseUpRatio = 1.5f;
constexpr float kRiseRatio = 1;
constexpr float kLossLessRatio = 0.7f;
constexpr int kLongestRunOfCracks = 2;
constexpr int kLongestCleanRun = 2;
constexpr std::string_view kBarrenFace = "SM_StoneBad_01";

/// Counts one more of a run. True when that makes it too long, and then it starts again.
bool BreaksRun(int& run, int longest) {
    // With a longest run of 2, the first two calls return false; the third returns true and sets
    // the count back to 0.
    if (++run <= longest)
        return false;
    run = 0;
    return true;
}

Ref<Node> CreateCrack(const Material& face, const UStone& stone) {
    const std::string model = Random::Pick(Rows<PStoneCrack>()).model;
    const Ref<Node> crack = BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_CRACK_PATH, model);
    StoneManager::Instance().SetCrackMaterial(crack->GetComponent<MeshRenderer>()->OwnMaterial(), face, stone);
    crack->AddComponent<CrackCtrl>()->Init();
    return crack;
}

// Only the position is copied; Keep::World holds the half in place while its parent changes. A
// half "X" ends up under "HullParent-X", and that under "AnimRoot-HullParent-X".
Ref<Node> Wrap(Ref<Node> inner, const std::string& prefix) {
    const Ref<Node> wrapper = Node::Create(prefix + inner->Name());
    wrapper->SetPosition(inner->Position());
    inner->SetParent(wrapper, Keep::World);
    return wrapper;
}

} // namespace

ESliceResult GradeCut(const UStone& stone) {
    // Grading a stone without a core also clears the core fields of the booth's current stone, if
    // there is one.
    if (!stone.IsHaveCore) {
        if (const std::shared_ptr<UStone> current = BoothManager::Instance().CurrentUStone()) {
            current->IsHaveCore = false;
            current->iHaveCoreJMJIndex = 0;
        }
        return ESliceResult::FAILED;
    }

    const PStoneCore& core = GetRow<PStoneCore>(stone.CoreId);
    // The rate is a percentage of the core's buy price: at rate 50 and buy price 200 the cost is
    // 100, so a sell price of 120 gives 1.2, a RISE. A ratio equal to a limit gets the lower
    // grade.
    const float cost =
        static_cast<float>(GetRow<PStone>(stone.StoneId).rate) / 100 * static_cast<float>(core.buy_price);
    const float ratio = static_cast<float>(core.sell_price) / cost;
    if (ratio > kRiseUpRatio)
        return ESliceResult::RISE_UP;
    if (ratio > kRiseRatio)
        return ESliceResult::RISE;
    return ratio > kLossLessRatio ? ESliceResult::LOSS_LESS : ESliceResult::LOSS;
}

bool RollCrack(ESliceResult grade, int crackRate) {
    const int draw = Util::Range(1, 100);
    // Barren stones and stones without a crack rate leave both run counters as they were.
    if (grade == ESliceResult::FAILED || crackRate <= 0)
        return false;

    BoothManager& booth = BoothManager::Instance();
    if (draw < crackRate) {
        // iProtectNoCrack counts cracks in a row, iProtectHaveCrack clean cuts in a row. With no
        // bird bonus, a third crack running is turned into a clean cut; a third clean cut running
        // becomes a crack.
        booth.iProtectHaveCrack = 0;
        const int birdBonus = VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kCrackStreak);
        return !BreaksRun(booth.iProtectNoCrack, kLongestRunOfCracks + birdBonus);
    }
    booth.iProtectNoCrack = 0;
    return BreaksRun(booth.iProtectHaveCrack, kLongestCleanRun);
}

std::shared_ptr<Material> LoadCutFace(std::string_view name) {
    const auto material = BundleManager::Instance().LoadBundle<Material>(Const::COMBINE_MATERIAL_STONE_CROSSCORE_PATH,
                                                                         fmt::format("{0}.mat", name));
    return material ? material->Copy() : std::make_shared<Material>();
}

CutOutcome CutOutcome::Roll(UStone& stone) {
    CutOutcome outcome{.result = GradeCut(stone)};
    const bool cracks = RollCrack(outcome.result, stone.iCrackRate);
    if (outcome.result == ESliceResult::FAILED) {
        outcome.face = LoadCutFace(kBarrenFace);
        StoneManager::Instance().SetCoreMaterial(*outcome.face, stone.CoreParams);
        return outcome;
    }

    outcome.face = LoadCutFace(GetRow<PStoneCore>(stone.CoreId).cross_material);
    if (cracks) {
        outcome.crack = CreateCrack(*outcome.face, stone);
        stone.bGenCrack = true;
    }
    return outcome;
}

Ref<Node> WrapInHullParent(Ref<Node> hull) {
    return Wrap(hull, "HullParent-");
}

Ref<Node> WrapInAnimRoot(Ref<Node> hullParent) {
    return Wrap(hullParent, "AnimRoot-");
}

} // namespace Quorvane
