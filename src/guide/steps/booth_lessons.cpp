#include "guide/steps/step.h"
#include "stone/booth/booth_manager.h"
#include "stone/windows/slice_add_life_window.h"
#include "stone/windows/stone_help_window.h"

// What a player meets sooner or later on a stone's road. The two offers are granted without their videos.
namespace Quorvane {
namespace {

/// The argument is the action that lets the buyer make his offer.
bool IsBuyerWaiting(const Arg& offer) {
    const auto stone = BoothManager::Instance().CurrentUStone();
    return offer.As<Action>() && stone && stone->IsTuhao;
}

} // namespace

// The first crack

GUIDE_STEP(D_SLICE_FIRST_CARCK) {
    const auto stone = args[0].As<std::shared_ptr<UStone>>();
    if (stone && stone->bGenCrack)
        Talk(step);
}

// The rich buyer

GUIDE_STEP(D_SLICE_FIRST_REVERSE) {
    if (IsBuyerWaiting(args[0]))
        Talk(step, Next(GuideStep::D_SLICE_FIRST_REVERSE_2, args.All()));
}

GUIDE_STEP(D_SLICE_FIRST_REVERSE_2) {
    if (IsBuyerWaiting(args[0]))
        Talk(step, Next(GuideStep::D_SLICE_FIRST_REVERSE_3, args.All()));
}

GUIDE_STEP(D_SLICE_FIRST_REVERSE_3) {
    if (IsBuyerWaiting(args[0]))
        Talk(step, args[0].As<Action>());
}

// The gap saw runs out of power

GUIDE_STEP(D_SLICE_GAP_POWER_END) {
    const Ref<Button> refill = args.Get<Button>(0);
    if (refill && refill->GetNode().IsActiveInScene())
        Talk(step, Next(GuideStep::C_SLICE_GAP_CLICK_LIFE, {refill}));
}

GUIDE_STEP(C_SLICE_GAP_CLICK_LIFE) {
    PointAtButton(step, args.Get<Button>(0));
}

GUIDE_STEP(C_SLICE_GAP_CLICK_LIFE_ADV) {
    if (const auto window = args.Get<UI_PopSliceAddLifeLogic>(1))
        PointAtFreeOffer(step, args.Get<Button>(0), Bind(window.Get(), &UI_PopSliceAddLifeLogic::ADCallback));
}

// The master picks a stone

GUIDE_STEP(D_BOOTH_HELP_SELECT) {
    if (!args.Get<Button>(0))
        return;
    Talk(step, Next(GuideStep::C_BOOTH_HELP_CLICK, args.All()));
    Log::Info("公交");
}

GUIDE_STEP(C_BOOTH_HELP_CLICK) {
    PointAtButton(step, args.Get<Button>(0));
}

GUIDE_STEP(C_BOOTH_HELP_CLICK_ADV) {
    if (const auto window = args.Get<UI_PopStoneHelpLogic>(1))
        PointAtFreeOffer(step, args.Get<Button>(0), Bind(window.Get(), &UI_PopStoneHelpLogic::ADCallback));
}

} // namespace Quorvane
