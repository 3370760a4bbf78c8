/*
 * Checks the board through which an agent receives orders and actions, and the moods that it
 * keeps. Orders and actions come from factories that count what they have handed out, and several
 * tests use that count to see that everything was given back. The order tests write the current
 * order straight into the world state and then add a new one. The mood tests set all four moods to
 * the same middle value, trigger one change, and compare the result.
 */
#include "core/body_test.h"
#include "game/game.h"

namespace lanternfall {
namespace {

using OrderType = AgentOrder::E_OrderType;
using enum E_PropKey;

class Board : public BodyTest {
public:
    // Fills the order before adding it, because reach is measured from its target or position at
    // the moment it is added. The order must not be used after this call, as the board gives it
    // back to the factory.
    void Order(OrderType type, const std::function<void(AgentOrder&)>& fill = {}) {
        AgentOrder* order = AgentOrderFactory::Create(type);
        if (fill) fill(*order);
        Hero().BlackBoard.OrderAdd(order);
    }
    // Writes the world state directly, past the rules for replacing orders. This way any order can
    // be made the current one.
    void ForceOrder(OrderType type) { Hero().WorldState.SetWSProperty(E_ORDER, type); }
};

TEST_F(Board, OnlyADodgeReplacesAnAttackAndNothingADodgeOrAUse) {
    using enum OrderType;
    const int handedOut = AgentOrderFactory::HandedOutCount();
    const struct {
        // Read a row as: with Current in force, New is added and Result remains. An attack yields
        // to a dodge but not to a move, while a use holds even against a dodge.
        OrderType Current, New, Result;
    } cases[] = {{E_GOTO, E_ATTACK, E_ATTACK}, {E_STOPMOVE, E_GOTO, E_GOTO},   {E_ATTACK, E_GOTO, E_ATTACK},
                 {E_ATTACK, E_DODGE, E_DODGE}, {E_DODGE, E_STOPMOVE, E_DODGE}, {E_USE, E_DODGE, E_USE}};
    for (const auto& c : cases) {
        ForceOrder(c.Current);
        Order(c.New);
        EXPECT_EQ(Hero().WorldState.Order(), c.Result) << &c - cases;
    }
    // Accepted and refused orders alike have gone back to the factory.
    EXPECT_EQ(AgentOrderFactory::HandedOutCount(), handedOut);
}

TEST_F(Board, OrdersMeasureTheirReach) {
    Agent& enemy = Puppet(E_EnemyType::Peasant);
    // Weapon range lies between 2.19 and 2.21. For a use, below, a distance of exactly 1 still
    // counts as reached.
    for (const auto& [distance, reached] : {std::pair{2.19f, true}, {2.21f, false}}) {
        // The attack of the round before would otherwise still be in force and could keep the new
        // order from being taken.
        ForceOrder(OrderType::E_NONE);
        Place(enemy, {0, 0, distance}, 0);
        Order(OrderType::E_ATTACK, [&](AgentOrder& order) { order.Target = &enemy; });
        EXPECT_EQ(Hero().WorldState.IsTrue(E_IN_WEAPONS_RANGE), reached);
    }
    for (const auto& [distance, reached] : {std::pair{1.0f, true}, {1.01f, false}}) {
        ForceOrder(OrderType::E_NONE);
        Order(OrderType::E_USE, [x = distance](AgentOrder& order) { order.Position = {x, 0, 0}; });
        EXPECT_EQ(Hero().WorldState.IsTrue(E_AT_TARGET_POS), reached);
    }
}

TEST_F(Board, AnUpdateReturnsOneEndedActionOrElseDropsADeadTarget) {
    BlackBoard& board = Hero().BlackBoard;
    // Clears what the level's start may have left, so that the counts below cover only the three
    // actions posted here.
    board.Reset();
    board.DesiredTarget = &Spawn(E_EnemyType::Peasant, {0, 0, 5}, 0);
    board.DesiredTarget->BlackBoard.Health = 0;
    Post<AgentActionIncommingAttack>(Hero());
    Post<AgentActionIdle>(Hero()).SetSuccess();
    Post<AgentActionIdle>(Hero()).SetFailed();

    // Three actions are posted, one active and two ended. The first two updates return one ended
    // action each and leave the dead target alone. Only the third, with nothing left to return,
    // drops it.
    for (int left : {2, 1}) {
        board.Update();
        EXPECT_EQ(board.ActionCount(), left);
        EXPECT_NE(board.DesiredTarget, nullptr);
    }
    board.Update();
    EXPECT_EQ(board.DesiredTarget, nullptr);
    EXPECT_TRUE(board.ActionGet(0)->IsActive());
}

TEST_F(Board, HandlersHearEachActionOnceInTheirOrder) {
    struct Listener : IActionHandler {
        Listener(std::string& heard, char name) : Heard(heard), Name(name) {}
        void HandleAction(AgentAction*) override { Heard += Name; }
        std::string& Heard;
        char Name;
    };
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    // The first listener is added twice but must be kept once. The first action then gives "ab",
    // and after its removal the second adds "b".
    for (Listener* listener : {&a, &b, &a}) Hero().BlackBoard.ActionHandlerAdd(listener);
    Post<AgentActionIdle>(Hero());
    Hero().BlackBoard.ActionHandlerRemove(&a);
    Post<AgentActionIdle>(Hero());
    // The listeners live on this function's stack, so none may stay registered when it returns.
    Hero().BlackBoard.ActionHandlerRemove(&b);
    EXPECT_EQ(heard, "abb");
}

TEST_F(Board, AResetGivesItsActionsBackAndTheStateLeavesTheirNextUserAlone) {
    Agent& first = Puppet(E_EnemyType::Peasant);
    Agent& second = Puppet(E_EnemyType::Bowman, {5, 0, 5});
    const int handedOut = AgentActionFactory::HandedOutCount();
    AgentActionAttack& dropped = Attack(first, nullptr);
    first.PrepareForStart();
    // Keeps the agent from planning after the restart, so that he takes no new action and the
    // factory's count stays comparable.
    first.BlackBoard.DontUpdate = true;
    EXPECT_EQ(AgentActionFactory::HandedOutCount(), handedOut);

    // The factory hands the returned object out again at once. The checks below rest on both
    // agents having used the same object, so the test stops if they did not.
    ASSERT_EQ(&Attack(second, nullptr), &dropped);
    // Long enough for the first agent's blow, which would strike after about 0.7 s, but shorter
    // than the bowman's shot of about 3 s. A hit or an end seen on the shared action would
    // therefore come from the wrong agent.
    RunSeconds(2);
    EXPECT_TRUE(Machine(first).IsIdle());
    EXPECT_TRUE(dropped.IsActive());
    EXPECT_FALSE(dropped.Hit);
}

TEST_F(Board, ASceneTakesItsActionsWithIt) {
    Attack(Puppet(E_EnemyType::Peasant), nullptr);
    LoadScene("empty", [] {});
    // Nothing was returned by hand; loading another scene has to bring the count to zero.
    EXPECT_EQ(AgentActionFactory::HandedOutCount(), 0);
}

TEST_F(Board, OnlyThePlayerGainsBoughtHealth) {
    const Agent& enemy = Puppet(E_EnemyType::Peasant);
    for (const auto& [level, health] : {std::pair{0, 50}, {1, 50}, {2, 75}, {3, 100}}) {
        Game::Instance->HealthLevel = static_cast<E_HealthLevel>(level);
        EXPECT_EQ(Hero().BlackBoard.RealMaxHealth(), health);
    }
    // The loop has left the level at its highest, 3, and the enemy's maximum is still his own.
    EXPECT_EQ(enemy.BlackBoard.RealMaxHealth(), enemy.BlackBoard.MaxHealth);
}

class Moods : public BodyTest {
public:
    /// Every mood stands at 50, between 5 and 100.
    BlackBoard& Neutral(Agent& agent) {
        // Sets the limits along with the values, so that a test can work out where a change is cut
        // off.
        BlackBoard& b = agent.BlackBoard;
        b.RageMin = b.FearMin = b.DodgeMin = b.BerserkMin = 5;
        b.RageMax = b.FearMax = b.DodgeMax = b.BerserkMax = 100;
        b.Rage = b.Fear = b.Dodge = b.Berserk = 50;
        return b;
    }
    // The order is rage, fear, dodge, berserk, and the lists given to Are follow it.
    static std::vector<float> Of(const BlackBoard& b) { return {b.Rage, b.Fear, b.Dodge, b.Berserk}; }
    static auto Are(std::vector<float> moods) {
        return ::testing::Pointwise(::testing::FloatNear(1e-3f), moods);
    }
};

TEST_F(Moods, DriftWithDifficultyThreatAndGuard) {
    Agent& enemy = Puppet(E_EnemyType::SwordsMan);
    BlackBoard& b = Neutral(enemy);
    b.RageModificator = b.FearModificator = b.DodgeModificator = b.BerserkModificator = 50;
    enemy.WorldState.SetWSProperty(E_AHEAD_OF_ENEMY, true);
    b.DesiredTarget = nullptr;
    Game::Instance->GameDifficulty = E_GameDifficulty::Hard;
    b.UpdateCombatSetting();
    // Ahead of an enemy, without a target and on Hard, fear falls while the other three rise.
    EXPECT_THAT(Of(b), Are({51.2f, 49, 51, 51.2f}));

    b.DesiredTarget = &Hero();
    enemy.WorldState.SetWSProperty(E_IN_BLOCK, true);
    Game::Instance->GameDifficulty = E_GameDifficulty::Easy;
    // Sets the moods back to 50 first, so that the second drift does not build on the first. With
    // a target, a raised guard and Easy, fear now rises and dodge stands still.
    Neutral(enemy).UpdateCombatSetting();
    EXPECT_THAT(Of(b), Are({50.8f, 51, 50, 50.8f}));
}

TEST_F(Moods, AnswerEachKindOfAction) {
    Agent& enemy = Puppet(E_EnemyType::SwordsMan);
    BlackBoard& b = enemy.BlackBoard;
    // The values differ from one another, so a mood that used another's modifier would give a
    // wrong sum.
    b.RageInjuryModificator = 80, b.FearInjuryModificator = 20, b.DodgeInjuryModificator = 3,
    b.BerserkInjuryModificator = 4;
    b.RageBlockModificator = 6, b.FearBlockModificator = 7, b.BerserkBlockModificator = 8;
    b.DodgeAttackModificator = 9, b.FearAttackModificator = -60, b.BerserkAttackModificator = 11;
    // Takes a function pointer so that the action type can be deduced from its parameter. The plus
    // sign in the calls turns each lambda into such a pointer.
    const auto after = [&]<class Action>(void (*fill)(Action&)) {
        Neutral(enemy);
        Post<Action>(enemy, fill);
        return Of(b);
    };
    // Rage would be 50 + 80 = 130 and is cut to its maximum of 100. The others are plain sums,
    // such as 50 + 20 for fear.
    EXPECT_THAT(after(+[](AgentActionInjury&) {}), Are({100, 70, 53, 54}));
    EXPECT_THAT(after(+[](AgentActionBlock&) {}), Are({50, 50, 5, 50}));
    EXPECT_THAT(after(+[](AgentActionDamageBlocked&) {}), Are({56, 57, 50, 58}));
    // A broken guard uses the injury values at half strength for rage and fear: 50 + 40 and 50 +
    // 10. Dodge and berserk stay as they are.
    EXPECT_THAT(after(+[](AgentActionDamageBlocked& a) { a.BreakBlock = true; }), Are({90, 60, 50, 50}));
    // An attack drops rage to its minimum. Fear would be 50 - 60 = -10 and stops at 5, while dodge
    // and berserk gain 9 and 11.
    EXPECT_THAT(after(+[](AgentActionAttack&) {}), Are({5, 5, 59, 61}));
    EXPECT_THAT(after(+[](AgentActionAttackWhirl&) {}), Are({50, 50, 50, 5}));
    EXPECT_THAT(after(+[](AgentActioCombatMove&) {}), Are({50, 50, 50, 50}));
    // Only a move backward spends the fear; the plain move above changes nothing.
    EXPECT_THAT(after(+[](AgentActioCombatMove& a) { a.MoveType = E_MoveType::Backward; }),
                Are({50, 5, 50, 50}));
}

}  // namespace
}  // namespace lanternfall
