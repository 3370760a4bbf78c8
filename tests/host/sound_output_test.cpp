/*
 * Plays tones made by sox through an OpenAL loopback device, which renders into memory when asked,
 * and measures the samples. Start and the tests queue commands in Frame; nothing is heard of them
 * until Listen hands the frame to Output and renders the time that follows. Time passes only in
 * Listen, and Level listens too, so each measurement moves the sounds on.
 */
#include "host/sound/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <span>

#include "support/engine_test.h"

namespace lanternfall {
namespace {

constexpr int kRate = SoundOutput::kSampleRate;

/// Plays into memory. x is the left ear and y the right.
class SoundOutputTest : public EngineTest {
public:
    SoundOutputTest() {
        // Opened in the body because device_ is declared after Output and would not be set yet in
        // an initializer. Stereo floats make one rendered sample exactly one Vector2.
        Output = SoundOutput::Open(
            device_, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }

    /// Whole seconds of it hold whole waves, so it can loop. It starts on a crest, where a gap shows most.
    Ref<AudioClip> Tone(int seconds, int hertz = 100) {
        const auto clip = std::make_shared<AudioClip>();
        clip->Length = seconds;
        clip->File = Folder.Path(std::to_string(++voices_) + ".ogg");
        // After the pitch come sox's offset and its phase in percent: 25 is a quarter of a wave,
        // the crest.
        const std::string command = "sox -n -r 44100 -c 1 -C 8 " + clip->File + " synth " +
                                    std::to_string(seconds) + " sine " + std::to_string(hertz) +
                                    " 0 25 vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return clip;
    }
    // Returns the voice with its new number, which later Change and Stop commands need to reach
    // it.
    Voice Start(Ref<AudioClip> clip, Voice voice = {}) {
        voice.Id = ++voices_;
        Frame.Commands.push_back({SoundCommand::Kind::Start, voice, std::move(clip)});
        return voice;
    }
    // Alternates Play with one frame's worth of samples, as a game at 60 frames a second would. A
    // larger samplesPerFrame acts as a stall, for nothing is played in between. Commands are
    // cleared after the first Play, so each is given once.
    std::vector<Vector2> Listen(float seconds, int samplesPerFrame = kRate / 60) {
        std::vector<Vector2> heard;
        while (heard.size() < seconds * kRate) {
            Output->Play(Frame);
            Frame.Commands.clear();
            heard.resize(heard.size() + samplesPerFrame);
            alcRenderSamplesSOFT(device_, &heard[heard.size() - samplesPerFrame], samplesPerFrame);
        }
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        return heard;
    }
    /// The peaks of the next moment, once changes have settled.
    Vector2 Level() {
        Listen(0.05f);
        return Peaks(Listen(0.1f));
    }
    static Vector2 Peaks(std::span<const Vector2> samples) {
        Vector2 peak;
        for (const Vector2 s : samples)
            peak = {std::max(peak.x, std::abs(s.x)), std::max(peak.y, std::abs(s.y))};
        return peak;
    }

    TemporaryFolder Folder;
    SoundFrame Frame;
    std::unique_ptr<SoundOutput> Output;

private:
    ALCdevice* device_ = alcLoopbackOpenDeviceSOFT(nullptr);
    std::uint32_t voices_ = 0;
};

TEST_F(SoundOutputTest, FollowsVolumePauseAndStop) {
    Voice voice = Start(Tone(1), {.Loop = true});
    // Longer than the clip's one second, so what Level hears next comes from the loop.
    Listen(1.5f);
    const float full = Level().x;
    EXPECT_GT(full, 0.15f);
    voice.Volume = 0.5f;
    Frame.Commands.push_back({SoundCommand::Kind::Change, voice});
    Frame.ListenerVolume = 0.5f;
    // Half from the voice times half from the listener leaves a quarter.
    EXPECT_NEAR(Level().x, full / 4, 0.01f);
    Output->SetPaused(true);
    EXPECT_LT(Level().x, 0.001f);
    Output->SetPaused(false);
    EXPECT_NEAR(Level().x, full / 4, 0.01f);
    Frame.Commands.push_back({SoundCommand::Kind::Stop, voice});
    EXPECT_LT(Level().x, 0.001f);
}

TEST_F(SoundOutputTest, PlacesSoundsAroundTheListenerAndCarriesAcrossAFight) {
    Frame.ListenerForward = Vector3::Right();
    Voice voice = Start(Tone(1), {.Loop = true, .Spatial = true});
    const auto levelAt = [&](Vector3 position) {
        voice.Position = position;
        Frame.Commands.push_back({SoundCommand::Kind::Change, voice});
        return Level();
    };
    // Facing +x, the listener has +z on the left.
    const Vector2 onTheLeft = levelAt({2, 0, 8});
    EXPECT_GT(onTheLeft.x, 2 * onTheLeft.y);
    EXPECT_GT(levelAt({22, 0, 0}).x, 0.7f * levelAt({3, 0, 0}).x);
    EXPECT_LT(levelAt({60, 0, 0}).x, 0.001f);
}

TEST_F(SoundOutputTest, LoopsStreamedMusicWithoutAClickAndRecoversFromAStall) {
    Start(Tone(7), {.Loop = true});
    Listen(0.1f);
    // Fifteen seconds cross the end of the seven-second clip twice.
    const std::vector<Vector2> heard = Listen(15);
    // The second difference of a smooth wave is next to nothing; a gap or a jump stands out in it.
    float roughest = 0;
    for (std::size_t i = 2; i < heard.size(); ++i) {
        roughest = std::max(roughest, std::abs(heard[i].x - 2 * heard[i - 1].x + heard[i - 2].x));
    }
    EXPECT_LT(roughest, 0.1f) << "the codec alone gives 0.05 at the ends of the file, a gap about 0.3";
    // Three seconds are rendered after a single Play, with no chance to supply more of the stream;
    // the music must be back afterwards.
    Listen(3, 3 * kRate);
    EXPECT_GT(Level().x, 0.15f);
}

TEST_F(SoundOutputTest, AFloodOfSoundsNeitherClipsNorCutsTheMusic) {
    Start(Tone(7), {.Volume = 0.2f});
    const Ref<AudioClip> blow = Tone(1, 300);
    for (int i = 0; i < 2 * SoundOutput::kChannelCount; ++i) Start(blow);
    const float peak = Peaks(Listen(1.1f)).x;
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.001f);
    // The blows last a second, so by now the quiet music is alone. It does not loop, and three
    // more seconds carry it past its seventh and into silence.
    Listen(3);
    EXPECT_NEAR(Level().x, 0.05f, 0.03f);
    Listen(3);
    EXPECT_LT(Level().x, 0.001f);
}

TEST_F(SoundOutputTest, OneSoundStartedManyTimesAtOnePlaceIsHeardOnce) {
    const Ref<AudioClip> blow = Tone(1);
    Start(blow, {.Spatial = true});
    const float once = Peaks(Listen(1.2f)).x;
    // All three starts go out in the same frame. Added up, they would be about three times as loud
    // as one.
    for (int i = 0; i < 3; ++i) Start(blow, {.Spatial = true});
    EXPECT_NEAR(Level().x, once, 0.02f);
}

TEST_F(SoundOutputTest, ReportsADamagedClipAndPlaysOn) {
    // Covers a short clip and one long enough to be streamed. Each is reported once, although it
    // loops and several frames go by.
    for (const int seconds : {1, 7}) {
        const Ref<AudioClip> clip = Tone(seconds);
        Folder.Write(clip->File, "OggS and nothing else");
        Start(clip, {.Loop = true});
    }
    EXPECT_LT(Level().x, 0.001f);
    EXPECT_EQ(CountLogged("expected Ogg Vorbis"), 2);
    Start(Tone(1));
    EXPECT_GT(Level().x, 0.15f);
}

}  // namespace
}  // namespace lanternfall
