/*
 * Keeps the camera's offset from the player as the position of a separate object, which a trigger
 * either sets at once or hands to a tween, and adds it to the player's position on request.
 */
#include "combatants/camera_offset_behaviour.h"

#include "combatants/camera_behaviour.h"
#include "game/world/trigger_volumes.h"
#include "platform/animation/tween.h"
#include "platform/physics/colliders.h"

namespace lanternfall {

Vector3 CameraOffsetBehaviour::GetCameraPosition() const {
    constexpr float kCloseness = 0.9f;
    // The default offset (0, 8, -4) puts the camera at (0, 7.2, -3.6) from the player.
    return Offset->GetTransform().Position() * kCloseness + GetTransform().Position();
}

void CameraOffsetBehaviour::OnCreate() {
    Offset = &SceneObject::Create("CameraOffset");
    JumpTo(DefaultOffset);
}

void CameraOffsetBehaviour::Activate(const Transform& spawn) {
    JumpTo(spawn.TransformDirection(DefaultOffset));
    if (CameraBehaviour::Instance) CameraBehaviour::Instance->Reset();
}

void CameraOffsetBehaviour::OnTriggerEnter(Collider& other) {
    const TriggerCamera* trigger = other.Object().Get<TriggerCamera>();
    if (!trigger) return;
    const Vector3 wanted = trigger->CameraOffset ? trigger->CameraOffset->LocalPosition() : DefaultOffset;
    if (trigger->Time == 0) return JumpTo(wanted);
    Tween::MoveAlongBezier(*Offset, wanted, trigger->Time);
}

void CameraOffsetBehaviour::JumpTo(Vector3 offset) {
    // A tween still running would move the object away from the new offset.
    Tween::Cancel(*Offset);
    Offset->GetTransform().SetPosition(offset);
}

}  // namespace lanternfall
