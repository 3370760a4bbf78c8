/*
 * Assembles the state machine of each kind of character. Every constructor places its states in
 * the slots named by its own enum, and placing one also routes the actions that it plays to it.
 * Enemies get four common states from a base constructor first and then add their own. Slot 0
 * becomes the default state, to which a machine returns when another finishes.
 */
#include "core/anim_machines.h"

#include "core/states/attack_bow.h"
#include "core/states/attack_melee.h"
#include "core/states/blocking.h"
#include "core/states/death.h"
#include "core/states/hit_reactions.h"
#include "core/states/locomotion.h"
#include "core/states/player_states.h"
#include "core/states/special_attacks.h"
#include "core/states/standing.h"

namespace lanternfall {

// Plain numbers are used because each enemy has its own enum. Those enums must therefore begin
// with the same four entries in this order. A derived machine that placed another state in slots 0
// to 3 would destroy the one there, while routes could still point to it.
AnimFSMEnemy::AnimFSMEnemy(Animation* animEngine, Agent* owner) : AnimFSM(animEngine, owner) {
    Place<AnimStateIdle>(0);
    Place<AnimStateGoTo>(1);
    Place<AnimStateCombatMove>(2);
    Place<AnimStateRotate>(3);
}

// Built directly on AnimFSM, so nothing is placed beforehand and idle has to take slot 0 here.
AnimFSMPlayer::AnimFSMPlayer(Animation* animEngine, Agent* owner) : AnimFSM(animEngine, owner) {
    Place<AnimStateIdle>(E_MyAnimState::E_IDLE);
    Place<AnimStateGoTo>(E_MyAnimState::E_GOTO);
    Place<AnimStateMove>(E_MyAnimState::E_MOVE);
    Place<AnimStateAttackMelee>(E_MyAnimState::E_ATTACK_MELEE);
    Place<AnimStateRoll>(E_MyAnimState::E_ROLL);
    Place<AnimStateUseLever>(E_MyAnimState::E_USE_LEVER);
    Place<AnimStateTeleport>(E_MyAnimState::Teleport);
    Place<AnimStateInjury>(E_MyAnimState::E_INJURY);
    Place<AnimStateDeath>(E_MyAnimState::E_DEATH);
}

AnimFSMEnemyArcher::AnimFSMEnemyArcher(Animation* animEngine, Agent* owner) : AnimFSMEnemy(animEngine, owner) {
    // This is slot 4, the first one free after the four common states.
    Place<AnimStateAttackBow>(E_MyAnimState::attack);
    Place<AnimStatePlayAnim>(E_MyAnimState::playAnim);
    Place<AnimStateInjury>(E_MyAnimState::injury);
    Place<AnimStateKnockdown>(E_MyAnimState::knockdown);
    Place<AnimStateDeath>(E_MyAnimState::death);
}

AnimFSMEnemySwordsman::AnimFSMEnemySwordsman(Animation* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner) {
    Place<AnimStateAttackMelee>(E_MyAnimState::E_ATTACK_MELEE);
    Place<AnimStatePlayAnim>(E_MyAnimState::E_PLAY_ANIM);
    Place<AnimStateInjury>(E_MyAnimState::E_INJURY);
    Place<AnimStateKnockdown>(E_MyAnimState::Knockdown);
    Place<AnimStateDeath>(E_MyAnimState::E_DEATH);
    // An action kind without a route is not failed by the machine but stays active, so each kind
    // that an enemy may be given needs a state here.
    Place<AnimStateBlocking>(E_MyAnimState::E_BLOCK);
}

AnimFSMEnemyPeasant::AnimFSMEnemyPeasant(Animation* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner) {
    Place<AnimStateAttackMelee>(E_MyAnimState::attackMelee);
    Place<AnimStatePlayAnim>(E_MyAnimState::playAnim);
    Place<AnimStateInjury>(E_MyAnimState::injury);
    Place<AnimStateKnockdown>(E_MyAnimState::knockdown);
    Place<AnimStateDeath>(E_MyAnimState::death);
}

AnimFSMEnemyDoubleSwordsman::AnimFSMEnemyDoubleSwordsman(Animation* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner) {
    Place<AnimStateAttackMelee>(E_MyAnimState::Attack);
    Place<AnimStatePlayAnim>(E_MyAnimState::PlayAnim);
    Place<AnimStateInjury>(E_MyAnimState::Injury);
    // The enum value picks the slot, not the order of the calls. That order matters only when two
    // states play the same kind of action: the later one gets the route.
    Place<AnimStateDeath>(E_MyAnimState::Death);
    Place<AnimStateKnockdown>(E_MyAnimState::Knockdown);
    Place<AnimStateAttackWhirl>(E_MyAnimState::AttackWhirl);
}

AnimFSMEnemyMiniBoss::AnimFSMEnemyMiniBoss(Animation* animEngine, Agent* owner)
    : AnimFSMEnemy(animEngine, owner) {
    Place<AnimStateAttackMelee>(E_MyAnimState::E_ATTACK_MELEE);
    Place<AnimStateAttackRoll>(E_MyAnimState::AttackRoll);
    Place<AnimStatePlayAnim>(E_MyAnimState::E_PLAY_ANIM);
    Place<AnimStateInjury>(E_MyAnimState::E_INJURY);
    Place<AnimStateBlocking>(E_MyAnimState::E_BLOCK);
    Place<AnimStateDeath>(E_MyAnimState::E_DEATH);
}

// Leaves slot 6, the injury, empty: placing the block in slot 7 stretches the list past it. Each
// concrete boss must fill it, because Reset goes through every slot without a null check.
AnimFSMEnemyBoss::AnimFSMEnemyBoss(Animation* animEngine, Agent* owner) : AnimFSMEnemy(animEngine, owner) {
    Place<AnimStateAttackMelee>(E_MyAnimState::E_ATTACK_MELEE);
    Place<AnimStatePlayAnim>(E_MyAnimState::E_PLAY_ANIM);
    Place<AnimStateBlocking>(E_MyAnimState::E_BLOCK);
    Place<AnimStateDeath>(E_MyAnimState::E_DEATH);
}

AnimFSMEnemyBoss01::AnimFSMEnemyBoss01(Animation* animEngine, Agent* owner)
    : AnimFSMEnemyBoss(animEngine, owner) {
    // Fills the slot that the shared boss constructor left open; the second and third bosses
    // inherit this constructor.
    Place<AnimStateInjury>(E_MyAnimState::E_INJURY);
}

AnimFSMEnemyBossOrochi::AnimFSMEnemyBossOrochi(Animation* animEngine, Agent* owner)
    : AnimFSMEnemyBoss(animEngine, owner) {
    // Takes the same slot with the phased injury, so code that asks for the injury state by index
    // works for every boss.
    Place<AnimStateInjuryPhased>(E_MyAnimState::E_INJURY);
}

}  // namespace lanternfall
