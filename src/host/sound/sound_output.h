#pragma once

#include <AL/alc.h>

#include "host/resource_cache.h"
#include "host/sound/channel.h"

namespace lanternfall {

/// Carries out the engine's sound commands with OpenAL. One exists at a time.
class SoundOutput {
public:
    static constexpr int kChannelCount = 24;
    /// That of the music. A browser resamples each piece of a stream alone, which clicks at the seams.
    static constexpr int kSampleRate = 44100;

    /// Takes the device over; `attributes` are more pairs for its context. Null when there is no sound device.
    static std::unique_ptr<SoundOutput> Open(ALCdevice* device = alcOpenDevice(nullptr),
                                             std::vector<ALCint> attributes = {});

    void Play(const SoundFrame& frame);
    void SetPaused(bool paused);

private:
    struct Closer {
        void operator()(ALCcontext* context) const;
    };

    explicit SoundOutput(ALCcontext* context) : context_(context) {}
    void Start(const SoundCommand& command);
    Channel* ChannelOf(std::uint32_t voiceId);
    Channel* OldestBriefChannel();

    std::unique_ptr<ALCcontext, Closer> context_;
    ResourceCache<AudioClip, SoundBuffer> buffers_;
    std::array<Channel, kChannelCount> channels_;
};

}  // namespace lanternfall
