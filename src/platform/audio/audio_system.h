#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/running_list.h"

namespace lanternfall {

/// Collects a frame's sound commands for the host.
class AudioSystem {
public:
    RunningList<AudioSource> Sources;
    RunningList<AudioListener> Listeners;
    float ListenerVolume = 1;

    /// Returns the voice with its new id.
    Voice Start(Ref<const AudioClip> clip, Voice voice);
    void Send(SoundCommand::Kind kind, const Voice& voice) { pending_.push_back({kind, voice}); }

    void EndFrame(float unscaledDelta);
    const SoundFrame& Published() const { return published_; }

private:
    std::vector<SoundCommand> pending_;
    SoundFrame published_;
    std::uint32_t lastVoice_ = 0;
};

}  // namespace lanternfall
