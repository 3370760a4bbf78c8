#include "core/body_test.h"
#include "core/states/attack_bow.h"
#include "support/fighters.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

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
