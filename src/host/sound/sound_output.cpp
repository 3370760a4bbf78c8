/*
 * Maps the voices of each sound frame onto a fixed set of OpenAL sources. A frame places the
 * listener, lets the channels refill or free themselves, and then carries out the commands, so
 * that voices just ended make room for new ones. Clips up to a length limit share decoded buffers;
 * longer ones are streamed.
 */
#include "host/sound/sound_output.h"

#include <span>

namespace lanternfall {
namespace {

constexpr float kLongestBufferedSeconds = 6;
constexpr float kOnePlaceMetres = 8;
/// Leaves room for a few sounds at once; a limiter at the device's end catches what still exceeds it.
constexpr float kHeadroom = 0.8f;

void PlaceListener(const SoundFrame& frame) {
    const Vector3 position = ToSoundSpace(frame.ListenerPosition);
    const Vector3 axes[] = {ToSoundSpace(frame.ListenerForward), ToSoundSpace(frame.ListenerUp)};
    alListenerfv(AL_POSITION, &position.x);
    alListenerfv(AL_ORIENTATION, &axes[0].x);
    alListenerf(AL_GAIN, Clamp01(frame.ListenerVolume) * kHeadroom);
}

/// One blow that hits five enemies starts one clip five times, which would only be five times as loud.
bool IsEcho(const SoundCommand& command, std::span<const SoundCommand> earlier) {
    // The order counts: volumes of 0.8 and then 0.5 within 8 m drop the second, whereas 0.5 and
    // then 0.8 start both.
    return !command.Voice.Loop && std::any_of(earlier.begin(), earlier.end(), [&](const SoundCommand& other) {
        return other.Clip == command.Clip && other.Voice.Volume >= command.Voice.Volume &&
               command.Voice.Spatial &&
               Distance(other.Voice.Position, command.Voice.Position) < kOnePlaceMetres;
    });
}

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
        attributes.insert(attributes.end(), {alcGetEnumValue(device, "ALC_OUTPUT_LIMITER_SOFT"), ALC_TRUE});
    }
    // The list is made of pairs and closed by a zero, so nothing may be added after this.
    attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Works with the distances that each channel sets: full volume up to 16 m, half at 32 m,
    // silence from 48 m.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    // The channels generate their sources on construction, which needs the context to be current
    // already.
    return std::unique_ptr<SoundOutput>(new SoundOutput(context));
}

void SoundOutput::Closer::operator()(ALCcontext* context) const {
    // The device has to be asked for while the context still exists.
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundOutput::Play(const SoundFrame& frame) {
    PlaceListener(frame);
    for (Channel& channel : channels_) channel.Advance();
    for (const SoundCommand& command : frame.Commands) {
        // A voice that was dropped as an echo or has lost its channel is not found, and its later
        // commands do nothing.
        if (command.What == SoundCommand::Kind::Start) {
            if (!IsEcho(command, {frame.Commands.data(), &command})) Start(command);
        } else if (Channel* channel = ChannelOf(command.Voice.Id)) {
            command.What == SoundCommand::Kind::Stop ? channel->Stop() : channel->Change(command.Voice);
        }
    }
    buffers_.DropDead();
}

void SoundOutput::SetPaused(bool paused) {
    for (Channel& channel : channels_) channel.SetPaused(paused);
}

void SoundOutput::Start(const SoundCommand& command) {
    Channel* channel = ChannelOf(0);
    // With every channel taken, the brief voice of the lowest id gives way, which is the oldest as
    // long as ids rise. If all are lasting, the new sound is dropped.
    if (!channel) channel = OldestBriefChannel();
    if (!channel) return;
    const bool streamed = command.Clip->Length > kLongestBufferedSeconds;
    channel->Start(command.Voice, command.Clip, streamed ? nullptr : &buffers_.Get(command.Clip));
}

Channel* SoundOutput::ChannelOf(std::uint32_t voiceId) {
    for (Channel& channel : channels_) {
        if (channel.VoiceId() == voiceId) return &channel;
    }
    return nullptr;
}

Channel* SoundOutput::OldestBriefChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : channels_) {
        if (!channel.IsLasting() && (!oldest || channel.VoiceId() < oldest->VoiceId())) oldest = &channel;
    }
    return oldest;
}

}  // namespace lanternfall
