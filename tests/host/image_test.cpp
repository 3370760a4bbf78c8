#include "host/graphics/image.h"

#include <gmock/gmock.h>

#include <stb/stb_image_write.h>

#include "host/read_file.h"
#include "platform/graphics/material.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

class ImageTest : public EngineTest {
protected:
    /// The bytes of a PNG file of that size.
    std::string Png(int width, int height) {
        Image::Filled(width, height, Color::White()).SavePng(folder_.Path("made.png"));
        const std::vector<std::uint8_t> bytes = ReadFile(folder_.Path("made.png"));
        return {bytes.begin(), bytes.end()};
    }
    std::optional<Image> Load(const std::string& bytes) {
        folder_.Write("test.png", bytes);
        return Image::LoadPng(folder_.Path("test.png"));
    }

    TemporaryFolder folder_;
};

TEST_F(ImageTest, ReadsOnlyPlainPngFilesOfASizeThatEveryPhoneHolds) {
    ASSERT_TRUE(Load(Png(3, 2)));
    EXPECT_EQ(Load(Png(3, 2))->Width, 3);
    EXPECT_EQ(Load(Png(Texture::kLargestSide, 1))->Width, Texture::kLargestSide);
    EXPECT_FALSE(Load(Png(Texture::kLargestSide + 1, 1))) << "too wide";

    // The decoder copies the pixels of an empty first chunk of them to nowhere.
    std::string emptyData = Png(3, 2);
    constexpr std::size_t kAfterHeader = 8 + 25;
    emptyData.insert(kAfterHeader, std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12));
    EXPECT_FALSE(Load(emptyData)) << "an empty chunk of pixels";

    const std::uint32_t pixel = 0xffffffff;
    stbi_write_bmp(folder_.Path("other.bmp").c_str(), 1, 1, 4, &pixel);
    const std::vector<std::uint8_t> other = ReadFile(folder_.Path("other.bmp"));
    EXPECT_FALSE(Load({other.begin(), other.end()})) << "another format";
}

// Refused in play, as they are at the start, with the file and what is wrong in the log. The first two would
// have the decoder reserve 2 GiB before it found that the file ends.
TEST_F(ImageTest, RefusesChunksThatRunPastTheEndOfTheFileAndSaysWhere) {
    constexpr std::size_t kPixelData = 8 + 25;
    std::string endless = Png(3, 2);
    endless.replace(kPixelData, 4, "\x7f\xff\xff\xff");
    std::string garbled = Png(3, 2);
    garbled[kPixelData + 9] = '\xff';
    const struct {
        const char* Damage;
        std::string Bytes;
        const char* Logged;
    } cases[] = {
        {"a chunk longer than the file", endless, "test.png: chunk IDAT at byte 33: expected at most"},
        {"a file that ends in a chunk's frame", endless.substr(0, kPixelData + 8),
         "test.png: byte 33: expected a whole chunk, up to IEND"},
        {"pixel data that the decoder refuses", garbled, "test.png: expected a whole PNG picture"},
    };
    for (const auto& [damage, bytes, logged] : cases) {
        EXPECT_FALSE(Load(bytes)) << damage;
        EXPECT_EQ(CountLogged(logged), 1) << damage;
    }
}

}  // namespace
}  // namespace lanternfall
