#include "host/graphics/image.h"

#include <gmock/gmock.h>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "platform/asset_files.h"
#include "platform/graphics/material.h"
#include "platform/graphics/png_check.h"
#include "support/engine_test.h"

// Debian's build of the picture writer has it, but its header does not declare it.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int length, int* compressedLength,
                                             int quality);

namespace lanternfall {
namespace {

/// A chunk of that type and data, with a check sum of 0, which the decoder does not read.
std::string Chunk(std::string_view type, const std::string& data) {
    const auto length = static_cast<std::uint32_t>(data.size());
    std::string chunk{static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                      static_cast<char>(length >> 8), static_cast<char>(length)};
    return chunk.append(type).append(data).append(4, '\0');
}

/// The picture with the size and bit depth in its header changed; the decoder takes no check sum.
std::string WithHeader(std::string png, std::uint32_t width, std::uint32_t height, int depth) {
    constexpr std::size_t kSize = 16;
    for (int i = 0; i < 4; ++i) {
        png[kSize + i] = static_cast<char>(width >> (24 - 8 * i));
        png[kSize + 4 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    png[kSize + 8] = static_cast<char>(depth);
    return png;
}

class ImageTest : public EngineTest {
protected:
    /// The bytes of a PNG file of that size.
    std::string Png(int width, int height) {
        Image::Filled(width, height, Color::White()).SavePng(folder_.Path("made.png"));
        const std::vector<std::uint8_t> bytes = ReadAsset(folder_.Path("made.png"), AssetKind::Picture).Bytes;
        return {bytes.begin(), bytes.end()};
    }
    /// One pixel, whose pixel data inflates to 16 MiB in a file of 16 kB.
    std::string Bomb() {
        std::string zeros(16 << 20, '\0');
        int length = 0;
        unsigned char* data = stbi_zlib_compress(reinterpret_cast<unsigned char*>(zeros.data()),
                                                 static_cast<int>(zeros.size()), &length, 8);
        const std::string pixels(reinterpret_cast<char*>(data), static_cast<std::size_t>(length));
        std::free(data);
        const std::string png = Png(1, 1);
        constexpr std::size_t kPixelData = 8 + 25;
        return png.substr(0, kPixelData) + Chunk("IDAT", pixels) + Chunk("IEND", "");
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
    const std::vector<std::uint8_t> other = ReadAsset(folder_.Path("other.bmp"), AssetKind::Picture).Bytes;
    EXPECT_FALSE(Load({other.begin(), other.end()})) << "another format";
}

// Refused in play, as they are at the start, with the file and what is wrong in the log. The first two would
// have the decoder reserve 2 GiB before it found that the file ends, and the last, 16 MiB of pixels for one,
// more than twice that: the decoder doubles its buffer for as long as the data inflates.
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
        {"pixel data that does not inflate", garbled,
         "test.png: pixel data: expected what inflates to the 26 bytes"},
        {"pixel data that inflates past the picture", Bomb(),
         "test.png: pixel data: expected what inflates to the 5"},
        // The decoder stops at the first closing chunk, and so must whatever reads the chunks after it.
        {"a closing chunk before a chunk longer than the file",
         Png(3, 2).substr(0, kPixelData) + Chunk("IEND", "") + std::string("\0\x7f\xff\xffIDAT\0\0\0\0", 12),
         "test.png: pixel data: expected at least 1 bytes, to inflate to the 26 bytes"},
        // The decoder would lay out rows of gigabytes, and then 32 MiB of rows that the data could never fill.
        {"a bit depth that no picture has",
         WithHeader(Png(3, 2), Texture::kLargestSide, Texture::kLargestSide, 255),
         "test.png: header: expected a bit depth of 8 or 16 for colour type 6, not 255"},
        {"a header that the data cannot fill",
         WithHeader(Png(3, 2), Texture::kLargestSide, Texture::kLargestSide, 16),
         "test.png: pixel data: expected at least 32516 bytes"},
    };
    for (const auto& [damage, bytes, logged] : cases) {
        EXPECT_FALSE(Load(bytes)) << damage;
        EXPECT_EQ(CountLogged(logged), 1) << damage;
        Logged.clear();
    }
}

// An ancillary chunk of 2 GiB is a whole chunk of a whole file, which would be read into memory.
TEST_F(ImageTest, RefusesAFileLargerThanAnyPictureBeforeItReadsIt) {
    constexpr std::size_t kAfterHeader = 8 + 25;
    const std::string png = Png(3, 2);
    WriteWithHole(folder_.Path("big.png"), png.substr(0, kAfterHeader) + std::string("\x80\0\0\0zzTx", 8),
                  std::uintmax_t{1} << 31, std::string(4, '\0') + png.substr(kAfterHeader));
    EXPECT_FALSE(Image::LoadPng(folder_.Path("big.png")));
    EXPECT_EQ(CountLogged("big.png: size: expected at most 8388608 bytes for a picture"), 1);
}

/// A picture of the colour type, bit depth and interlacing, its rows of arbitrary bytes behind every filter in
/// turn, with a palette and transparency where its type takes them.
std::string Arbitrary(int colourType, int depth, bool interlaced) {
    const PngHeader header{
        .Width = 13, .Height = 11, .Depth = depth, .ColourType = colourType, .Interlaced = interlaced};
    std::uint32_t seed = 7;
    const auto next = [&] { return static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24); };
    std::string rows;
    for (const PngPass& pass : PassesOf(header)) {
        for (std::size_t y = 0; y < pass.Down; ++y) {
            rows += static_cast<char>(y % 5);
            for (std::size_t i = 0; i < pass.RowBytes; ++i) rows += next();
        }
    }
    int length = 0;
    unsigned char* data = stbi_zlib_compress(reinterpret_cast<unsigned char*>(rows.data()),
                                             static_cast<int>(rows.size()), &length, 8);
    const std::string pixels(reinterpret_cast<char*>(data), static_cast<std::size_t>(length));
    std::free(data);
    std::string png =
        "\x89PNG\r\n\x1a\n" + Chunk("IHDR", std::string("\0\0\0\x0d\0\0\0\x0b", 8) + static_cast<char>(depth) +
                                                static_cast<char>(colourType) + std::string("\0\0", 2) +
                                                static_cast<char>(interlaced));
    if (colourType == 3) {
        std::string palette;
        for (int i = 0; i < 3 << depth; ++i) palette += next();
        png += Chunk("PLTE", palette) + Chunk("tRNS", std::string("\x10\x80\xf0", 3).substr(0, 1 << depth));
    }
    // The first pixel's own value is the one made clear, so that some pixels are.
    if (colourType == 0 || colourType == 2) {
        std::string key;
        for (int channel = 0; channel < (colourType == 2 ? 3 : 1); ++channel) {
            const int sample = depth == 16 ? static_cast<unsigned char>(rows[1 + 2 * channel]) << 8 |
                                                 static_cast<unsigned char>(rows[2 + 2 * channel])
                               : depth == 8 ? static_cast<unsigned char>(rows[1 + channel])
                                            : static_cast<unsigned char>(rows[1]) >> (8 - depth);
            key += {static_cast<char>(sample >> 8), static_cast<char>(sample)};
        }
        png += Chunk("tRNS", key);
    }
    return png + Chunk("IDAT", pixels) + Chunk("IEND", "");
}

// Every colour type at every depth that it takes, interlaced or not, comes out as the reference decoder gives
// it, in eight bits a channel and from the lower left.
TEST_F(ImageTest, DecodesEveryKindOfPictureAsTheReferenceDecoderDoes) {
    for (const auto& [colourType, depths] : std::vector<std::pair<int, std::vector<int>>>{
             {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}}) {
        for (const int depth : depths) {
            for (const bool interlaced : {false, true}) {
                SCOPED_TRACE(testing::Message() << "colour type " << colourType << ", bit depth " << depth
                                                << (interlaced ? ", interlaced" : ""));
                const std::string bytes = Arbitrary(colourType, depth, interlaced);
                const std::optional<Image> image = Load(bytes);
                ASSERT_TRUE(image);
                int width = 0;
                int height = 0;
                stbi_set_flip_vertically_on_load(true);
                unsigned char* expected =
                    stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
                ASSERT_TRUE(expected);
                EXPECT_EQ(image->Width, width);
                EXPECT_EQ(image->Height, height);
                EXPECT_EQ(std::memcmp(image->Pixels.data(), expected, 4 * image->Pixels.size()), 0);
                std::free(expected);
            }
        }
    }
    EXPECT_TRUE(Problems().empty());
}

}  // namespace
}  // namespace lanternfall
