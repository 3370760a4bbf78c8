/*
 * Decodes the baked sounds and music and checks how loud they are and how they end. Each test
 * first asserts that its list has files in it, since a loop over none would pass. Only the
 * declarations of stb_vorbis are taken here, so its code has to be linked in from elsewhere.
 */
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <numeric>

#include "content/data/assets.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

/// The first channel of a baked file, from -1 to 1.
std::vector<float> Decode(const std::string& path) {
    int channels = 0;
    int rate = 0;
    short* data = nullptr;
    const int count = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
    std::vector<float> samples;
    // The count is per channel and the channels are interleaved, so the first one is at multiples
    // of channels. A failed decode gives a negative count and so an empty result.
    for (int i = 0; i < count; ++i) samples.push_back(static_cast<float>(data[i * channels]) / 32768);
    std::free(data);
    return samples;
}

float Peak(const std::vector<float>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float peak, float s) { return std::max(peak, std::abs(s)); });
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { Assets::Open("assets"); }
};

TEST_F(AudioTest, NoSoundIsSilentClipsOrEndsAbruptly) {
    ASSERT_FALSE(Assets::List("sounds", ".ogg").empty());
    for (const std::string& name : Assets::List("sounds", ".ogg")) {
        const std::vector<float> samples = Decode("assets/sounds/" + name + ".ogg");
        // An empty decode has a peak of 0 and ends the test here, before back() is called on it.
        ASSERT_GT(Peak(samples), 0.05f) << name;
        EXPECT_LT(Peak(samples), 0.99f) << name;
        EXPECT_LT(std::abs(samples.back()), 0.02f) << name;
    }
}

TEST_F(AudioTest, EveryPieceOfMusicLoopsWithoutAClickAndNeverClips) {
    ASSERT_FALSE(Assets::List("music", ".ogg").empty());
    for (const std::string& name : Assets::List("music", ".ogg")) {
        const std::vector<float> samples = Decode("assets/music/" + name + ".ogg");
        ASSERT_GT(Peak(samples), 0.2f) << name;
        EXPECT_LT(Peak(samples), 0.99f) << name;
        // A loop jumps from the last sample to the first, so a large step between them would be
        // heard as a click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.04f) << name;
    }
}

}  // namespace
}  // namespace lanternfall
