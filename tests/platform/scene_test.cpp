/*
 * Checks the scene runtime by recording callbacks as text: probes append "object.event" to one
 * trace, and tests compare it with the expected order. Other tests use plain hosts for routines,
 * handles and activation. A test builds objects, advances the engine by frames or seconds, and
 * then reads the trace or object state. Many tests clear the trace first, because creating a probe
 * already writes to it. The trace belongs to the fixture and has to outlive the probes that refer
 * to it.
 */
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes each callback to a trace, then runs what the test put under that name.
struct Probe : Behaviour {
    explicit Probe(Trace& trace) : Events(trace) {}

    // The event is recorded before the action runs, so whatever the action causes appears after it
    // in the trace. The action runs at each matching event, and it must be set along with Trigger,
    // since calling an empty std::function throws.
    void Note(const std::string& event) {
        Events.push_back(Object().Name + "." + event);
        if (event == Trigger) Action();
    }
    void OnCreate() override { Note("create"); }
    void Start() override { Note("start"); }
    void PhysicsUpdate() override { Note("step"); }
    void Update() override { Note("update"); }
    void AfterUpdate() override { Note("after"); }
    void OnGui() override { Note("gui"); }
    void OnDestroy() override { Note("destroy"); }
    void Called() { Note("call"); }

    Routine Loop(float seconds) {
        for (;;) {
            // A wait of 0 still gives way to the engine: the loop resumes once in a frame and does
            // not spin.
            co_await WaitForSeconds(seconds);
            Note("wait");
        }
    }
    Routine LoopAtFrameEnd() {
        for (;;) {
            co_await WaitForEndOfFrame();
            Note("end");
        }
    }

    Trace& Events;
    std::string Trigger;
    std::function<void()> Action;
};

struct Host : Behaviour {};

class SceneTest : public EngineTest {
protected:
    // With a frame as long as one physics step, a frame at normal time scale makes exactly one
    // step.
    SceneTest() { FrameSeconds = Time::kPhysicsStep; }
    // The probes write to the trace until they are destroyed.
    ~SceneTest() override { Restart(); }

    Probe& AddProbe(std::string name) { return SceneObject::Create(std::move(name)).Add<Probe>(Events); }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(Events.begin(), Events.end(), event));
    }

    // As a member, the trace is destroyed after the destructor's body but before the base class is
    // torn down. The restart in that body therefore has to get rid of the probes while they can
    // still write here.
    Trace Events;
};

TEST_F(SceneTest, AFrameRunsItsStagesInOrderAndBehavioursInOrderOfCreation) {
    Probe& a = AddProbe("a");
    AddProbe("b");
    a.StartRoutine(a.LoopAtFrameEnd());
    a.StartRoutine(a.Loop(0));
    // The delay is shorter than one frame, so the call falls due in the frame under test. It comes
    // after the updates of both probes, not right after that of its own probe.
    a.CallLater("Called", &Probe::Called, 0.01f);
    Events.clear();
    RunFrames();
    EXPECT_THAT(Events, ElementsAre("a.start", "b.start", "a.step", "b.step", "a.update", "b.update", "a.call",
                                    "a.wait", "a.after", "b.after", "a.gui", "b.gui", "a.end"));
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTimeAndALongFrameIsCapped) {
    Probe& probe = AddProbe("a");
    probe.Trigger = "step";
    probe.Action = [] { EXPECT_EQ(Time::Delta(), Time::kPhysicsStep); };
    GetEngine().Frame(30);
    // A frame of 30 seconds is cut to 5 steps. Eight frames at a quarter of the speed then add 8 *
    // 0.25 = 2, and a stopped clock adds none, while updates go on: 1 + 8 + 8 = 17.
    EXPECT_EQ(Count("a.step"), 5);
    Time::SetScale(0.25f);
    RunFrames(8);
    EXPECT_EQ(Count("a.step"), 7);
    Time::SetScale(0);
    RunFrames(8);
    EXPECT_EQ(Count("a.step"), 7);
    EXPECT_EQ(Count("a.update"), 17);
}

TEST_F(SceneTest, WhatIsSwitchedOnInMidFrameStartsBeforeItsFirstCallback) {
    Probe& pool = AddProbe("pool");
    SceneObject& pooled = AddProbe("pooled").Object();
    pooled.SetActive(false);
    pool.Trigger = "update";
    // The physics stage has passed by now, so the pooled probe gets no step. It was created after
    // the pool, so its own update is still to come in this frame, and its start must come before
    // that.
    pool.Action = [&] { pooled.SetActive(true); };
    RunFrames();
    std::erase_if(Events, [](const std::string& event) { return !event.starts_with("pooled"); });
    EXPECT_THAT(Events,
                ElementsAre("pooled.create", "pooled.start", "pooled.update", "pooled.after", "pooled.gui"));
}

TEST_F(SceneTest, ASceneIsWholeBeforeCreationCallbacksAndATemplateRunsThemAtOnce) {
    const Template copy("copy", [&](SceneObject& root) { root.Add<Probe>(Events); });
    LoadScene("one", [&] {
        Probe& first = AddProbe("first");
        // Setting the trigger after adding the probe works because creation callbacks wait until
        // the whole builder has run. For the same reason the callback can find "second", which is
        // added later.
        first.Trigger = "create";
        first.Action = [&] {
            EXPECT_NE(SceneObject::Find("second"), nullptr);
            copy.Instantiate();
        };
        AddProbe("second");
    });
    EXPECT_THAT(Events, ElementsAre("first.create", "copy.create", "second.create"));
}

TEST_F(SceneTest, AfterALoadRequestOnlyKeptObjectsHearAnything) {
    Scenes::Add("Next", [&] { AddProbe("new"); });
    Probe& leaver = AddProbe("leaver");
    Probe& other = AddProbe("other");
    Probe& kept = AddProbe("kept");
    kept.Object().KeepAcrossScenes();
    other.StartRoutine(other.LoopAtFrameEnd());
    // The call, the routine and the update of this probe are all due in the frame of the request,
    // so their absence from the trace shows that the request silences them at once.
    other.CallRepeatedly("Called", &Probe::Called, 0, 0.01f);
    RunFrames(3);
    const Handle<Probe> stale = &other;
    leaver.Trigger = "update";
    leaver.Action = [&] {
        Events.clear();
        // The name matches without regard to case. The swap waits for the end of the frame, which
        // the kept object still completes.
        Scenes::Load("nEXT");
    };
    RunFrames();
    EXPECT_THAT(Events, ElementsAre("kept.update", "kept.after", "kept.gui", "leaver.destroy", "other.destroy",
                                    "new.create"));
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(Time::SinceLevelLoad(), 0);
}

TEST_F(SceneTest, TheHostGetsBackFreedMemoryBetweenTheDepartingSceneAndTheNext) {
    Restart({.ReturnFreedMemory = [this] { Events.push_back("return"); }});
    Scenes::Add("Next", [&] { AddProbe("new"); });
    AddProbe("leaver");
    RunFrames();
    Events.clear();
    Scenes::Load("Next");
    RunFrames();
    EXPECT_THAT(Events, ElementsAre("leaver.destroy", "return", "new.create"));
    Events.clear();
    // Called on the engine directly, the load happens at once, without a frame in between.
    GetEngine().LoadScene("Next");
    EXPECT_THAT(Events, ElementsAre("new.destroy", "return", "new.create"));
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndTheRunningOneStays) {
    AddProbe("a");
    Scenes::Load("nowhere");
    Scenes::Load(7);
    RunFrames(2);
    EXPECT_EQ(Problems().size(), 2u);
    EXPECT_EQ(Count("a.update"), 2);
}

TEST_F(SceneTest, AHandleStaysNullWhenItsSlotIsUsedAgain) {
    SceneObject& parent = SceneObject::Create("parent");
    const Handle<SceneObject> child = &parent.CreateChild("child");
    const Handle<Host> component = &child->Add<Host>();
    parent.Destroy();
    RunFrames();
    // The newcomers are there to take over the freed slots; the old handles must not resolve to
    // them.
    for (int i = 0; i < 10; ++i) SceneObject::Create("newcomer").Add<Host>();
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
}

TEST_F(SceneTest, AChildThatHidesItselfStaysHiddenWhenItsTreeIsSwitchedOn) {
    struct Shy : Behaviour {
        void OnEnable() override { Object().SetActiveRecursively(false); }
    };
    SceneObject& zone = SceneObject::Create("zone");
    SceneObject& padlock = zone.CreateChild("padlock");
    SceneObject& blocker = padlock.CreateChild("blocker");
    SceneObject& sibling = zone.CreateChild("sibling");
    zone.SetActive(false);
    EXPECT_FALSE(sibling.IsActive());
    // The object is inactive here, so it is enabled by the next call, and OnEnable switches the
    // subtree off in the middle of the walk that switches it on. The walk must not undo that, yet
    // must still reach the sibling.
    padlock.Add<Shy>();
    zone.SetActiveRecursively(true);
    EXPECT_FALSE(padlock.IsActive());
    EXPECT_FALSE(blocker.IsActiveSelf());
    EXPECT_TRUE(sibling.IsActive());
}

// The callback is taken by value, so it lives in the coroutine's own frame. That frame must
// survive the call to end, because the code after it still uses the trace; "resumed" appears only
// if the routine is wrongly continued.
Routine EndItself(std::function<void()> end, Trace& trace) {
    co_await WaitForEndOfFrame();
    end();
    trace.push_back("ran on");
    co_await WaitForEndOfFrame();
    trace.push_back("resumed");
}

TEST_F(SceneTest, ARoutineThatEndsItselfRunsToItsNextWaitAndIsDropped) {
    const std::function<void(Host&)> endings[] = {
        [](Host& host) { host.StopRoutines("self"); },
        [](Host& host) { host.StopAllRoutines(); },
        [](Host& host) { host.Object().SetActive(false), host.Object().SetActive(true); },
        [](Host& host) { host.Object().Destroy(); },
    };
    for (const auto& end : endings) {
        Events.clear();
        Host& host = SceneObject::Create("host").Add<Host>();
        host.StartRoutine(EndItself([&] { end(host); }, Events), "self");
        RunFrames(4);
        EXPECT_THAT(Events, ElementsAre("ran on"));
    }
}

Routine Steps(int count, float seconds) {
    for (int i = 0; i < count; ++i) co_await WaitForSeconds(seconds);
}

Routine StepsThenFlag(int count, float seconds, bool& done) {
    co_await Steps(0, 1);
    co_await Steps(count, seconds);
    done = true;
}

// The waits add up to 100 * 0.02 = 2 seconds. At 60 frames a second, rounding each wait up to two
// whole frames would take about 3.3 seconds, so the time left over has to carry into the next
// wait. The three seconds with the clock stopped do not count.
TEST_F(SceneTest, AChainOfShortWaitsTakesItsTimeAtAnyFrameRateAndHaltsWithTheClock) {
    Host& host = SceneObject::Create("host").Add<Host>();
    for (const float rate : {60.0f, 75.0f, 144.0f}) {
        FrameSeconds = 1 / rate;
        bool done = false;
        const float start = Time::SinceLevelLoad();
        host.StartRoutine(StepsThenFlag(100, 0.02f, done));
        RunSeconds(1);
        Time::SetScale(0);
        RunSeconds(3);
        Time::SetScale(1);
        ASSERT_TRUE(RunUntil([&] { return done; }));
        EXPECT_NEAR(Time::SinceLevelLoad() - start, 2, 0.02f) << rate;
    }
}

TEST_F(SceneTest, DelayedCallsSurviveDeactivationButNotCancellingOrDestruction) {
    Probe& hidden = AddProbe("hidden");
    Probe& cancelled = AddProbe("cancelled");
    Probe& destroyed = AddProbe("destroyed");
    for (Probe* probe : {&hidden, &cancelled, &destroyed})
        probe->CallRepeatedly("Called", &Probe::Called, 0.5f, 0.2f);
    hidden.Object().SetActive(false);
    hidden.StartRoutine(hidden.Loop(0));
    cancelled.CancelCalls("Called");
    destroyed.Object().Destroy();
    RunSeconds(1);
    // The calls fall at 0.5, 0.7 and 0.9 seconds; the next would be at 1.1.
    EXPECT_EQ(Count("hidden.call"), 3);
    EXPECT_EQ(Count("hidden.wait") + Count("cancelled.call") + Count("destroyed.call"), 0);
    EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(SceneTest, TransformsFollowTheirParentAndKeepTheirPlaceWhenHandedOver) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& grandchild = parent.Object().CreateChild("child").CreateChild("tip").GetTransform();
    grandchild.SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(IsNear(grandchild.Position(), {0, 0, 1}));
    parent.SetPosition({5, 0, 0});
    parent.SetRotation(Quaternion::FromYaw(90));
    parent.SetLocalScale({2, 2, 2});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved
    // by 5 to x = 7. The position was read before the parent moved, so a remembered value would
    // show up here.
    EXPECT_TRUE(IsNear(grandchild.Position(), {7, 0, 0}));
    EXPECT_EQ(parent.Find("child/tip"), &grandchild);

    grandchild.SetParent(nullptr);
    parent.SetPosition({});
    EXPECT_TRUE(IsNear(grandchild.Position(), {7, 0, 0}));
    EXPECT_TRUE(IsNear(grandchild.Forward(), Vector3::Right()));
}

TEST(MathTest, DegenerateDirectionsGiveNoNaN) {
    EXPECT_EQ(Vector3{}.Normalized(), Vector3{});
    EXPECT_TRUE(Quaternion::LookRotation({}) == Quaternion{});
    // Looking straight down leaves the usual up vector parallel to the view, and opposite vectors
    // have a zero cross product, so both cases need an axis chosen another way.
    EXPECT_TRUE(IsNear(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(IsNear(Quaternion::FromTo(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down()));
    EXPECT_EQ(Angle(Vector3{}, Vector3::Up()), 0);
    EXPECT_NEAR(Quaternion::Euler({55, -120, 0}).Yaw(), -120, 1e-3f);
}

}  // namespace
}  // namespace lanternfall
