/*
 * Gives the player orders and follows them through goals, logged commands and movement. Give puts
 * an order straight on the black board and runs a frame, while the last test goes through the
 * stick and buttons. Log is attached when the fixture is built, so it also holds earlier commands,
 * and a test clears it where old ones would mislead.
 */
#include "ai/fight_test.h"

namespace lanternfall {
namespace {

using Order = AgentOrder::E_OrderType;

class OrdersTest : public FightTest {
public:
    void Give(Order type, Vector3 direction) {
        AgentOrder* order = AgentOrderFactory::Create(type);
        order->Direction = direction;
        // The order names no victim, so the one found later in the attack action was chosen while
        // the order was carried out.
        order->Target = nullptr;
        order->AnimAttackData = nullptr;
        PlayerAgent().BlackBoard.OrderAdd(order);
        RunFrames();
    }

    Agent* VictimOfAnAttackToward(Vector3 stick) {
        PlacePlayer({});
        // An attack left from an earlier call would end the wait below at once.
        Log.Commands.clear();
        Give(Order::E_ATTACK, stick);
        EXPECT_TRUE(Await(Log, Command::E_ATTACK));
        // Read while the attack is still running, before the wait for idle lets its action go.
        Agent* victim = PlayerAgent().BlackBoard.ActionGetAttackAction()->Target;
        EXPECT_TRUE(AwaitIdle(PlayerAgent()));
        return victim;
    }

    CommandLog& Log = CommandLog::Of(PlayerAgent());
};

TEST_F(OrdersTest, AnAttackGoesToTheEnemyInReachThatTheStickMeans) {
    // At 5.1 m this enemy is out of reach, while the one at 4.9 m below is within it.
    Puppet(E_EnemyType::Peasant, {-5.1f, 0, 0});
    EXPECT_EQ(VictimOfAnAttackToward(-Vector3::Right()), nullptr);

    Agent& ahead = Puppet(E_EnemyType::MiniBoss01, {0, 0, 4});
    Agent& aside = Puppet(E_EnemyType::MiniBoss01, {4.9f, 0, 0});
    ahead.BlackBoard.ReactOnHits = aside.BlackBoard.ReactOnHits = false;
    EXPECT_EQ(VictimOfAnAttackToward(Vector3::Right()), &aside);
    EXPECT_EQ(VictimOfAnAttackToward(Vector3::Forward()), &ahead);
    aside.BlackBoard.Invulnerable = true;
    // The stick still points at the one aside, but he cannot be hurt, so the attack turns to the
    // other.
    EXPECT_EQ(VictimOfAnAttackToward(Vector3::Right()), &ahead);
}

TEST_F(OrdersTest, ASecondDodgeChainsWithinTheSameStep) {
    Give(Order::E_DODGE, Vector3::Right());
    const int activation = PlayerAgent().CurrentGOAPGoal()->UID;
    Give(Order::E_DODGE, Vector3::Right());
    ASSERT_TRUE(RunUntil([&] { return Log.Count(Command::E_ROLL) == 2; }, 1));
    // The same UID means that the goal was never activated anew: the second roll joined the first
    // activation.
    EXPECT_EQ(PlayerAgent().CurrentGOAPGoal()->UID, activation);
    ASSERT_TRUE(AwaitIdle(PlayerAgent()));
    EXPECT_EQ(Log.Count(Command::E_ROLL), 2);
    // A single roll covers one RollDistance, so passing one and a half takes both.
    EXPECT_GT(PlayerAgent().Position().x, 1.5f * PlayerAgent().BlackBoard.RollDistance);
    EXPECT_EQ(PlayerAgent().WorldState.Order(), Order::E_NONE);
}

TEST_F(OrdersTest, MovesThatAreBrokenOffLeaveNoCommandsBehind) {
    for (int round = 0; round < 10; ++round) {
        PushStick(round % 2 ? Vector3::Right() : -Vector3::Right());
        RunSeconds(0.8f);
        // Rounds 0, 3, 6 and 9 break the run with a hit, 1, 4 and 7 with a roll, and 2, 5 and 8
        // with an attack.
        round % 3 == 0 ? Strike(PlayerAgent()) : Press(round % 3 == 1 ? Control::Roll : Control::AttackX);
        RunSeconds(0.8f);
    }
    ReleaseStick();
    RunSeconds(2);
    EXPECT_GT(Log.Count(Command::E_IDLE), 5);
    // After two seconds of rest, a command still listed would be one that a broken-off move never
    // gave back.
    EXPECT_EQ(PlayerAgent().BlackBoard.ActionCount(), 0);
}

}  // namespace
}  // namespace lanternfall
