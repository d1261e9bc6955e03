/*
 * Pins down the basic building blocks: singletons that live as components, the state machine, the
 * notification bus and the loosely typed argument it carries. Most tests let small helper types
 * write letters or words into one string, so that a single comparison checks which calls came and
 * in what order. The hard cases are those where a callback changes the very thing that is calling
 * it: a state replaces itself or drops its machine, and a listener leaves or joins during
 * delivery.
 */
#include "foundation/bases/component_singleton.h"
#include "foundation/bases/fsm.h"
#include "foundation/notify/ex_notify.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class Keeper final : public SingletonForMono<Keeper> {
public:
    Keeper* seenAtCreation = nullptr;

private:
    // Asks for the instance while it is still being created. It must already be known by then, or
    // the lookup would not find this object.
    void OnCreate() override { seenAtCreation = &Instance(); }
};

using Singletons = WorldTest;

TEST_F(Singletons, OneFromASceneEndsWithItAndOneMadeOnDemandSurvives) {
    const LogCapture log;
    const Ref<Keeper> placed = Node::Create("Placed")->AddComponent<Keeper>();
    EXPECT_EQ(placed.Get(), &Keeper::Instance());
    EXPECT_THAT(log.lines, ElementsAre("[SingletonForMono] Using instance already created: Placed"));

    // Loading a scene ends the placed keeper with the old one. The next call to `Instance` makes a
    // new keeper, which has to outlive the load after it.
    world.LoadScene("second", Node::CreateDetached(""));
    const Ref<Keeper> made = Keeper::Instance();
    EXPECT_EQ(made, made->seenAtCreation);
    world.LoadScene("third", Node::CreateDetached(""));
    EXPECT_EQ(made.Get(), &Keeper::Instance());
    EXPECT_EQ(world.Roots().size(), 1u);
}

struct Walker {
    std::unique_ptr<FSM<Walker>> fsm = std::make_unique<FSM<Walker>>(*this);
    std::string diary;
};

/// Moves on to the next state from inside `Enter`; the last drops the machine. Each then reads its own members.
struct Hop final : IFSMState<Walker> {
    explicit Hop(int left) : left(left) {}

    void Enter(Walker& walker) override {
        if (left > 0)
            walker.fsm->ChangeState<Hop>(left - 1);
        else
            walker.fsm.reset();
        // By now the machine has moved on or is gone, yet `left` is still read from this state. It
        // must therefore be kept alive until its `Enter` returns.
        walker.diary += fmt::format("entered{} ", left);
    }

    void Exit(Walker& walker) override { walker.diary += fmt::format("exit{} ", left); }

    int left;
};

TEST(StateMachine, StatesOutliveTheirOwnReplacement) {
    Walker walker;
    walker.fsm->ChangeState<Hop>(3);
    // Each `Enter` changes state before it writes, so the exits come on the way in, 3 to 1, and
    // the entries on the way out, 0 to 3. Dropping the machine calls no `Exit`, so there is no
    // `exit0`.
    EXPECT_EQ(walker.diary, "exit3 exit2 exit1 entered0 entered1 entered2 entered3 ");
}

/// Writes down what the machine asks of it.
struct Noted : IFSMState<Walker> {
    explicit Noted(char name) : name(name) {}

    void Enter(Walker& walker) override { walker.diary += fmt::format("+{}", name); }
    void Execute(Walker& walker) override { walker.diary += fmt::format("*{}", name); }
    void Exit(Walker& walker) override { walker.diary += fmt::format("-{}", name); }

    char name;
};
// Behaves just like its base and differs only in class, to show that the comparison wants the
// exact class: a current `OtherNoted` does not count as `Noted`.
struct OtherNoted final : Noted {
    using Noted::Noted;
};

TEST(StateMachine, ChangesRevertsAndComparesByClass) {
    Walker walker;
    FSM<Walker>& fsm = *walker.fsm;
    EXPECT_FALSE(fsm.IsCurrentState<Noted>());
    fsm.ChangeState<Noted>('a');
    fsm.ChangeState<OtherNoted>('b');
    EXPECT_EQ(walker.diary, "+a-a+b");
    EXPECT_TRUE(fsm.IsCurrentState<OtherNoted>());
    EXPECT_FALSE(fsm.IsCurrentState<Noted>());

    fsm.RevertState();
    fsm.ChangeState(fsm.CurrentState());
    fsm.Update();
    fsm.Clear();
    // After `+a-a+b` the revert adds `-b+a`, changing to the current state leaves and enters it
    // again with `-a+a`, and the update adds `*a`. `Clear` calls nothing and keeps the current
    // state.
    EXPECT_EQ(walker.diary, "+a-a+b-b+a-a+a*a");
    EXPECT_TRUE(fsm.IsCurrentState<Noted>());

    // A null state leaves the machine with none: the old one is exited, and the update after it
    // has nothing to run.
    fsm.ChangeState(nullptr);
    fsm.Update();
    EXPECT_EQ(walker.diary, "+a-a+b-b+a-a+a*a-a");
    EXPECT_FALSE(fsm.IsCurrentState<Noted>());
}

struct Listener final : Object {
    Listener(std::string& heard, char name) : heard(heard), name(name) { Listen(); }

    void Listen() { ExNotify::Instance().RegisterNotify(GOLD_CHANGED, &Listener::Hear, this); }

    // Notes the call before running `then`, so a listener that removes itself there has still been
    // heard.
    void Hear(const NotifyArgs&) {
        heard += name;
        CallIfSet(then);
    }

    std::string& heard;
    char name;
    Action then;
};

using Bus = WorldTest;

TEST_F(Bus, DeliveryWalksTheLiveList) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    Listener c(heard, 'c');
    std::optional<Listener> late;
    a.Listen();
    a.then = [&] { ExNotify::Instance().UnRegisterNotify(GOLD_CHANGED, &a); };
    c.then = [&] { late.emplace(heard, 'd'); };
    SendNotification(GOLD_CHANGED);
    // The walk goes by position. When `a` leaves from the first place, `b` slides into it and is
    // passed over in this round, and `c` comes next. It adds `d` at the end, which the same round
    // still reaches. The second registration of `a` brings no second call.
    EXPECT_EQ(heard, "acd");

    c.then = nullptr;
    // Destroys `d` without unregistering it; the next round must pass it over, and `b` has its
    // turn again.
    late.reset();
    SendNotification(GOLD_CHANGED);
    EXPECT_EQ(heard, "acdbc");
}

TEST_F(Bus, AnObserverLeavesOneIdOnlyAndABareSendCarriesAnEmptyRecord) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    struct Recorder final : Object {
        void Hear(const NotifyArgs& args) { received.push_back(args); }
        std::vector<NotifyArgs> received;
    } recorder;
    const std::vector<NotifyArgs>& received = recorder.received;
    ExNotify::Instance().RegisterNotify({GOLD_CHANGED, DIAMOND_CHANGED}, &Recorder::Hear, &recorder);
    ExNotify::Instance().RegisterNotify(DIAMOND_CHANGED, &Listener::Hear, &a);

    ExNotify::Instance().UnRegisterNotify(GOLD_CHANGED, &a);
    SendNotification(GOLD_CHANGED);
    SendNotification(DIAMOND_CHANGED, ArgList{1, 2});
    SendNotification(DIAMOND_CHANGED, "text");
    EXPECT_EQ(heard, "baa");

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].NotifyID, GOLD_CHANGED);
    // A send without arguments carries a `NotifyArgs` that is itself empty, not an empty `Arg`.
    // `Params` answers only for an `ArgList`, so the single text has none either.
    const std::optional<NotifyArgs> empty = received[0].Args.As<NotifyArgs>();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Args.IsEmpty());
    EXPECT_FALSE(received[0].Params());
    ASSERT_TRUE(received[1].Params());
    EXPECT_EQ(received[1].Params()->size(), 2u);
    EXPECT_FALSE(received[2].Params());
}

TEST_F(Bus, AnArgumentComesOutOnlyAsWhatWentIn) {
    struct Row {};
    const Row row;
    const Ref<Node> node = Node::Create("node");
    bool choice = false;
    const Arg arg =
        ArgMap{{"list", ArgList{7, "text", &row, node, Keep::Local}}, {"call", [&](bool yes) { choice = yes; }}};
    const Arg& list = arg["list"];

    // A value comes out only as its own type, with no conversion: an int is no float, a text no
    // bool and an enum no int. A literal goes in as a string.
    EXPECT_EQ(list[0].As<int>(), 7);
    EXPECT_FALSE(list[0].As<float>());
    EXPECT_EQ(list[1].As<std::string>(), "text");
    EXPECT_FALSE(list[1].As<bool>());
    EXPECT_EQ(list[2].As<const Row*>(), &row);
    EXPECT_FALSE(list[2].As<std::shared_ptr<Row>>());
    EXPECT_EQ(list[3].As<Ref<Node>>(), node);
    EXPECT_FALSE(list[3].As<Ref<Keeper>>());
    EXPECT_FALSE(list[4].As<int>());
    // The list has five entries, 0 to 4; reading past its end gives an empty argument, not an
    // error.
    EXPECT_TRUE(list[5].IsEmpty());
    // A stored function must be asked for with its exact signature; any other gives an empty one.
    EXPECT_FALSE(arg["call"].As<Action>());
    arg["call"].As<std::function<void(bool)>>()(true);
    EXPECT_TRUE(choice);
}

} // namespace
} // namespace Quorvane
