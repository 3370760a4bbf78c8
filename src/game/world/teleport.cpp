/*
 * Passes the volume itself to the player, who carries out the move.
 */
#include "game/world/teleport.h"

#include "combatants/component_player.h"

namespace lanternfall {

void Teleport::OnTriggerEnter(Collider& other) {
    if (Player::Is(other)) Player::Instance->Teleport(*this);
}

}  // namespace lanternfall
