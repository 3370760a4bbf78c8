/*
 * Runs one-shot steps: Activate posts a single command filled from the blackboard, and the step is
 * complete when that command has ended, even if it failed. Deactivate then writes the result into
 * the world state, which is where the planner's goals look for it. Using a lever and teleporting
 * also stop the character in Activate, so their Deactivate must release it.
 */
#include "ai/actions/special_actions.h"

#include "game/world/interaction_game_object.h"
#include "game/world/teleport.h"

namespace lanternfall {

using enum E_PropKey;

namespace {

AgentActionWeaponShow* ShowWeapon(BlackBoard& board, bool show) {
    // The blackboard changes as soon as the command is made, but E_WEAPON_IN_HANDS only when the
    // step is deactivated.
    board.WeaponState = show ? E_WeaponState::Ready : E_WeaponState::NotInHands;
    auto* weapon = AgentActionFactory::Create<AgentActionWeaponShow>();
    weapon->Show = show;
    return weapon;
}

/// Ends a request that took the controls away and left the character somewhere else.
void GiveControlsBack(Agent& agent, E_PropKey request) {
    agent.WorldState.SetWSProperty(request, false);
    // The old destination means nothing after the move, so the character counts as having arrived.
    agent.WorldState.SetWSProperty(E_AT_TARGET_POS, true);
    agent.BlackBoard.SetStop(false);
}

}  // namespace

void GOAPActionWeaponShow::Activate() { Post(ShowWeapon(Board(), true)); }

void GOAPActionWeaponShow::Deactivate() { State().SetWSProperty(E_WEAPON_IN_HANDS, true); }

void GOAPActionWeaponHide::Activate() { Post(ShowWeapon(Board(), false)); }

void GOAPActionWeaponHide::Deactivate() { State().SetWSProperty(E_WEAPON_IN_HANDS, false); }

void GOAPActionIdleActionTount::Activate() {
    Board().WeaponState = E_WeaponState::Ready;
    Post(Take<AgentActionPlayIdleAnim>());
}

void GOAPActionIdleActionTount::Deactivate() { State().SetWSProperty(E_IDLING, true); }

void GOAPActionUseLever::Activate() {
    auto* use = Take<AgentActionUseLever>();
    use->Interaction = Board().Interaction;
    use->InterObj = Board().InteractionObject;
    Post(use);
    Board().SetStop(true);
}

void GOAPActionUseLever::Deactivate() { GiveControlsBack(*Owner, E_USE_WORLD_OBJECT); }

void GOAPActionPlayAnim::Activate() {
    auto* play = Take<AgentActionPlayAnim>();
    play->AnimName = Board().DesiredAnimation;
    Post(play);
}

// Clears the request; left true, it would still differ from the false that the goal wants.
void GOAPActionPlayAnim::Deactivate() { State().SetWSProperty(E_PLAY_ANIM, false); }

void GOAPActionTeleport::Activate() {
    auto* teleport = Take<AgentActionTeleport>();
    teleport->Teleport = Board().TeleportDestination;
    teleport->FadeGui = true;
    Post(teleport);
    Board().SetStop(true);
}

void GOAPActionTeleport::Deactivate() { GiveControlsBack(*Owner, E_TELEPORT); }

}  // namespace lanternfall
