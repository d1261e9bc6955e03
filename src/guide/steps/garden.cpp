#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/pond/windows/fish_level_window.h"
#include "garden/villa_lib_ctrl.h"
#include "guide/steps/step.h"
#include "platform/ui/text.h"

// The garden: the first koi, which is free, the first feeding, the essence, and the first tree, free too. The
// windows of the garden ask for the steps that follow their own moments.
namespace Quorvane {
namespace {

/// Where the garden's camera sees the first tree's slot.
constexpr Vec3 kViewOfFirstTree{-4.28f, 9.79f, -50};

Action Sending(CLIENT_NOTIFI_ID notification) {
    return [notification] { SendNotification(notification); };
}

} // namespace

GUIDE_STEP(D_FirstVillaEnter) {
    if (const Ref<Button> entry = args.Get<Button>(0))
        Talk(step, Next(GuideStep::C_Villa_FirstClickButton, {entry}));
}

GUIDE_STEP(C_Villa_FirstClickButton) {
    PointAtButton(step, args.Get<Button>(0));
}

GUIDE_STEP(D_Open_Villa) {
    if (const Ref<Button> koiButton = args.Get<Button>(0))
        Talk(step, Next(GuideStep::C_Click_FishPond, {koiButton}));
}

GUIDE_STEP(C_Click_FishPond) {
    const Ref<Node> pond = VillaLibCtrl::Instance().FishGame;
    if (pond)
        PointIntoView(step, RTCameraType::VillaLib, pond->Position(), {pond},
                      Bind(&VillaLibCtrl::Instance(), &VillaLibCtrl::OnClick));
}

GUIDE_STEP(D_First_CatchFish) {
    const Ref<UIFishLevelItem> koi = args.Get<UIFishLevelItem>(1);
    if (!koi)
        return;
    if (const Ref<Button> buy = args.Get<Button>(0)) {
        if (const Ref<Text> label = UIHelper::Get<Text>(&buy->GetNode(), "Text"))
            label->SetText("免费");
    }
    koi->adv = true;
    Talk(step, Next(GuideStep::C_Buy_Fish, args.All()));
}

GUIDE_STEP(C_Buy_Fish) {
    const Ref<UIFishLevelItem> koi = args.Get<UIFishLevelItem>(1);
    const Ref<Button> buy = args.Get<Button>(0);
    if (!koi || !buy)
        return;
    PointAt(step, buy->GetNode(), [koi, next = Next(GuideStep::D_GetFirstFish, args.All())] {
        next();
        if (koi)
            koi->OnButtonClick();
    });
}

GUIDE_STEP(D_GetFirstFish) {
    Talk(step, Next(GuideStep::C_CloseWind, args.All()));
}

GUIDE_STEP(C_CloseWind) {
    PointAtButton(step, args.Get<Button>(2), Sending(VILLA_FEED_BEGINNER));
}

// The pond has no food yet: feeding asks for some, and the tasks give it.
GUIDE_STEP(D_Click_Feeding) {
    PointAtButton(step, args.Get<Button>(0), Next(GuideStep::C_GetFeed, args.All()));
}

GUIDE_STEP(C_GetFeed) {
    // The pond's offer to fetch food would lie over the master's words and take the taps meant for them.
    UIManager::Instance().CloseWndBy(Wnd::Confirm);
    Talk(step, Next(GuideStep::D_ClickFeed, args.All()));
}

GUIDE_STEP(D_ClickFeed) {
    const Ref<Button> obtainFeed = args.Get<Button>(1);
    if (!obtainFeed)
        return;
    UIManager::Instance().CloseWndBy(Wnd::Confirm);
    PointAtButton(step, obtainFeed, Next(GuideStep::C_Task));
}

GUIDE_STEP(C_Task) {
    Talk(step, Next(GuideStep::C_AdvTask));
}

GUIDE_STEP(C_AdvTask) {
    Talk(step, Sending(VILLA_FEEDADV_BEGINNER));
}

GUIDE_STEP(D_ClickFeedAdv) {
    PointAtButton(step, args.Get<Button>(0), Next(GuideStep::C_FeedFish));
}

GUIDE_STEP(C_FeedFish) {
    Talk(step, [] {
        UIManager::Instance().CloseWndBy(Wnd::VillaFishTask);
        SendNotification(VILLA_FEED_BEGINNER);
    });
}

// With food in hand, by either way.
GUIDE_STEP(D_Click_Again_Feeding) {
    PointAtButton(step, args.Get<Button>(0), Next(GuideStep::C_ProducetEssence));
}

GUIDE_STEP(C_ProducetEssence) {
    Talk(step, Next(GuideStep::C_GetEssence));
}

GUIDE_STEP(C_GetEssence) {
    Talk(step, Next(GuideStep::C_Tree));
}

GUIDE_STEP(C_Tree) {
    Talk(step,
         [this] { StartRoutine(MoveVillaCamera(kViewOfFirstTree, kLongGlideSeconds, Sending(VILLA_TREE_BEGINNER))); });
}

GUIDE_STEP(D_ClickTree) {
    PointAtButton(step, args.Get<Button>(0), Next(GuideStep::C_Bird));
}

GUIDE_STEP(C_Bird) {
    Talk(step, Sending(VILLA_BUYTREE_BEGINNER));
}

GUIDE_STEP(D_BuyTree) {
    PointAtButton(step, args.Get<Button>(0), Next(GuideStep::C_FirstTree));
}

GUIDE_STEP(C_FirstTree) {
    Talk(step, Next(GuideStep::C_VillaEnd));
}

// The garden is the player's from here.
GUIDE_STEP(C_VillaEnd) {
    Talk(step);
}

} // namespace Quorvane
