/*
 * Turns what sources do during a frame into a list of commands for the host. Playing, stopping and
 * changing a voice append to a pending list, which the end of the frame publishes together with
 * the listener's place. A source remembers the voice it started, and an id of 0 there means that
 * it is not playing.
 */
#include "platform/audio/audio.h"

#include "platform/systems.h"

namespace lanternfall {
namespace {

AudioSystem& Mixer() { return Systems::Current().Audio; }

}  // namespace

// Counting before use makes the first id 1, which leaves 0 free to mean no voice.
Voice AudioSystem::Start(Ref<const AudioClip> clip, Voice voice) {
    voice.Id = ++lastVoice_;
    pending_.push_back({SoundCommand::Kind::Start, voice, std::move(clip)});
    return voice;
}

void AudioSystem::EndFrame(float unscaledDelta) {
    // Sources advance before the swap so that their changes still go out with this frame.
    for (AudioSource* source : Sources.Items()) source->Advance(unscaledDelta);
    published_.Commands.swap(pending_);
    pending_.clear();
    published_.ListenerVolume = ListenerVolume;
    // Without a listener the last published place and directions stay.
    if (Listeners.Items().empty()) return;
    const Transform& ears = Listeners.Items().back()->GetTransform();
    published_.ListenerPosition = ears.Position();
    published_.ListenerForward = ears.Forward();
    published_.ListenerUp = ears.Up();
}

Voice AudioSource::Describe() const { return {voice_.Id, Volume, Loop, Spatial, GetTransform().Position()}; }

void AudioSource::Play() {
    // The old voice must be stopped while its id is still known; the new one overwrites it.
    Stop();
    if (!Clip || !Object().IsActive() || !IsComponentEnabled()) return;
    voice_ = Mixer().Start(Clip, Describe());
    remaining_ = Clip->Length;
}

void AudioSource::Stop() {
    if (!IsPlaying()) return;
    Mixer().Send(SoundCommand::Kind::Stop, voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const { return voice_.Id != 0; }

// The new id is not kept, so neither Stop nor later changes of volume or place reach this voice.
void AudioSource::PlayOneShot(const Ref<AudioClip>& clip) const {
    Voice voice = Describe();
    voice.Loop = false;
    if (clip) Mixer().Start(clip, voice);
}

void AudioSource::OnEnable() {
    Mixer().Sources.Set(*this, true);
    if (PlaysByItself) Play();
}

void AudioSource::OnDisable() {
    Mixer().Sources.Set(*this, false);
    Stop();
}

void AudioSource::Advance(float unscaledDelta) {
    if (!IsPlaying()) return;
    const Voice now = Describe();
    if (now.Volume != voice_.Volume || now.Loop != voice_.Loop ||
        (Spatial && now.Position != voice_.Position)) {
        // Storing what was reported keeps an unchanged source from sending the same command every
        // frame.
        voice_ = now;
        Mixer().Send(SoundCommand::Kind::Change, voice_);
    }
    remaining_ -= unscaledDelta;
    // Forgetting the voice is enough here, since one that does not loop ends by itself at the
    // host.
    if (!Loop && remaining_ <= 0) voice_ = {};
}

void AudioListener::OnEnable() { Mixer().Listeners.Set(*this, true); }

void AudioListener::OnDisable() { Mixer().Listeners.Set(*this, false); }

void Audio::PlayAt(const Ref<AudioClip>& clip, Vector3 position) {
    if (clip) Mixer().Start(clip, {.Spatial = true, .Position = position});
}

float Audio::ListenerVolume() { return Mixer().ListenerVolume; }

void Audio::SetListenerVolume(float volume) { Mixer().ListenerVolume = volume; }

}  // namespace lanternfall
