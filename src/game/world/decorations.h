#pragma once

#include "platform/scene/behaviour.h"

namespace lanternfall {

class MeshRenderer;

/// Spins its object while it is seen.
class RotateObject : public Behaviour {
public:
    /// Degrees a second.
    float RotationSpeedX = 0;
    float RotationSpeedY = 0;
    float RotationSpeedZ = 0;

    void Start() override;
    void Update() override;

private:
    const MeshRenderer* Mesh = nullptr;
};

/// Pulses its object's scale while it is seen.
class ScaleAnimationOnObject : public Behaviour {
public:
    enum class Scaletype { Coserp, Sinerp };

    /// How far the scale swings each way; more than the scale itself turns the object inside out.
    Vector3 ScalePeek{2, 2, 2};
    Scaletype Type = Scaletype::Sinerp;
    float Speed = 1;

    void OnCreate() override { Center = GetTransform().LocalScale(); }
    void Start() override;
    void Update() override;

private:
    const MeshRenderer* Mesh = nullptr;
    Vector3 Center;
    float ScaleTime = 0;
};

/// Turns the ears with the camera, wherever they are placed.
class AudioListenerBehaviour : public Behaviour {
public:
    void Start() override;
    void AfterUpdate() override;

private:
    const Transform* CameraTransform = nullptr;
};

/// Removes a decoration that a weak device cannot afford.
class DestroyOn3G : public Behaviour {
public:
    void OnCreate() override;
};

/// Lists the loaded textures and objects in the log, a second into the scene.
class LogResources : public Behaviour {
public:
    void Start() override { CallLater("Log", &LogResources::Log, 1); }
    void Log();
};

}  // namespace lanternfall
