/*
 * Builds PNG and Ogg files byte by byte in a temporary folder and checks that the loaders refuse
 * bad ones with a DataError that names the file and the fault. Small builders make the pieces, and
 * the tests join them with one thing wrong in each case. The fixture opens the folder as the
 * source of assets, so a test writes a file before it asks for it by name. Pixel bytes and check
 * sums are filler, so the pictures that load show only that their structure is accepted.
 */
#include <gmock/gmock.h>

#include "content/data/assets.h"
#include "platform/audio/sound_commands.h"
#include "platform/graphics/material.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// PNG stores numbers with the highest byte first, so 33 becomes 0, 0, 0, 33. The braced list keeps
// zero bytes, at which a C string would end.
std::string Big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
// Ogg and Vorbis put the lowest byte first: 44100 is 0xAC44 and becomes 44 AC 00 00.
std::string Little32(std::uint32_t value) {
    const std::string big = Big32(value);
    return {big.rbegin(), big.rend()};
}

/// A chunk of a picture. The readers take no check sum.
std::string Chunk(std::string_view type, const std::string& data) {
    // The length counts the data alone. With four bytes each for length, type and check sum, a
    // chunk takes 12 bytes more than its data.
    return Big32(static_cast<std::uint32_t>(data.size())) + std::string(type) + data + Big32(0);
}

/// A picture's signature and header, by default of eight-bit colour and alpha.
std::string PngStart(std::uint32_t width, std::uint32_t height, int depth = 8, int colourType = 6,
                     int interlace = 0) {
    // After the size come bit depth, colour type, compression, filter and interlace method. Zero
    // is the only compression and filter method that PNG defines.
    const std::string rest{static_cast<char>(depth), static_cast<char>(colourType), 0, 0,
                           static_cast<char>(interlace)};
    // The signature takes 8 bytes and the IHDR chunk 25, so whatever follows starts at byte 33,
    // the offset that many expected messages name.
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", Big32(width) + Big32(height) + rest);
}

/// Enough pixel data to inflate to the rows of a picture of that size, of up to eight bytes a pixel. The
/// header check does not inflate it.
std::string PixelData(std::uint32_t width, std::uint32_t height) {
    // A byte of deflate data yields at most about 1032 bytes, and 128 pixels of 8 bytes are 1024.
    // The rest leaves room for the filter byte of each row. A picture of 16 by 16 gets 2 + 16 + 1
    // = 19 bytes.
    return Chunk("IDAT", std::string(std::size_t{width} * height / 128 + height + 1, 'x'));
}

std::string Png(std::uint32_t width, std::uint32_t height) {
    return PngStart(width, height) + PixelData(width, height) + Chunk("IEND", "");
}

/// The first page's identification and a last page at that many samples.
std::string OggHeaders(std::uint32_t rate, std::uint32_t samples) {
    // A page header of 27 bytes and a segment table of one entry make the first 28 bytes. In the
    // second page the explicit length of 6 keeps the zero byte of the literal, and the flag 4
    // marks the last page. The sample count is a 64-bit number, low half first.
    return "OggS" + std::string(24, '\0') + "\x01vorbis" + std::string(4, '\0') + '\x01' + Little32(rate) +
           std::string("OggS\0\x04", 6) + Little32(samples) + Little32(0);
}

class AssetHeadersTest : public EngineTest {
protected:
    // Members are built before this body runs, so Folder exists here although it is declared
    // below.
    AssetHeadersTest() { Assets::Open(Folder.Path()); }

    TemporaryFolder Folder;
};

// The host would otherwise be asked for a texture or a buffer of any size.
TEST_F(AssetHeadersTest, RefusesPicturesAndSoundsBeyondWhatTheHostHolds) {
    Folder.Write("pictures/wide.png", Png(Texture::kLargestSide + 1, 16));
    Folder.Write("pictures/empty.png", Png(16, 0));
    Folder.Write("pictures/largest.png", Png(Texture::kLargestSide, Texture::kLargestSide));
    EXPECT_THAT([] { Assets::Picture("wide"); },
                ThrowsMessage<DataError>(HasSubstr("wide.png: header: expected a size from 1 to 2048")));
    EXPECT_THAT([] { Assets::Picture("empty"); }, ThrowsMessage<DataError>(HasSubstr("empty.png: header")));
    // The limit itself is allowed; only a side one pixel longer is refused.
    EXPECT_EQ(Assets::Picture("largest")->Width, Texture::kLargestSide);

    Folder.Write("sounds/slow.ogg", OggHeaders(AudioClip::kLowestRate - 1, 44100));
    Folder.Write("sounds/fast.ogg", OggHeaders(AudioClip::kHighestRate + 1, 44100));
    // This many samples at 44100 a second last 601 seconds, one more than is allowed.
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

// The decoder reserves what a chunk declares before it reads it: each of these would have it reserve gigabytes.
// Refused at the start, they stop the game there with the file and the chunk named.
TEST_F(AssetHeadersTest, RefusesPicturesOfChunksThatRunPastTheEndOfTheFile) {
    const std::string start = PngStart(16, 16);
    // This is the largest length a PNG chunk may declare, with no data behind it yet.
    const std::string endless = Big32(0x7fffffff) + "IDAT";
    // In "icon" 13 bytes follow the chunk's type, and 4 of them are kept for the check sum, which
    // leaves 9. In "second" the first chunk takes 6800 + 12 bytes from byte 33, so the bad one
    // starts at 6845 and has 30 - 4 = 26 left. "cut" ends after a length and a type, short of the
    // 12 bytes of even an empty chunk.
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Fault;
    } cases[] = {
        {"icon", start + endless + std::string(13, 'x'),
         "icon.png: chunk IDAT at byte 33: expected at most 9 bytes, to the end of the file, not 2147483647"},
        {"second",
         start + Chunk("IDAT", std::string(6800, 'x')) + Big32(1'800'000'000) + "IDAT" + std::string(30, 'x'),
         "second.png: chunk IDAT at byte 6845: expected at most 26 bytes, to the end of the file, not "
         "1800000000"},
        {"cut", start + endless, "cut.png: byte 33: expected a whole chunk, up to IEND"},
        {"headless", start.substr(0, 12) + "IHDX" + start.substr(16) + Chunk("IEND", ""),
         "headless.png: header: expected an IHDR chunk of 13 bytes first"},
    };
    for (const auto& [name, bytes, fault] : cases) {
        Folder.Write(std::string("pictures/") + name + ".png", bytes);
        EXPECT_THAT([&] { Assets::Picture(name); }, ThrowsMessage<DataError>(HasSubstr(fault))) << name;
    }
}

// The decoder lays out its rows by the header, and reserves them before it inflates the data.
TEST_F(AssetHeadersTest, RefusesAPictureOfAHeaderThatNoPictureHasOrThatItsDataCannotFill) {
    constexpr std::uint32_t kSide = Texture::kLargestSide;
    // This pixel data suits 16 by 16 only. "deep" claims the largest size with it, but its bit
    // depth is refused first.
    const std::string end = PixelData(16, 16) + Chunk("IEND", "");
    // Six bytes make two colours, so the three transparency bytes in "clearer" are one too many.
    const std::string palette = Chunk("PLTE", std::string(6, 'x'));
    // These are the 15 pairs of colour type and bit depth that PNG allows. They must load, or the
    // refusals below could come from a check that is too strict.
    for (const auto& [colourType, depths] : std::vector<std::pair<int, std::vector<int>>>{
             {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}}) {
        for (const int depth : depths) {
            Folder.Write("pictures/good.png",
                         PngStart(16, 16, depth, colourType, 1) + (colourType == 3 ? palette : "") + end);
            EXPECT_NO_THROW(Assets::Picture("good")) << "colour type " << colourType << ", bit depth " << depth;
            // Each pass writes the same name again, so the loaded picture is let go before the
            // next one is asked for.
            Resources::UnloadUnused();
        }
    }
    // "thin" has rows of 2048 pixels at 8 bytes and a filter byte, 16385 in all, and 2048 rows
    // make 33556480. Divided by 1032 and rounded up, that is 32516 bytes. In "clearer" the palette
    // chunk takes 12 + 6 bytes from byte 33, so the next starts at 51.
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Fault;
    } cases[] = {
        {"deep", PngStart(kSide, kSide, 255) + end,
         "deep.png: header: expected a bit depth of 8 or 16 for colour type 6, not 255"},
        {"grey", PngStart(16, 16, 3, 0) + end,
         "grey.png: header: expected a bit depth of 1, 2, 4, 8 or 16 for colour type 0, not 3"},
        {"typeless", PngStart(16, 16, 8, 5) + end,
         "typeless.png: header: expected colour type 0, 2, 3, 4 or 6, not 5"},
        {"woven", PngStart(16, 16, 8, 6, 2) + end,
         "woven.png: header: expected interlace method 0 or 1, not 2"},
        {"thin", PngStart(kSide, kSide, 16) + Chunk("IDAT", std::string(1000, 'x')) + Chunk("IEND", ""),
         "thin.png: pixel data: expected at least 32516 bytes, to inflate to the 33556480 bytes of the "
         "picture's rows, not 1000"},
        {"colourless", PngStart(16, 16, 8, 3) + end,
         "colourless.png: chunk IDAT at byte 33: expected the palette"},
        {"wide", PngStart(16, 16, 8, 3) + Chunk("PLTE", std::string(3 * 257, 'x')) + end,
         "wide.png: chunk PLTE at byte 33: expected 1 to 256 colours of 3 bytes each, not 771 bytes"},
        {"clear", PngStart(16, 16) + Chunk("tRNS", "xx") + end,
         "clear.png: chunk tRNS at byte 33: expected no transparency in a picture of colour type 6"},
        {"clearer", PngStart(16, 16, 8, 3) + palette + Chunk("tRNS", "xxx") + end,
         "clearer.png: chunk tRNS at byte 51: expected at most 2 bytes, one for each colour, not 3"},
    };
    for (const auto& [name, bytes, fault] : cases) {
        Folder.Write(std::string("pictures/") + name + ".png", bytes);
        EXPECT_THAT([&] { Assets::Picture(name); }, ThrowsMessage<DataError>(HasSubstr(fault))) << name;
    }
}

}  // namespace
}  // namespace lanternfall
