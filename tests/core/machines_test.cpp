#include "core/body_test.h"
#include "core/states/attack_bow.h"
#include "core/states/standing.h"
#include "game/game.h"
#include "support/fighters.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

/// A state that notes each step it takes: when, and how long.
class Probe : public AnimState {
public:
    static constexpr std::array kPlays = {AgentActionRoll::kType};

    using AnimState::AnimState;

    void Update() override { Steps.push_back({Time::SinceLevelLoad(), Time::Delta()}); }

    std::vector<std::pair<float, float>> Steps;
};

/// Its default state notes its steps too.
class StandingProbe : public Probe {
public:
    static constexpr std::array<AgentActionFactory::E_Type, 0> kPlays{};

    using Probe::Probe;
};

/// Stands until a roll begins the probe.
template <class Standing>
class ProbeMachineOn : public AnimFSM {
public:
    ProbeMachineOn(Animation* animEngine, Agent* owner) : AnimFSM(animEngine, owner) {
        Place<Standing>(0);
        Place<Probe>(1);
        AnimFSM::Initialize();
    }

    Probe& Probed() const { return dynamic_cast<Probe&>(*Current()); }
};
using ProbeMachine = ProbeMachineOn<AnimStateIdle>;

/// Steps the machine in the updates, as `AnimComponent` does.
template <class Stepped = ProbeMachine>
class ProbeHostOf : public Behaviour {
public:
    void Update() override { Machine->UpdateAnimStates(); }

    std::unique_ptr<Stepped> Machine;
};
using ProbeHost = ProbeHostOf<>;

class Machines : public BodyTest {
public:
    /// A peasant outside the pools, who has not started yet.
    static Agent& WithMachine(E_AnimFSMTypes type) {
        const Template odd("Odd", [type](SceneObject& root) {
            BuildEnemy(root, Peasant);
            root.Get<AnimComponent>()->TypeOfFSM = type;
        });
        Agent& agent = *odd.Instantiate().Get<Agent>();
        agent.BlackBoard.DontUpdate = true;
        Place(agent, {0, 0, 5}, 0);
        return agent;
    }

    /// The index of the state that the action starts; -1 for none.
    static int RouteOf(Agent& agent, AgentActionFactory::E_Type kind) {
        Machine(agent).Reset();
        Machine(agent).Initialize();
        agent.BlackBoard.ActionAdd(AgentActionFactory::Create(kind));
        if (Machine(agent).IsIdle()) return -1;
        int index = 0;
        while (!Machine(agent).IsIn(index)) ++index;
        return index;
    }
};

TEST_F(Machines, EachTypeRoutesOnlyWhatItCanDo) {
    using enum AgentActionFactory::E_Type;
    using Type = E_AnimFSMTypes;
    const auto kinds = {E_GOTO,   E_COMBAT_MOVE, Rotate,  E_ATTACK, E_ATTACK_ROLL,  E_PLAY_IDLE_ANIM,
                        E_INJURY, E_KNOCKDOWN,   E_BLOCK, E_DEATH,  E_ATTACK_WHIRL, E_ROLL};
    const std::pair<Type, std::vector<int>> table[] = {
        {Type::Player, {1, -1, -1, 3, -1, -1, 7, -1, -1, 8, -1, 4}},
        {Type::Archer, {1, 2, 3, 4, -1, 5, 6, 7, -1, 8, -1, -1}},
        {Type::Swordsman, {1, 2, 3, 4, -1, 5, 6, 7, 9, 8, -1, -1}},
        {Type::Peasant, {1, 2, 3, 4, -1, 5, 6, 7, -1, 8, -1, -1}},
        {Type::Musketeer, {1, 2, 3, 4, -1, 5, 6, 8, -1, 7, 9, -1}},
        {Type::MiniBoss02, {1, 2, 3, 4, 5, 6, 7, -1, 8, 9, -1, -1}},
        {Type::Boss03, {1, 2, 3, 4, -1, 5, 6, -1, 7, 8, -1, -1}},
        {Type::BossOrochi, {1, 2, 3, 4, -1, 5, 6, -1, 7, 8, -1, -1}},
    };
    for (const auto& [type, expected] : table) {
        Agent& agent = WithMachine(type);
        RunFrames();
        std::vector<int> routes;
        for (const auto kind : kinds) routes.push_back(RouteOf(agent, kind));
        EXPECT_EQ(routes, expected) << static_cast<int>(type);
    }
}

TEST_F(Machines, AnActionThatNoStatePlaysStaysActiveAndAFailedOneIsIgnored) {
    Agent& peasant = Puppet(Peasant);
    const AgentAction& block = Post<AgentActionBlock>(peasant);
    Post<AgentActionAttack>(peasant, [](auto& attack) { attack.SetFailed(); });
    EXPECT_TRUE(Machine(peasant).IsIdle());
    RunSeconds(1);
    EXPECT_TRUE(block.IsActive());
}

TEST_F(Machines, AnUnknownTypeIsLoggedAndFailsEveryAction) {
    Agent& agent = WithMachine(static_cast<E_AnimFSMTypes>(12));
    RunFrames(2);
    EXPECT_TRUE(Attack(agent, nullptr).IsFailed());
    agent.Object().Send(&ISpawnable::Deactivate);
    EXPECT_THAT(Problems(), ::testing::ElementsAre("Odd unkown type of FSM"));
    Logged.clear();
}

TEST_F(Machines, AnActionPostedBetweenSpawnAndStartPlays) {
    Agent& agent = WithMachine(E_AnimFSMTypes::Peasant);
    agent.Object().Send(&ISpawnable::Activate, agent.GetTransform());
    agent.BlackBoard.DontUpdate = true;
    EXPECT_NEAR(TimeToSucceed(Attack(agent, nullptr)), 0.9f, kSlack);
}

// A state begun after its machine's step in a frame, as the player's orders begin his, begins a 60th of a
// second after that frame began: at 60 frames a second it takes its first step with the next frame, in a longer
// frame at once, in shorter ones when it has run half a 60th. A frame a little longer than a 60th does not step
// at once.
TEST_F(Machines, AStateBegunAfterItsMachinesStepBeginsASixtiethAfterItsFrameBegan) {
    ProbeHost& host = SceneObject::Create("Probe").Add<ProbeHost>();
    host.Machine = std::make_unique<ProbeMachine>(Hero().Object().Get<Animation>(), &Hero());
    // Out of play, the camera leaves the time scale alone.
    Game::Instance->GameState = E_GameState::Shop;
    const struct {
        float Fps, Scale;
        int FramesToWait;
        /// In scaled seconds.
        float FirstStep;
    } cases[] = {
        {60, 1, 1, 1 / 60.0f},
        {60, 0.25f, 1, 1 / 240.0f},
        {59, 1, 1, 2 / 59.0f - 1 / 60.0f},
        {20, 1, 0, 1 / 20.0f - 1 / 60.0f},
        {20, 0.5f, 0, (1 / 20.0f - 1 / 60.0f) / 2},
        {30, 1, 0, 1 / 60.0f},
        {144, 1, 3, 4 / 144.0f - 1 / 60.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Fps) + " fps at a scale of " + std::to_string(c.Scale));
        FrameSeconds = 1 / c.Fps;
        Time::SetScale(c.Scale);
        RunFrames(2);
        const float posted = Time::SinceLevelLoad();
        host.Machine->DoAction(AgentActionFactory::Create<AgentActionRoll>());
        Probe& probe = host.Machine->Probed();
        RunFrames(c.FramesToWait + 1);
        ASSERT_EQ(probe.Steps.size(), 2u);
        EXPECT_NEAR(probe.Steps[0].first - posted, c.FramesToWait * FrameSeconds * c.Scale, 1e-5f);
        EXPECT_NEAR(probe.Steps[0].second, c.FirstStep, 1e-5f);
        EXPECT_FLOAT_EQ(probe.Steps[1].second, Time::Delta());
        probe.Steps.clear();
        host.Machine->Initialize();
    }
    Time::SetScale(1);
    Game::Instance->GameState = E_GameState::Game;
}

// Begun again while it waits, it keeps its place: begun in every frame, it would otherwise never move.
TEST_F(Machines, AStateBegunAgainWhileItWaitsKeepsItsPlace) {
    ProbeHost& host = SceneObject::Create("Probe").Add<ProbeHost>();
    host.Machine = std::make_unique<ProbeMachine>(Hero().Object().Get<Animation>(), &Hero());
    FrameSeconds = 1 / 144.0f;
    RunFrames(1);
    for (int frame = 0; frame < 4; ++frame) {
        host.Machine->DoAction(AgentActionFactory::Create<AgentActionRoll>());
        RunFrames(1);
    }
    EXPECT_EQ(host.Machine->Probed().Steps.size(), 1u);
}

// A wait for the first step belongs to the life in which its state was begun.
TEST_F(Machines, AFighterSentOutAgainWaitsForHisFirstStepAfresh) {
    ProbeHost& host = SceneObject::Create("Probe").Add<ProbeHost>();
    host.Machine = std::make_unique<ProbeMachine>(Hero().Object().Get<Animation>(), &Hero());
    FrameSeconds = 1 / 144.0f;
    RunFrames(1);
    const auto begin = [&] {
        host.Machine->DoAction(AgentActionFactory::Create<AgentActionRoll>());
        host.Machine->Probed().Steps.clear();
    };
    // Of the frames that follow the one in which the state was begun, after its machine's step.
    const auto frameOfFirstStep = [&] {
        for (int frame = 1; frame <= 5; ++frame) {
            RunFrames(1);
            if (!host.Machine->Probed().Steps.empty()) return frame;
        }
        return 0;
    };
    begin();
    const int fresh = frameOfFirstStep();
    EXPECT_EQ(fresh, 3) << "three frames of 144 hold a 60th";
    host.Machine->Initialize();

    // Given back to his pool while it waits, and sent out again in the same frame.
    begin();
    RunFrames(2);
    host.Machine->Reset();
    host.Machine->Initialize();
    begin();
    EXPECT_EQ(frameOfFirstStep(), fresh) << "the wait of his last life went on";
}

// Ended before its first step, a state takes its wait with it: the default state steps in every frame.
TEST_F(Machines, AStateEndedWhileItWaitsLeavesNoWaitBehind) {
    auto& host = SceneObject::Create("Probe").Add<ProbeHostOf<ProbeMachineOn<StandingProbe>>>();
    host.Machine = std::make_unique<ProbeMachineOn<StandingProbe>>(Hero().Object().Get<Animation>(), &Hero());
    FrameSeconds = 1 / 144.0f;
    RunFrames(1);
    host.Machine->DoAction(AgentActionFactory::Create<AgentActionRoll>());
    RunFrames(1);
    host.Machine->Current()->Release();
    RunFrames(1);
    ASSERT_TRUE(host.Machine->IsIdle());
    Probe& standing = host.Machine->Probed();
    standing.Steps.clear();
    RunFrames(2);
    ASSERT_EQ(standing.Steps.size(), 2u);
    EXPECT_FLOAT_EQ(standing.Steps[0].second, Time::Delta());
}

TEST_F(Machines, DeactivationEndsTheRunningStateOnce) {
    Agent& bowman = Puppet(Bowman);
    const AgentAction& shot = Attack(bowman, nullptr);
    ASSERT_TRUE(IsIn<AnimStateAttackBow>(bowman));
    auto& component = *bowman.Object().Get<AnimComponent>();
    component.Deactivate();
    EXPECT_EQ(shot.Status, Status::E_SUCCESS);
    // Leaving the bow state again would set the time scale.
    Time::SetScale(0.5f);
    component.Deactivate();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

}  // namespace
}  // namespace lanternfall
