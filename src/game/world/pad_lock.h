#pragma once

#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AnimationClip;
class AudioClip;

/// A gate that a spawner shuts for a fight. It uses the `Animation` and the `AudioSource` of its own object.
class PadLock : public Behaviour {
public:
    enum class E_State { E_OFF, E_ON };

    /// The solid part.
    SceneObject* Collision = nullptr;
    Ref<const AnimationClip> AnimON;
    Ref<const AnimationClip> AnimOFF;
    Ref<const AnimationClip> AnimLoop;
    Ref<AudioClip> SoundOn;
    Ref<AudioClip> SoundOff;
    E_State State = E_State::E_OFF;
    bool HideWhenUnlock = true;

    void OnCreate() override { Reset(); }
    void OnEnable() override;

    void Lock();
    void Unlock();
    /// Open at once.
    void Reset();
    void CollisionOff();

private:
    Routine Hide();
    void Vanish();
    void StopOpening();
    void PlaySound(const Ref<AudioClip>& sound) const;
};

}  // namespace lanternfall
