#include <gmock/gmock.h>

#include "content/data/assets.h"
#include "platform/audio/sound_commands.h"
#include "platform/graphics/material.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

std::string Big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
std::string Little32(std::uint32_t value) {
    const std::string big = Big32(value);
    return {big.rbegin(), big.rend()};
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + Big32(width) + Big32(height);
}

/// The first page's identification and a last page at that many samples.
std::string OggHeaders(std::uint32_t rate, std::uint32_t samples) {
    return "OggS" + std::string(24, '\0') + "\x01vorbis" + std::string(4, '\0') + '\x01' + Little32(rate) +
           std::string("OggS\0\x04", 6) + Little32(samples) + Little32(0);
}

class AssetHeadersTest : public EngineTest {
protected:
    AssetHeadersTest() { Assets::Open(Folder.Path()); }

    TemporaryFolder Folder;
};

// The host would otherwise be asked for a texture or a buffer of any size.
TEST_F(AssetHeadersTest, RefusesPicturesAndSoundsBeyondWhatTheHostHolds) {
    Folder.Write("pictures/wide.png", PngHeader(Texture::kLargestSide + 1, 16));
    Folder.Write("pictures/empty.png", PngHeader(16, 0));
    Folder.Write("pictures/largest.png", PngHeader(Texture::kLargestSide, Texture::kLargestSide));
    EXPECT_THAT([] { Assets::Picture("wide"); },
                ThrowsMessage<DataError>(HasSubstr("wide.png: header: expected a size from 1 to 4096")));
    EXPECT_THAT([] { Assets::Picture("empty"); }, ThrowsMessage<DataError>(HasSubstr("empty.png: header")));
    EXPECT_EQ(Assets::Picture("largest")->Width, Texture::kLargestSide);

    Folder.Write("sounds/slow.ogg", OggHeaders(AudioClip::kLowestRate - 1, 44100));
    Folder.Write("sounds/fast.ogg", OggHeaders(AudioClip::kHighestRate + 1, 44100));
    Folder.Write("sounds/long.ogg", OggHeaders(44100, 44100 * 601));
    Folder.Write("sounds/second.ogg", OggHeaders(44100, 44100));
    EXPECT_THAT([] { Assets::Sound("slow"); },
                ThrowsMessage<DataError>(HasSubstr("slow.ogg: header: expected Ogg Vorbis")));
    EXPECT_THAT([] { Assets::Sound("fast"); },
                ThrowsMessage<DataError>(HasSubstr("fast.ogg: header: expected Ogg Vorbis")));
    EXPECT_THAT([] { Assets::Sound("long"); },
                ThrowsMessage<DataError>(HasSubstr("long.ogg: header: expected at most 600 seconds")));
    EXPECT_FLOAT_EQ(Assets::Sound("second")->Length, 1);
}

}  // namespace
}  // namespace lanternfall
