/*
 * Pins down when components are created, enabled, stepped and destroyed, and how routines, delayed
 * calls, events and references behave around those moments. Witness and Stepper write what happens
 * to them into a shared diary, and the tests take the diary and compare its order. Taking also
 * empties it, so each check sees only what was written since the last one. Time moves only when a
 * test steps the world.
 */
#include "platform/scene/layout_rect.h"
#include "support/log_capture.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : std::vector<std::string> {
    // Swaps in an empty diary and returns the old one, so entries are never reported twice.
    static std::vector<std::string> Take() { return std::exchange(Service<Diary>(), {}); }
};

/// Writes each of its callbacks into the diary.
class Witness final : public Component {
public:
    void Note(std::string_view what) { Service<Diary>().push_back(GetNode().Name() + " " + std::string(what)); }

    // Runs up to the first wait within StartRoutine, so "before" is written at once. The
    // parameters are taken by value because the routine goes on after the call that made it has
    // returned.
    Routine NoteAround(Wait wait, Action between) {
        Note("before");
        co_await wait;
        CallIfSet(between);
        Note("after");
        co_await NextFrame();
        Note("last");
    }

    /// Waits `seconds` so many times, then once more for `last` after a frame.
    Routine WaitInARow(int count, double seconds, double last) {
        for (int i = 0; i < count; ++i)
            co_await Seconds(seconds);
        Note("row");
        co_await NextFrame();
        co_await Seconds(last);
        Note("last");
    }

    // Goes on only when the inner routine has finished. If the inner one fails, "outer" is never
    // written.
    Routine Wrap(Routine inner) {
        co_await std::move(inner);
        Note("outer");
    }

    Action onDestroy;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        CallIfSet(onDestroy);
    }
};

class Stepper final : public Component {
    void OnStart() override { Service<Diary>().push_back("start"); }
    void FixedUpdate() override { Service<Diary>().push_back("fixed"); }
    void Update() override { Service<Diary>().push_back("update"); }
    void LateUpdate() override { Service<Diary>().push_back("late"); }
};

class Lifetime : public WorldTest {
protected:
    // Drops the "create" and "enable" entries, along with anything else in the diary, so a test
    // must make its witnesses before the entries it wants to check.
    Ref<Witness> NewWitness(std::string name) {
        const Ref<Witness> witness = Node::Create(std::move(name))->AddComponent<Witness>();
        Diary::Take();
        return witness;
    }
};

TEST_F(Lifetime, CreationWaitsForTheFirstActivation) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    const Ref<Node> child = Node::Create("a", parent);
    child->AddComponent<Witness>();
    Frames(1);
    EXPECT_THAT(Diary::Take(), ElementsAre());

    // Leaving the inactive parent is the first activation, so creation and enabling both happen
    // here. The later switch off and on repeats only the enabling.
    child->SetParent(nullptr, Keep::Local);
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_THAT(Diary::Take(), ElementsAre("a create", "a enable", "a disable", "a enable"));
}

// "a before" comes from StartRoutine, ahead of the step. Within the step the posted call runs
// first and routines resume between Update and LateUpdate. Destroy was asked for before the step,
// yet the node lives through all of it and goes at the end.
TEST_F(Lifetime, AFrameRunsItsStepsInOrder) {
    const Ref<Witness> witness = NewWitness("a");
    witness->GetNode().AddComponent<Stepper>();
    witness->StartRoutine(witness->NoteAround(NextFrame(), {}));
    world.Post([&] { witness->Note("reply"); });
    witness->GetNode().Destroy();
    world.Step(1.0 / 30);
    EXPECT_THAT(Diary::Take(), ElementsAre("a before", "a reply", "start", "fixed", "update", "a after", "late",
                                           "a disable", "a destroy"));
}

TEST_F(Lifetime, AReferenceHoldsUntilTheFrameEndsAndThenThrows) {
    const Ref<Witness> witness = NewWitness("a");
    witness->GetNode().Destroy();
    // Until the frame ends the node can still be found, although its destruction is already due.
    EXPECT_EQ(Node::FindInScene("a").Get(), &witness->GetNode());
    Frames(1);

    // A newcomer takes over the dead object's counter, and must not revive the reference.
    NewWitness("b");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Note("too late"), DeadReference);
}

// DestroyNow runs in the middle of the routine, whose code still has to write "a after" with the
// node's name. The routine is dropped at its next wait, so "last" does not appear even after three
// frames.
TEST_F(Lifetime, ARoutineThatDestroysItsOwnerRunsToItsNextWait) {
    const Ref<Witness> witness = NewWitness("a");
    witness->StartRoutine(witness->NoteAround(Seconds(0), [witness] { witness->GetNode().DestroyNow(); }));
    Frames(3);
    EXPECT_THAT(Diary::Take(), ElementsAre("a before", "a disable", "a destroy", "a after"));
}

TEST_F(Lifetime, DeactivationEndsRoutinesButNotDelayedCalls) {
    const Ref<Witness> witness = NewWitness("a");
    witness->StartRoutine(witness->NoteAround(Seconds(1), {}));
    witness->CallLater(1, [witness] { witness->Note("called"); });
    witness->SetActive(false);
    RunFor(2);
    EXPECT_THAT(Diary::Take(), ElementsAre("a before", "a disable", "a called"));
}

// At scale 2 a wait of one second is over after half a second of unscaled time: not yet after 29
// frames, but well within the 30 that follow.
TEST_F(Lifetime, WaitsFollowTheScaledClock) {
    Time::SetScale(2);
    const Ref<Witness> scaled = NewWitness("scaled");
    scaled->StartRoutine(scaled->Wrap(scaled->NoteAround(Seconds(1), {})));
    Frames(29);
    EXPECT_THAT(Diary::Take(), ElementsAre("scaled before"));
    Frames(30);
    EXPECT_THAT(Diary::Take(), ElementsAre("scaled after", "scaled last", "scaled outer"));

    Frames(1);
    Diary::Take();
    scaled->StartRoutine(scaled->NoteAround(Seconds(0), {}));
    Diary::Take();
    Frames(1);
    EXPECT_THAT(Diary::Take(), ElementsAre("scaled after")) << "no time is one frame";
}

// Ten waits of 0.35 s make 3.5 s. Rounding each up to whole frames of 1/3 s would take 20 frames,
// or 6.67 s, whereas carrying the remainder over ends the row after 11 frames, at 3.67 s. With
// waits of 0.05 s several must end within one frame.
TEST_F(Lifetime, WaitsInARowLastTheirSumInLongFramesAndAWaitAfterAFrameCountsFromThatFrame) {
    const Ref<Witness> witness = NewWitness("a");
    const struct {
        double frame, wait;
    } cases[] = {{kFrame, 0.35}, {0.1, 0.35}, {1.0 / 3, 0.35}, {0.1, 0.05}, {1.0 / 3, 0.05}, {1.0 / 3, 0.3}};
    for (const auto& [frame, wait] : cases) {
        SCOPED_TRACE(fmt::format("waits of {} s in frames of {} s", wait, frame));
        frameLength = frame;
        witness->StartRoutine(witness->WaitInARow(10, wait, 1));
        const double start = Time::Elapsed();
        // The routine writes nothing before "row", so the first entry marks the end of the ten
        // waits. The loop further down waits for "last" in the same way.
        while (Diary::Take().empty())
            Frames(1);
        EXPECT_NEAR(Time::Elapsed() - start, 10 * wait, frame);
        // The small margin allows for rounding in the summed frame times; apart from that a wait
        // may not end early.
        EXPECT_GE(Time::Elapsed() - start, 10 * wait - 1e-5);
        const double rowEnded = Time::Elapsed();
        while (Diary::Take().empty())
            Frames(1);
        // One frame passes for NextFrame, then a full second counted from there. Time left over
        // from the row must not shorten it.
        EXPECT_NEAR(Time::Elapsed() - rowEnded, frame + 1, frame);
        EXPECT_GE(Time::Elapsed() - rowEnded, frame + 1 - 1e-5);
    }
}

TEST_F(Lifetime, AnErrorEndsOneRoutineAndNamesItsOwner) {
    const LogCapture log;
    const Ref<Witness> failing = NewWitness("a");
    const Ref<Witness> other = NewWitness("b");
    // Following an empty reference throws inside the inner routine. That ends the wrapping routine
    // too, hence neither "a after" nor "outer", while the other witness carries on.
    failing->StartRoutine(failing->Wrap(failing->NoteAround(NextFrame(), [] { Ref<Node>()->Destroy(); })));
    other->StartRoutine(other->NoteAround(NextFrame(), {}));
    Frames(2);
    EXPECT_THAT(Diary::Take(), ElementsAre("a before", "b before", "b after", "b last"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Witness on \"a\": followed a reference to a missing Node")));
}

TEST_F(Lifetime, AHandlerCanReplaceItselfAndDestroyItsEvent) {
    auto clicked = std::make_unique<Event<>>();
    std::string heard;
    // The handler reads its captured word after clearing the event and destroying it, so the
    // running handler must be kept alive until it returns. A hundred characters are too many for a
    // string's inner buffer, so the word lives on the heap. Neither the removed handler nor the
    // new one may run in this raise.
    clicked->Add([&, word = std::string(100, 'x')] {
        clicked->Clear();
        clicked->Add([&] { heard += "new"; });
        clicked.reset();
        heard += word;
    });
    clicked->Add([&] { heard += "removed"; });
    clicked->Raise();
    EXPECT_EQ(heard, std::string(100, 'x'));
}

TEST_F(Lifetime, ASceneLoadSparesSurvivors) {
    const Ref<Witness> passing = NewWitness("passing");
    const Ref<Witness> survivor = NewWitness("survivor");
    survivor->GetNode().SurviveSceneLoads();
    world.LoadScene("next", CopyTree(Template::Parse(R"(<Node name="next"><Node name="new"/></Node>)")->Root()));
    EXPECT_FALSE(passing);
    EXPECT_TRUE(survivor);
    EXPECT_TRUE(Node::FindInScene("new"));
}

// Makes its own worlds, since the end of a world is what it checks. The first one ends with a
// routine still waiting and entries left in the diary, and the second must find an empty diary.
TEST(Teardown, NodesCanReadEachOtherToTheLastAndANewWorldStartsClean) {
    for (int run = 0; run < 2; ++run) {
        // Declared outside the block because onDestroy writes to it while the world is ending.
        std::string seenWhileEnding;
        {
            World world;
            EXPECT_THAT(Diary::Take(), ElementsAre());
            const Ref<Node> first = Node::Create("first");
            const Ref<Witness> second = Node::Create("second")->AddComponent<Witness>();
            second->onDestroy = [&, first] { seenWhileEnding = first->Name(); };
            second->StartRoutine(second->NoteAround(Seconds(9), {}));
        }
        EXPECT_EQ(seenWhileEnding, "first");
    }
}

} // namespace
} // namespace Quorvane
