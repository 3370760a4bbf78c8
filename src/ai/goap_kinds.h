/*
 * Numbers the kinds of goals and planner actions that the factories, the goal set and the planner
 * tell apart.
 */
#pragma once

namespace lanternfall {

/// What a character can want.
enum class E_GOAPGoals {
    // With -1 here the real kinds run from 0 without gaps, so E_COUNT equals their number, 20. Add
    // new kinds before it.
    E_INVALID = -1,
    E_ORDER_ATTACK,
    E_ORDER_DODGE,
    E_ORDER_USE,
    E_GOTO,
    E_COMBAT_MOVE_LEFT,
    E_COMBAT_MOVE_RIGHT,
    E_COMBAT_MOVE_FORWARD,
    E_COMBAT_MOVE_BACKWARD,
    E_LOOK_AT_TARGET,
    E_KILL_TARGET,
    E_DODGE,
    E_DO_BLOCK,
    E_ALERT,
    E_CALM,
    E_USE_WORLD_OBJECT,
    E_PLAY_ANIM,
    E_IDLE_ANIM,
    E_REACT_TO_DAMAGE,
    /// Has no goal class.
    E_BOSS_ATTACK,
    // Its value is 19, because the kind above takes up a number even without a class.
    E_TELEPORT,
    E_COUNT,
};

/// What a character can do to get it.
enum class E_GOAPAction {
    // Numbered like the goals: move is 0, teleport 31 and count 32.
    invalid = -1,
    move,
    gotoPos,
    gotoMeleeRange,
    combatMoveRight,
    combatMoveLeft,
    combatMoveForward,
    combatMoveBackward,
    combatRunForward,
    combatRunBackward,
    lookatTarget,
    weaponShow,
    weaponHide,
    attackMeleeOnce,
    attackWhirl,
    attackBerserk,
    attackMeleeTwoSwords,
    attackBow,
    attackBoss,
    attackRoll,
    attackCounter,
    orderAttack,
    orderDodge,
    rollToTarget,
    useLever,
    playAnim,
    injury,
    injuryOrochi,
    death,
    block,
    tount,
    knockdown,
    teleport,
    count,
};

}  // namespace lanternfall
