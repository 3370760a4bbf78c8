#pragma once

#include <AL/al.h>

#include <array>
#include <optional>

#include "host/sound/ogg_reader.h"
#include "platform/audio/sound_commands.h"

namespace lanternfall {

/// A short clip, decoded whole.
class SoundBuffer {
public:
    explicit SoundBuffer(const AudioClip& clip);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    /// 0 for a damaged clip.
    ALuint Id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// One OpenAL source, which sounds one voice at a time.
class Channel {
public:
    Channel();
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Without a buffer, the clip is decoded while it plays.
    void Start(const Voice& voice, Ref<const AudioClip> clip, const SoundBuffer* buffer);
    void Change(const Voice& voice);
    void Stop();
    void SetPaused(bool paused);
    /// Feeds a stream, and frees the channel when its voice has ended.
    void Advance();

    /// 0 while the channel is free.
    std::uint32_t VoiceId() const { return voice_.Id; }
    /// Music and loops would be missed if they were cut off for a new sound.
    bool IsLasting() const { return voice_.Loop || stream_; }

private:
    ALint Ask(ALenum property) const;
    void Queue(ALuint piece);

    ALuint source_ = 0;
    std::array<ALuint, 6> pieces_{};
    Voice voice_;
    /// Held so that its buffer outlives the sound.
    Ref<const AudioClip> clip_;
    std::optional<OggReader> stream_;
};

/// OpenAL's space is right-handed.
inline Vector3 ToSoundSpace(Vector3 v) { return {v.x, v.y, -v.z}; }

}  // namespace lanternfall
