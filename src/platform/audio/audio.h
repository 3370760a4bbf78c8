#pragma once

#include "platform/audio/sound_commands.h"
#include "platform/scene/component.h"

namespace lanternfall {

/// Plays one clip that can be stopped, and any number of one-shots. Sound runs in real time, not scaled time.
class AudioSource : public Component {
public:
    Ref<AudioClip> Clip;
    bool Loop = false;
    float Volume = 1;
    /// Heard from where the object is; music and interface sounds switch this off.
    bool Spatial = true;
    /// Starts `Clip` whenever the object is switched on.
    bool PlaysByItself = false;

    /// Starts `Clip` from its beginning. Switching the object off stops it.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Rings out by itself at the source's present volume and place. Null plays nothing.
    void PlayOneShot(const Ref<AudioClip>& clip) const;

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine: ends a finished clip and reports changes of volume and place.
    void Advance(float unscaledDelta);

private:
    Voice Describe() const;

    Voice voice_;
    float remaining_ = 0;
};

/// The ears. The newest running one counts.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

/// A one-shot at a place in the world. Null plays nothing.
void PlayAt(const Ref<AudioClip>& clip, Vector3 position);
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace Audio

}  // namespace lanternfall
