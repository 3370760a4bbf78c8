#pragma once

#include <vector>

#include "game/world/timed_effects.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AnimationClip;

/// A prop that breaks under the player's sword and goes once its clip and its sounds are over.
class BreakableObject : public Behaviour {
public:
    using InteractionParticle = lanternfall::InteractionParticle;
    using InteractionSound = lanternfall::InteractionSound;

    /// The visible prop; carries the `Animation`.
    SceneObject* BreakableGameObject = nullptr;
    Ref<const AnimationClip> AnimBreak;
    std::vector<InteractionParticle> Emitters;
    std::vector<InteractionSound> Sounds;
    bool Active = true;

    void OnCreate() override { Initialize(); }
    void Initialize();

    Vector3 Position() const { return GetTransform().Position(); }
    bool IsActive() const { return Active; }
    virtual void Break();
    /// Makes it whole. Only a prop under its zone's object also shows again, when the zone is enabled.
    virtual void Restart();
    void Enable() { Show(true); }
    void Disable() { Show(false); }

protected:
    BreakableObject() = default;

    virtual void OnStart() {}
    virtual void OnDone() { Disable(); }

private:
    void Show(bool shown);
};

/// Pays the player.
class BreakableExperience : public BreakableObject {
public:
    int Experience = 0;

private:
    void OnStart() override;
};

/// Stays in its broken pose.
class HitObject : public BreakableObject {
private:
    void OnDone() override {}
};

}  // namespace lanternfall
