#pragma once

#include <vector>

#include "platform/scene/routine.h"

namespace lanternfall {

class AudioSource;
class ParticleEmitter;
class Transform;

/// The span of a particle effect that belongs to a use or a break.
struct InteractionParticle {
    float Delay = 0;
    float Life = 0;
    bool LinkOnRoot = false;
};

/// A sound that starts `Delay` seconds into a use or a break and is cut off `Life` seconds later.
struct InteractionSound {
    AudioSource* Audio = nullptr;
    float Delay = 0;
    float Life = 0;
    /// The source moves there at once, out of an object that is about to switch itself off.
    Transform* Parent = nullptr;
};

/// The routines run on the mission, so they outlive the object that asked for them.
void StartTimedSounds(const std::vector<InteractionSound>& sounds);

Routine SoundRun(AudioSource& audio, float delay);
Routine SoundStop(AudioSource& audio, float delay);
Routine ParticleRun(ParticleEmitter& emitter, float delay);
Routine ParticleStop(ParticleEmitter& emitter, float delay);

}  // namespace lanternfall
