#pragma once

#include "core/anim_fsm.h"

namespace lanternfall {

/// Every enemy's machine begins with the states idle, go-to, combat move and rotate.
class AnimFSMEnemy : public AnimFSM {
protected:
    AnimFSMEnemy(Animation* animEngine, Agent* owner);
};

/// The only one that follows a stick, rolls, uses levers and teleports.
class AnimFSMPlayer : public AnimFSM {
public:
    enum class E_MyAnimState {
        E_IDLE,
        E_GOTO,
        E_MOVE,
        E_ATTACK_MELEE,
        E_ROLL,
        E_USE_LEVER,
        Teleport,
        E_INJURY,
        E_DEATH
    };

    AnimFSMPlayer(Animation* animEngine, Agent* owner);
};

/// His attack is a shot.
class AnimFSMEnemyArcher : public AnimFSMEnemy {
public:
    enum class E_MyAnimState { idle, gotoPos, combatMove, Rotate, attack, playAnim, injury, knockdown, death };

    AnimFSMEnemyArcher(Animation* animEngine, Agent* owner);
};

/// Can both block and be knocked down.
class AnimFSMEnemySwordsman : public AnimFSMEnemy {
public:
    enum class E_MyAnimState {
        E_IDLE,
        E_GOTO,
        E_COMBAT_MOVE,
        Rotate,
        E_ATTACK_MELEE,
        E_PLAY_ANIM,
        E_INJURY,
        Knockdown,
        E_DEATH,
        E_BLOCK
    };

    AnimFSMEnemySwordsman(Animation* animEngine, Agent* owner);
};

/// Cannot block.
class AnimFSMEnemyPeasant : public AnimFSMEnemy {
public:
    enum class E_MyAnimState {
        idle,
        gotoPos,
        combatMove,
        Rotate,
        attackMelee,
        playAnim,
        injury,
        knockdown,
        death
    };

    AnimFSMEnemyPeasant(Animation* animEngine, Agent* owner);
};

/// Whirls, and cannot block.
class AnimFSMEnemyDoubleSwordsman : public AnimFSMEnemy {
public:
    enum class E_MyAnimState {
        Idle,
        GotoPos,
        CombatMove,
        Rotate,
        Attack,
        PlayAnim,
        Injury,
        Death,
        Knockdown,
        AttackWhirl
    };

    AnimFSMEnemyDoubleSwordsman(Animation* animEngine, Agent* owner);
};

/// Rolls, and cannot be knocked down.
class AnimFSMEnemyMiniBoss : public AnimFSMEnemy {
public:
    enum class E_MyAnimState {
        E_IDLE,
        E_GOTO,
        E_COMBAT_MOVE,
        Rotate,
        E_ATTACK_MELEE,
        AttackRoll,
        E_PLAY_ANIM,
        E_INJURY,
        E_BLOCK,
        E_DEATH
    };

    AnimFSMEnemyMiniBoss(Animation* animEngine, Agent* owner);
};

/// What the bosses share: all but the way they flinch. None can be knocked down.
class AnimFSMEnemyBoss : public AnimFSMEnemy {
public:
    enum class E_MyAnimState {
        E_IDLE,
        E_GOTO,
        E_COMBAT_MOVE,
        Rotate,
        E_ATTACK_MELEE,
        E_PLAY_ANIM,
        E_INJURY,
        E_BLOCK,
        E_DEATH
    };

protected:
    AnimFSMEnemyBoss(Animation* animEngine, Agent* owner);
};

/// Flinches as any man does, and so do the two after it.
class AnimFSMEnemyBoss01 : public AnimFSMEnemyBoss {
public:
    AnimFSMEnemyBoss01(Animation* animEngine, Agent* owner);
};

class AnimFSMEnemyBoss02 : public AnimFSMEnemyBoss01 {
public:
    using AnimFSMEnemyBoss01::AnimFSMEnemyBoss01;
};

class AnimFSMEnemyBoss03 : public AnimFSMEnemyBoss01 {
public:
    using AnimFSMEnemyBoss01::AnimFSMEnemyBoss01;
};

/// Flinches in phases.
class AnimFSMEnemyBossOrochi : public AnimFSMEnemyBoss {
public:
    AnimFSMEnemyBossOrochi(Animation* animEngine, Agent* owner);
};

}  // namespace lanternfall
