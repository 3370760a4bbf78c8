#include "host/sound/channel.h"

namespace lanternfall {
namespace {

/// All the pieces together must outlast the longest frame, which is one that loads a scene.
constexpr float kPieceSeconds = 0.2f;
/// The ears are on the camera, well above the fight: all of a fight must lie within or near the first distance.
constexpr float kFullVolumeMetres = 16;
constexpr float kSilentMetres = 48;

/// Fills the buffer with the reader's next seconds; false when nothing is left.
bool Fill(ALuint buffer, OggReader& reader, float seconds, bool loop) {
    const std::span<const short> samples = reader.Read(seconds, loop);
    if (samples.empty()) return false;
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.SampleRate());
    return true;
}

}  // namespace

SoundBuffer::SoundBuffer(const AudioClip& clip) {
    constexpr float kSpareSeconds = 0.1f;
    alGenBuffers(1, &id_);
    OggReader reader(clip.File);
    if (Fill(id_, reader, clip.Length + kSpareSeconds, false)) return;
    alDeleteBuffers(1, &id_);
    id_ = 0;
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &id_); }

Channel::Channel() {
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(pieces_.size()), pieces_.data());
    alSourcef(source_, AL_REFERENCE_DISTANCE, kFullVolumeMetres);
    alSourcef(source_, AL_MAX_DISTANCE, kSilentMetres);
}

Channel::~Channel() {
    Stop();
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(pieces_.size()), pieces_.data());
}

void Channel::Start(const Voice& voice, Ref<const AudioClip> clip, const SoundBuffer* buffer) {
    Stop();
    clip_ = std::move(clip);
    if (!buffer) stream_.emplace(clip_->File);
    Change(voice);
    if (buffer) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer->Id()));
    } else {
        for (const ALuint piece : pieces_) Queue(piece);
    }
    alSourcePlay(source_);
}

void Channel::Change(const Voice& voice) {
    voice_ = voice;
    const Vector3 position = voice.Spatial ? ToSoundSpace(voice.Position) : Vector3::Zero();
    alSourcei(source_, AL_SOURCE_RELATIVE, !voice.Spatial);
    alSourcefv(source_, AL_POSITION, &position.x);
    alSourcef(source_, AL_GAIN, Clamp01(voice.Volume));
    alSourcei(source_, AL_LOOPING, voice.Loop && !stream_);
}

void Channel::Stop() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    voice_ = {};
    clip_.reset();
    stream_.reset();
}

void Channel::SetPaused(bool paused) {
    if (paused && Ask(AL_SOURCE_STATE) == AL_PLAYING) alSourcePause(source_);
    if (!paused && Ask(AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(source_);
}

void Channel::Advance() {
    if (voice_.Id == 0) return;
    // Asked first: a source that runs dry in between would otherwise start again on pieces already heard.
    const bool stopped = Ask(AL_SOURCE_STATE) == AL_STOPPED;
    for (int done = stream_ ? Ask(AL_BUFFERS_PROCESSED) : 0; done > 0; --done) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source_, 1, &piece);
        Queue(piece);
    }
    if (!stopped) return;
    if (stream_ && Ask(AL_BUFFERS_QUEUED) > 0) return alSourcePlay(source_);
    Stop();
}

ALint Channel::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void Channel::Queue(ALuint piece) {
    if (Fill(piece, *stream_, kPieceSeconds, voice_.Loop)) alSourceQueueBuffers(source_, 1, &piece);
}

}  // namespace lanternfall
