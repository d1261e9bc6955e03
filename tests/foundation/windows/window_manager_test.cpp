/*
 * Tests the window manager and what works through it: questions, tips, messages, the transition
 * panel, button handlers, camera glides, nested lists and the hall's pinch. Each test starts in a
 * fresh hall, acts through UIManager, UIHelper or play steps, and then looks at nodes, sounds and
 * logs. Durations are pinned by two waits, one that ends just before the expected moment and one
 * just after it.
 */
#include "drive/targets.h"
#include "foundation/cameras/pinch_camera.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "foundation/windows/transition_panel.h"
#include "platform/animation/tint.h"
#include "platform/scene/layout_rect.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

class Windows : public GameTest {
protected:
    Windows() {
        Play("hall");
        // Sounds from the hall's start are dropped, so that the tests see only their own.
        driver.sounds.clear();
    }

    static UIManager& Manager() { return UIManager::Instance(); }
};

TEST_F(Windows, OnlyTheLastQuestionCanBeConfirmedAndSilently) {
    std::string confirmed;
    UIHelper::ShowConfirm("一", [&] { confirmed += "first"; });
    // The second question takes over the window with its text and its handler; the first handler
    // is never run. Cancelling the third runs nothing, so the string stays "second".
    UIHelper::ShowConfirm("二", [&] { confirmed += "second"; });
    Play("expect-text ConfirmWnd/m_Content 二\ntap ConfirmWnd/m_ConfirmButton\nexpect-hidden ConfirmWnd");
    UIHelper::ShowConfirm("三", [&] { confirmed += "third"; });
    Play("tap ConfirmWnd/m_CancelButton\nexpect-hidden ConfirmWnd");
    EXPECT_EQ(confirmed, "second");
    EXPECT_THAT(driver.sounds, testing::Not(testing::Contains("Play_UI_DianJi")));
}

TEST_F(Windows, ASecondTipStartsTheFadeAnew) {
    UIHelper::ShowTips("cs_showtips_5");
    Play("wait 1\nexpect-text TipWnd 已复制到剪贴板");
    UIHelper::ShowTips("不是键");
    // The second tip comes 1 s after the first and goes between 1.4 and 1.6 s after its own start.
    // Had the first fade run on, it would have been gone about 0.5 s after it appeared. A text
    // that is no key is shown as it stands.
    Play("wait 1.4\nexpect-text TipWnd 不是键\nwait 0.2\nexpect-hidden TipWnd");
}

TEST_F(Windows, AKeptOrPreloadedWindowWakesAfreshOnItsOwnLayer) {
    int loaded = 0;
    // A kept window is hidden on closing and not destroyed, which is why FindWnd below returns the
    // same node after the message was confirmed.
    Manager().AddToDontDestory(Wnd::Message);
    Manager().CreatePreloadingWnd(Wnd::Message, [&] { ++loaded; });
    Play("wait 0.2");
    EXPECT_EQ(loaded, 1);
    // A preloaded window exists but does not count as opened until OpenWndBy.
    EXPECT_FALSE(Manager().CheckWndOpened(Wnd::Message));

    const Ref<Node> window = Manager().OpenWndBy(Wnd::Message);
    EXPECT_EQ(window->Parent(), Manager().RootC);
    Play("tap MessageWnd/m_Confirm\nexpect-sound Play_UI_DianJi\nexpect-hidden MessageWnd");
    UIHelper::ShowMessage("又来了");
    EXPECT_EQ(Manager().FindWnd(Wnd::Message), window);
    Play("expect-text MessageWnd/m_Message 又来了");

    const LogCapture log;
    // An unknown name gives a null reference and is not remembered as open.
    EXPECT_FALSE(Manager().OpenWndBy("NoSuchWnd"));
    EXPECT_FALSE(Manager().CheckWndOpened("NoSuchWnd"));
}

TEST_F(Windows, TheTransitionBlocksAtOnceAndCoversTheScreenAtTheSwitch) {
    bool switched = false;
    // The switch happens behind the panel, so by then each line's mask has to be full; otherwise
    // the player would see the area change.
    ChangeAreaBehindPanel([&] {
        switched = true;
        for (const Ref<Node>& line : Target("TransitionPanel/Viewport").Children())
            EXPECT_GT(line->Find<Image>("Mask")->fillAmount, 0.99f);
    });
    // Checked before any frame has passed: input has to be blocked from the call on, not from the
    // first drawn frame.
    EXPECT_TRUE(Manager().CheckScreenCover());
    Play("wait 1.85\nexpect-shown TransitionPanel\nwait 0.1\nexpect-hidden TransitionPanel");
    EXPECT_TRUE(switched);
    // Hidden is not closed: the panel stays among the open windows.
    EXPECT_TRUE(Manager().CheckWndOpened(Wnd::TransitionPanel));
}

TEST_F(Windows, ThePanelOpenedAgainWhileLeavingStaysAndWipesInFromAlternateSides) {
    Manager().OpenWndBy(Wnd::TransitionPanel);
    Play("wait 1.2");
    Manager().HideWnd(Wnd::TransitionPanel);
    Play("wait 0.5");
    Manager().OpenWndBy(Wnd::TransitionPanel);
    // This is 1.1 s after HideWnd, and leaving takes between 0.85 and 0.95 s, as the end of the
    // test shows. A leave that was not called off by the reopening would have hidden the panel by
    // now.
    Play("wait 0.6\nexpect-shown TransitionPanel");
    const std::vector<Ref<Node>> lines = Target("TransitionPanel/Viewport").Children();
    ASSERT_GE(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool even = i % 2 == 0;
        EXPECT_EQ(lines[i]->Find("Header2")->IsActiveInScene(), even) << i;
        EXPECT_EQ(lines[i]->Find("Header1")->IsActiveInScene(), !even) << i;
        EXPECT_EQ(lines[i]->Find<Image>("Mask")->fill, even ? Fill::Left : Fill::Right) << i;
        const std::vector<Ref<Node>> inMask = lines[i]->Find("Mask")->Children();
        EXPECT_EQ(std::ranges::count_if(inMask, [](const Ref<Node>& node) { return node->Name() == "Background"; }), 1)
            << i;
    }
    Manager().HideWnd(Wnd::TransitionPanel);
    Play("wait 0.85\nexpect-shown TransitionPanel\nwait 0.1\nexpect-hidden TransitionPanel");
    EXPECT_TRUE(Manager().CheckWndOpened(Wnd::TransitionPanel));
}

TEST_F(Windows, EveryPictureOfTheLevelWindowEndsFullyShown) {
    Play("tap ExhibitionWnd/m_BtnLevel\nwait 1.5");
    const Node& steps = Target("UnlockLevelCommWnd/m_AnimStep");
    // Without a step the loop would check nothing and the test would pass.
    ASSERT_GT(steps.ChildCount(), 0);
    for (const Ref<Node>& step : steps.Children()) {
        EXPECT_TRUE(step->IsActiveInScene()) << step->Name();
        EXPECT_FLOAT_EQ(Tint(*step).Alpha(), 1) << step->Name();
    }
}

TEST_F(Windows, AButtonWiredTwiceRunsItsLastHandlerWithItsOwnClick) {
    const auto buttons = Template::Parse(R"(
        <Panel name="Buttons" size="1080 2160">
          <Image name="Plain" size="200 200" at="-300 0"><Button/></Image>
          <Image name="Upgrade" size="200 200" at="0 0"><Button/><SoundFac ShengJi="true"/></Image>
          <Image name="Quiet" size="200 200" at="300 0"><Button/><SoundFac/></Image>
        </Panel>)");
    const Ref<Node> panel = Instantiate(*buttons, Manager().RootC);
    panel->SetName("Buttons");
    std::string pressed;
    for (const char* name : {"Plain", "Upgrade", "Quiet"}) {
        const Ref<Button> button = panel->Find<Button>(name);
        // This handler must be replaced by the next one: no "first" may turn up in the string of
        // presses.
        UIHelper::AddButtonClick(button, [&pressed] { pressed += "first "; });
        UIHelper::AddButtonClick(button, [&pressed, name] { pressed += std::string(name) + " "; });
    }
    // A button without SoundFac plays the common click, one with ShengJi set plays the upgrade
    // sound, and one with a bare SoundFac is silent.
    const struct {
        const char* name;
        std::vector<std::string> sounds;
    } cases[] = {
        {"Plain", {"Play_UI_DianJi"}},
        {"Upgrade", {"Play_ShengJi"}},
        {"Quiet", {}},
    };
    for (const auto& [name, sounds] : cases) {
        driver.sounds.clear();
        Play(fmt::format("tap Buttons/{}", name));
        EXPECT_EQ(driver.sounds, sounds) << name;
    }
    EXPECT_EQ(pressed, "Plain Upgrade Quiet ");

    const LogCapture log;
    const Ref<Node> a = panel->Find("Plain");
    const Ref<Node> c = panel->Find("Quiet");
    // SetActive stops at the null node and logs it: a, before it, is switched off, while c, after
    // it, stays active.
    UIHelper::SetActive(false, a, Ref<Node>(), c);
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(c->IsActive());
    EXPECT_THAT(log.lines, testing::ElementsAre("//// 对象为空"));
    panel->Destroy();
}

TEST_F(Windows, AGlideUnlocksTheScreenEvenWhenItsStarterHasClosed) {
    const Ref<Camera> camera = Node::Create("Spare")->AddComponent<Camera>();
    bool arrived = false;
    const Ref<UIBase> starter = Manager().OpenWndBy(Wnd::Message)->GetComponent<UIBase>();
    // The routine runs on a window that closes at once. The glide still has to arrive, call back
    // and lift the lock, or the screen would stay blocked. The lock outlasts the 0.5 s of the
    // glide a little, and is gone by 0.7 s.
    starter->StartRoutine(Util::MoveCamera(camera, {1, 2, 3}, 0.5f, [&] { arrived = true; }));
    Manager().CloseWndBy(Wnd::Message);
    Play("wait 0.55\nexpect-shown Canvas/Lock\nwait 0.15\nexpect-hidden Canvas/Lock");
    EXPECT_TRUE(arrived);
    EXPECT_EQ(camera->GetNode().Position(), Vec3(1, 2, 3));
}

TEST_F(Windows, ANestedListGivesSidewaysDragsToTheRowAndAllOthersToThePage) {
    const auto lists = Template::Parse(R"(
        <ScrollView name="Page" size="1000 1000" content="Rows">
          <Panel name="Rows" size="1000 5000">
            <ScrollView name="Row" size="1000 1000" content="Cells" horizontal="true" vertical="false">
              <Image name="Cells" size="5000 1000"><UI_ScrollAdapter/></Image>
            </ScrollView>
          </Panel>
        </ScrollView>)");
    // Drags from the middle of a fresh page, and tells whether the row's cells moved sideways and
    // whether the page's rows moved up or down.
    const auto movedBy = [&](Vec2 way) {
        const Ref<Node> page = Instantiate(*lists, Manager().RootC);
        driver.Drag({540, 1080}, Vec2(540, 1080) + way, 0.3);
        page->Destroy();
        return std::pair(page->Find("Rows/Row/Cells")->LocalPosition().x != 0,
                         page->Find("Rows")->LocalPosition().y != 0);
    };
    // This drag rises about 20 degrees from the horizontal and belongs to the row; the next, at 45
    // degrees, already belongs to the page.
    EXPECT_EQ(movedBy({282, 103}), std::pair(true, false));
    EXPECT_EQ(movedBy({200, 200}), std::pair(false, true));
}

TEST_F(Windows, APinchZoomsTheHallSmoothlyWithinItsLimits) {
    const Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    // The waits of 2 s let the view settle, so that the limits, 50 and 20, can be compared
    // closely.
    Play("pinch 0.01\nwait 2");
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01);
    Play("pinch 2");
    // Read right after the pinch, without a wait: the view has moved only 25 * 0.154 = 3.85, to
    // 46.15. A zoom without smoothing would have jumped further.
    EXPECT_NEAR(camera.fieldOfView, 50 - 25 * 0.154, 0.05);
    Play("pinch 100\nwait 2");
    EXPECT_NEAR(camera.fieldOfView, 20, 0.01);
}

} // namespace
} // namespace Quorvane
