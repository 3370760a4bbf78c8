#pragma once

#include "core/spawnable.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// On the player: where the camera stands relative to him. The level's camera volumes move it.
class CameraOffsetBehaviour : public Behaviour, public ISpawnable {
public:
    Vector3 DefaultOffset{0, 8, -4};

    Vector3 GetCameraPosition() const;

    void OnCreate() override;
    void Activate(const Transform& spawn) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void JumpTo(Vector3 offset);

    /// Its position is the current offset; as an object of its own it can be tweened.
    SceneObject* Offset = nullptr;
};

}  // namespace lanternfall
