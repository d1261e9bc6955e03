#include "foundation/const.h"
#include "guide/steps/step.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"

// The first coin that a visitor leaves in the first room.
namespace Quorvane {
namespace {

constexpr Rect kViewsOfFirstRoom{{-2, -12}, {2, -7}};
constexpr Vec3 kViewOfFirstRoom{0, -9, -50};

} // namespace

GUIDE_STEP(D_PickUpGold) {
    const auto table = args.Get<ExhibitionTableCtrl>(0);
    if (table && table->pTable->exhibition_room == Const::GUIDE_FIRST_ROOM && table->awardGoldTrans->ChildCount() > 0 &&
        !IsHallCovered())
        Talk(step, Next(GuideStep::C_ClickGold, {table}));
}

GUIDE_STEP(C_ClickGold) {
    const auto table = args.Get<ExhibitionTableCtrl>(0);
    if (!table)
        return;

    // A sweeper or a thief may take the coin at any moment. The lesson goes on without it, or no other could begin.
    const Ref<Node> coin = table->awardGoldTrans->Child(0);
    const Action pickUp = [this, coin] {
        if (coin)
            ExhibitionCtrl::Instance().PickupGold(coin, false);
        CheckGuide(GuideStep::D_BaseGuideEnd);
    };
    const Action point = [this, &step, coin, pickUp] {
        if (coin)
            PointIntoView(step, RTCameraType::Exhibition, coin->Position(), {}, pickUp);
        else
            Complete(step, pickUp);
    };

    if (HallCameraIsWithin(kViewsOfFirstRoom))
        point();
    else
        StartRoutine(MoveCamera(kViewOfFirstRoom, kShortGlideSeconds, point));
}

GUIDE_STEP(D_BaseGuideEnd) {
    Talk(step);
}

} // namespace Quorvane
