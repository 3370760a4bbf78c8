/*
 * Each update tests whether the player stands in the box and, if the delay since the last hit has
 * passed, hurts him.
 */
#include "game/world/object_damage.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/math/geometry.h"
#include "platform/random.h"

namespace lanternfall {

void ObjectDamage::Update() {
    Agent& player = *Player::Instance->Owner;
    if (TestTime >= Time::SinceLevelLoad() || !PointInsideObject(player.Position())) return;
    // The delay runs on when he leaves: after a hit at 12 s with a delay of 1, the next comes only
    // after 13 s.
    TestTime = Time::SinceLevelLoad() + NextDamageDelay;
    if (const auto* audio = Object().Get<AudioSource>()) audio->PlayOneShot(Random::Pick(SoundHit));
    // Pushes against the way he faces, not away from the box.
    player.ReceiveEnviromentDamage(Damage, player.Forward() * -2);
}

bool ObjectDamage::PointInsideObject(Vector3 point) const {
    // Testing in local space lets the box turn with its object.
    return Bounds{{}, Size}.Contains(GetTransform().InverseTransformPoint(point));
}

}  // namespace lanternfall
