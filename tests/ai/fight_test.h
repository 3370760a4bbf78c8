#pragma once

#include <gmock/gmock.h>

#include "ai/goap_action.h"
#include "ai/goap_manager.h"
#include "ai/sensors.h"
#include "core/agent.h"
#include "core/agent_actions.h"
#include "core/anim_attack_data.h"
#include "support/level_test.h"

namespace lanternfall {

using Command = AgentActionFactory::E_Type;

/// Notes every command that a character's body is given.
class CommandLog : public Component, public IActionHandler {
public:
    static CommandLog& Of(Agent& agent) {
        CommandLog* log = agent.Object().Get<CommandLog>();
        if (!log) log = &agent.Object().Add<CommandLog>();
        agent.BlackBoard.ActionHandlerAdd(log);
        return *log;
    }

    std::vector<Command> Commands;
    std::vector<E_AttackType> Blows;

    int Count(Command command) const { return std::count(Commands.begin(), Commands.end(), command); }
    void HandleAction(AgentAction* action) override {
        Commands.push_back(action->Type);
        if (const auto* attack = ActionAs<AgentActionAttack>(action)) Blows.push_back(attack->AttackType);
    }
};

/// A level with the player at the origin, facing +z, and too sturdy to die by accident.
class FightTest : public LevelTest {
public:
    static constexpr float kSturdy = 10000;

    FightTest() {
        StartLevel();
        PlayerAgent().BlackBoard.Health = kSturdy;
    }

    /// An enemy who neither senses nor thinks until the test calls his planner.
    Agent& Puppet(E_EnemyType type, Vector3 position = {0, 0, 3}, float yaw = 180) {
        Agent& enemy = SpawnDummy(type, position, yaw);
        enemy.Object().Get<SensorEyes>()->SetComponentEnabled(false);
        RunFrames(2);
        return enemy;
    }

    /// An enemy who has seen the player and stands armed before him, with moods that do not move.
    Agent& Opponent(E_EnemyType type, Vector3 position = {0, 0, 1.5f}) {
        Agent& enemy = Spawn(type, position);
        BlackBoard& board = enemy.BlackBoard;
        board.RageModificator = board.DodgeModificator = board.BerserkModificator = 0;
        board.GOAP_IdleActionRelevancy = 0;
        RunSeconds(2.5f);
        return enemy;
    }

    void Strike(Agent& victim, float damage = 1) {
        victim.ReceiveDamage(&PlayerAgent(), E_WeaponType::Katana, damage, &blow_);
    }
    bool Await(const CommandLog& log, Command command, float limit = 10) {
        return RunUntil([&] { return log.Count(command) > 0; }, limit);
    }
    bool AwaitIdle(const Agent& agent) {
        return RunUntil([&] { return !agent.CurrentGOAPGoal(); });
    }
    static E_GOAPGoals GoalOf(const Agent& agent) {
        return agent.CurrentGOAPGoal() ? agent.CurrentGOAPGoal()->GoalType : E_GOAPGoals::E_INVALID;
    }
    bool PlayerIsHurt() const { return PlayerAgent().BlackBoard.Health < kSturdy; }

private:
    AnimAttackData blow_;
};

}  // namespace lanternfall
