/*
 * Checks the queue, the easing functions and the factories that recycle actions and orders. An
 * object is taken with `Create` and handed back with `Return`, after which the factory may give
 * the same object to its next user; the tests compare pointers to see that happen. The factories
 * are static and outlive a test, so the fixture empties them of spares first. `ActionRef` is
 * tested as the way to keep hold of an action whose object may change hands.
 */
#include <gmock/gmock.h>

#include "core/agent.h"
#include "core/agent_actions.h"
#include "core/mathfx.h"
#include "core/queue.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using Factory = AgentActionFactory;
using OrderType = AgentOrder::E_OrderType;

TEST(Queue, IsFirstInFirstOutAlsoAfterRunningEmpty) {
    Queue<const char*> queue;
    EXPECT_EQ(queue.Dequeue(), nullptr);
    EXPECT_EQ(queue.ToString(), "()");
    // The second round starts with a queue that has just run empty, where a stale head or tail
    // would show.
    for (int round = 0; round < 2; ++round) {
        queue.Enqueue("a");
        queue.Enqueue("b");
        EXPECT_EQ(queue.ToString(), "(a, b)");
        EXPECT_STREQ(queue.Peek(), "a");
        EXPECT_EQ(queue.Count(), 2u);
        EXPECT_STREQ(queue.Dequeue(), "a");
        EXPECT_STREQ(queue.Dequeue(), "b");
        EXPECT_EQ(queue.Dequeue(), nullptr);
    }
    queue.Enqueue("c");
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Peek(), nullptr);
}

TEST(Mathfx, EasingsClampTheirFactorAndNotTheirInput) {
    // The curve is v² × (3 - 2v), clamped to 0 and 1 after it is computed. For 1.5 it gives 2.25 ×
    // 0 = 0, for 2 it gives -4, clamped to 0, and for -1 it gives 5, clamped to 1 and thus 10.
    for (const auto& [value, eased] : {std::pair{0.5f, 5}, {1, 10}, {1.5f, 0}, {2, 0}, {-1, 10}}) {
        EXPECT_FLOAT_EQ(Mathfx::Hermite(0.0f, 10.0f, value), eased) << value;
    }
    // The factor is the sine of v × 90 degrees: a third gives sin 30° = 0.5, 2 gives sin 180° = 0,
    // and -1 gives -1, clamped to 0.
    for (const auto& [value, eased] : {std::pair{1 / 3.0f, 5}, {1, 10}, {2, 0}, {-1, 0}}) {
        EXPECT_NEAR(Mathfx::Sinerp(0.0f, 10.0f, value), eased, 1e-4) << value;
    }
}

TEST(Mathfx, TheNearestPointIsReflectedThroughTheLinesStart) {
    EXPECT_TRUE(IsNear(Mathfx::NearestPoint({}, {1, 0, 0}, {2, 1, 0}), {-2, 0, 0}));
    // From (2, 1, 0) to the reflected point (-2, 0, 0) it is 4 across and 1 down, hence the root
    // of 17.
    EXPECT_FLOAT_EQ(Mathfx::DistanceFromPointToVector({}, {1, 0, 0}, {2, 1, 0}), std::sqrt(17.0f));
}

class Pools : public EngineTest {
public:
    Pools() {
        Factory::DiscardSpares();
        AgentOrderFactory::DiscardSpares();
    }
};

TEST_F(Pools, EveryKindButTheJumpHasItsClass) {
    const int before = Factory::HandedOutCount();
    for (int i = 0; i < static_cast<int>(Factory::E_Type::E_COUNT); ++i) {
        const auto kind = static_cast<Factory::E_Type>(i);
        AgentAction* action = Factory::Create(kind);
        ASSERT_EQ(action == nullptr, kind == Factory::E_Type::E_ATTACK_JUMP);
        EXPECT_TRUE(!action || action->Type == kind) << i;
        // For the jump this returns null, which must pass without effect: the count at the end has
        // to equal the one at the start.
        Factory::Return(action);
    }
    EXPECT_THAT(Problems(), ::testing::ElementsAre("no AgentAction to create"));
    EXPECT_EQ(Factory::HandedOutCount(), before);
}

TEST_F(Pools, ARecycledActionResetsOnlyItsOwnShare) {
    auto* attack = Factory::Create<AgentActionAttack>();
    attack->Hit = attack->AttackPhaseDone = true;
    attack->AttackType = E_AttackType::Counter;
    attack->AttackDir = {1, 0, 0};
    attack->SetFailed();
    EXPECT_EQ(attack->ToString(), "HumanActionAttack no target Counter E_FAILED");
    Factory::Return(attack);

    ASSERT_EQ(Factory::Create<AgentActionAttack>(), attack);
    EXPECT_EQ(attack->ToString(), "HumanActionAttack no target None E_ACTIVE");
    EXPECT_FALSE(attack->Hit || attack->AttackPhaseDone);
    // The direction is what the last user left, while the flags, the type and the status are
    // fresh. Whoever takes an attack has to set its direction himself.
    EXPECT_EQ(attack->AttackDir, Vector3::Right());
    Factory::Report();
    EXPECT_EQ(CountLogged("Action Factory m_ActionsInAction 1"), 1);
    EXPECT_EQ(CountLogged("E_ATTACK"), 1);
    Factory::Return(attack);
}

TEST_F(Pools, ActionsComeBackInAnyOrderAndOnlyOnce) {
    std::vector<AgentAction*> first, second;
    for (int i = 0; i < 3; ++i) first.push_back(Factory::Create<AgentActionMove>());
    // The repeated 0 and 2 are ignored, so three spares wait in the order 0, 2, 1 and come out in
    // that order. The fourth action has to be a new object; a double return would have handed one
    // object to two users.
    for (int i : {0, 0, 2, 1, 2}) Factory::Return(first[i]);
    for (int i = 0; i < 4; ++i) second.push_back(Factory::Create<AgentActionMove>());
    EXPECT_THAT(second, ::testing::ElementsAre(first[0], first[2], first[1],
                                               ::testing::Not(::testing::AnyOfArray(first))));
    for (AgentAction* action : second) Factory::Return(action);
}

TEST_F(Pools, AReferenceNeverReachesTheNextUserOfItsAction) {
    auto* action = Factory::Create<AgentActionRoll>();
    ActionRef<AgentActionRoll> mine = action;
    EXPECT_TRUE(mine.IsActive());
    Factory::Return(action);
    ASSERT_EQ(Factory::Create<AgentActionRoll>(), action);

    EXPECT_TRUE(mine.IsFinished());
    EXPECT_EQ(mine.Get(), nullptr);
    // Completing through the old reference must do nothing, or it would end the action of the new
    // user.
    mine.Complete();
    EXPECT_TRUE(action->IsActive());
    Factory::Return(action);
}

TEST_F(Pools, AReferenceReadsTheOutcomeOfItsActionUntilTheActionIsTakenAgain) {
    using Status = AgentAction::E_State;
    // An action returned while still active counts as finished but not as failed.
    for (const auto& [ending, failed] :
         {std::pair{Status::E_SUCCESS, false}, {Status::E_FAILED, true}, {Status::E_ACTIVE, false}}) {
        auto* action = Factory::Create<AgentActionGoTo>();
        const ActionRef<> mine = action;
        action->Status = ending;
        Factory::Return(action);
        EXPECT_TRUE(mine.IsFinished());
        EXPECT_EQ(mine.IsFailed(), failed);
        ASSERT_EQ(Factory::Create<AgentActionGoTo>(), action);
        // Once the object is taken again its status belongs to the new user, so even a failure can
        // no longer be read through the old reference.
        EXPECT_FALSE(mine.IsFailed());
        Factory::Return(action);
    }
}

TEST_F(Pools, AnOrderKeepsItsStaleFieldsWithinASceneAndNotBeyond) {
    const auto cycle = [](Vector3 position) {
        AgentOrder* order = AgentOrderFactory::Create(OrderType::E_USE);
        // Reads the position that the last user left and puts the new one in its place, so each
        // cycle reports what the cycle before it wrote.
        const Vector3 stale = std::exchange(order->Position, position);
        AgentOrderFactory::Return(order);
        return stale;
    };
    const auto build = [] { SceneObject::Create("Fighter").Add<Agent>(); };
    LoadScene("first", build);
    cycle({1, 2, 3});
    EXPECT_EQ(cycle({4, 5, 6}), (Vector3{1, 2, 3}));
    LoadScene("second", build);
    // Without the change of scene this would still be (4, 5, 6).
    EXPECT_EQ(cycle({}), Vector3::Zero());
}

}  // namespace
}  // namespace lanternfall
