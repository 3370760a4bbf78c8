#pragma once

#include <span>

#include "ai/goap_kinds.h"
#include "core/black_board.h"
#include "core/spawnable.h"
#include "platform/audio/audio.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// What an enemy type can do and want, and how its moods move. By default they follow the blackboard's rules.
class ComponentEnemy : public Behaviour, public ISpawnable, public IActionHandler {
public:
    class Agent* Agent() const {
        return Owner;
    }
    /// Enemies have no controls to switch off.
    void StopMove(bool /*stop*/) {}

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    void Activate(const Transform& spawn) override;
    void HandleAction(AgentAction* action) override;

protected:
    struct Repertoire {
        std::span<const E_GOAPAction> Actions;
        /// Among equally relevant goals the earlier one wins.
        std::span<const E_GOAPGoals> Goals;
        /// For a type that has no action to draw its weapon.
        bool SpawnsArmed = false;
    };

    explicit ComponentEnemy(Repertoire repertoire) : repertoire_(repertoire) {}

    class Agent* Owner = nullptr;

private:
    Repertoire repertoire_;
};

/// Blocks, and counters out of a block.
class ComponentEnemySwordsman : public ComponentEnemy {
public:
    ComponentEnemySwordsman();
};

/// Strikes two or three times in a row, and whirls when berserk.
class ComponentEnemyDoubleSwordsman : public ComponentEnemy {
public:
    ComponentEnemyDoubleSwordsman();
};

/// Knows only rage and fear.
class ComponentEnemyPeasant : public ComponentEnemy {
public:
    ComponentEnemyPeasant();

    void HandleAction(AgentAction* action) override;
};

/// Grows afraid when his target is close. His mood rates count per physics step, not per second.
class ComponentEnemyArcher : public ComponentEnemy {
public:
    ComponentEnemyArcher();

    void PhysicsUpdate() override;
    void HandleAction(AgentAction* action) override;
};

/// Rolls at his target when berserk.
class ComponentEnemyMiniBoss : public ComponentEnemy {
public:
    ComponentEnemyMiniBoss();

    /// Heard whenever he starts an idle animation.
    Ref<AudioClip> ScreamSound;

    void OnCreate() override;
    void HandleAction(AgentAction* action) override;

private:
    AudioSource* Audio = nullptr;
};

/// The last boss, and the only enemy whose footsteps are heard.
class ComponentEnemyBossOrochi : public ComponentEnemy {
public:
    ComponentEnemyBossOrochi();

    void AfterUpdate() override;
    void Activate(const Transform& spawn) override;

private:
    float StepTime = 0;
};

}  // namespace lanternfall
