#include "host/sound/ogg_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "host/sound/vorbis_headers.h"
#include "platform/asset_files.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

class OggReaderTest : public EngineTest {
protected:
    OggReaderTest() {
        const std::string command =
            "sox -n -r 44100 -c 1 -C 8 " + folder_.Path("tone.ogg") + " synth 1 sine 100 vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
        const std::vector<std::uint8_t> bytes = ReadAsset(folder_.Path("tone.ogg"), AssetKind::Sound).Bytes;
        Tone.assign(bytes.begin(), bytes.end());
    }

    /// All the samples of a file that holds these bytes.
    std::vector<short> ReadAll(const std::string& bytes) {
        folder_.Write("test.ogg", bytes);
        OggReader reader(folder_.Path("test.ogg"));
        const std::span<const short> samples = reader.Read(2, false);
        return {samples.begin(), samples.end()};
    }

    /// Where the comments begin, after their packet's type and name: the length of the vendor's name.
    std::size_t Comments() const {
        constexpr std::size_t kSecondPage = 58;
        return kSecondPage + 27 + static_cast<unsigned char>(Tone[kSecondPage + 26]) + 7;
    }
    std::uint32_t NumberAt(std::size_t at) const {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(Tone[at + i]);
        return value;
    }

    std::string Path(std::string_view name) const { return folder_.Path(name); }

    std::string Tone;

private:
    TemporaryFolder folder_;
};

TEST_F(OggReaderTest, ReadsAWholeFile) {
    const std::vector<short> samples = ReadAll(Tone);
    EXPECT_EQ(samples.size(), 44100u);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 0.5 * 32768, 1000);
    EXPECT_TRUE(Problems().empty());
}

// The decoder trusts these, and would write outside its memory or make pieces of any size.
TEST_F(OggReaderTest, RefusesHeadersThatTheDecoderWouldTrust) {
    const auto withNumber = [&](std::size_t at, std::uint32_t number) {
        std::string damaged = Tone;
        for (int i = 0; i < 4; ++i) damaged[at + i] = static_cast<char>(number >> 8 * i);
        return damaged;
    };
    const std::size_t comments = Comments();
    const std::size_t firstComment = comments + 4 + NumberAt(comments) + 4;
    const struct {
        const char* Damage;
        std::string Bytes;
    } cases[] = {
        {"a vendor's name longer than the comments", withNumber(comments, 0xffffffff)},
        {"a comment longer than the comments", withNumber(firstComment, 0xffffffff)},
        {"a sample rate of 4", withNumber(40, 4)},
        {"a sample rate of four billion", withNumber(40, 4'000'000'000)},
    };
    for (const auto& [damage, bytes] : cases) EXPECT_THAT(ReadAll(bytes), ::testing::IsEmpty()) << damage;
    EXPECT_EQ(std::ssize(Problems()), std::ssize(cases));
}

TEST_F(OggReaderTest, ReadsWhatIsLeftOfAFileCutAnywhere) {
    std::size_t longest = 0;
    for (std::size_t length = 0; length < Tone.size(); length += 7) {
        longest = std::max(longest, ReadAll(Tone.substr(0, length)).size());
    }
    // Cuts before the end of the headers are refused, and the others give what they hold.
    EXPECT_GT(CountLogged("expected Ogg Vorbis sound"), 100);
    EXPECT_LT(CountLogged("expected Ogg Vorbis sound"), std::ssize(Tone) / 7);
    EXPECT_GT(longest, 40000u);
}

/// Bits packed from the lowest of each byte up.
class BitWriter {
public:
    BitWriter& Put(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit, ++used_) {
            if (used_ % 8 == 0) bytes_ += '\0';
            if (value >> bit & 1) bytes_.back() = static_cast<char>(bytes_.back() | 1 << used_ % 8);
        }
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    int used_ = 0;
};

/// The tone's first page, and a second of no comments and a setup that holds only the codebook.
std::string WithCodebook(const std::string& tone, const BitWriter& book) {
    constexpr std::size_t kSecondPage = 58;
    const std::string comments = std::string("\x03vorbis", 7) + std::string(8, '\0') + '\x01';
    const std::string setup = std::string("\x05vorbis", 7) + book.Bytes();
    return tone.substr(0, kSecondPage + 26) + '\x02' + static_cast<char>(comments.size()) +
           static_cast<char>(setup.size()) + comments + setup;
}

/// A book of one entry and the first lookup type.
BitWriter Lattice(int dimensions) {
    BitWriter book;
    book.Put(0, 8).Put(0x564342, 24).Put(dimensions, 16).Put(1, 24).Put(0, 2).Put(0, 5).Put(1, 4);
    book.Put(0, 32).Put(0, 32).Put(0, 4).Put(0, 1).Put(0, 8);
    return book;
}

/// A book of 2^15 entries, each with a code of 15 bits, and the second lookup type: a value for each entry in
/// each dimension, which the packet does not hold.
BitWriter List(int dimensions) {
    BitWriter book;
    book.Put(0, 8).Put(0x564342, 24).Put(dimensions, 16).Put(1 << 15, 24).Put(1, 1).Put(14, 5).Put(1 << 15, 16);
    book.Put(2, 4).Put(0, 32).Put(0, 32).Put(0, 4).Put(0, 1).Put(0, 8);
    return book;
}

TEST_F(OggReaderTest, RefusesCodebooksOfMoreValuesThanTheDecoderCounts) {
    const auto safe = [](const std::string& bytes) {
        return HeadersAreSafe({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    };
    EXPECT_TRUE(safe(WithCodebook(Tone, Lattice(2))));
    EXPECT_FALSE(safe(WithCodebook(Tone, Lattice(40)))) << "2 to the 40th values";
    // The decoder counts the bytes of the values in its integers too: the second list would have it write a
    // gigabyte past its memory.
    EXPECT_TRUE(safe(WithCodebook(Tone, List(2))));
    EXPECT_FALSE(safe(WithCodebook(Tone, List(49152)))) << "1.6 billion values, of 6.4 billion bytes";
    EXPECT_THAT(ReadAll(WithCodebook(Tone, List(49152))), ::testing::IsEmpty());
    for (const char* folder : {"assets/sounds", "assets/music"}) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_TRUE(HeadersAreSafe(ReadAsset(file.path(), AssetKind::Sound).Bytes)) << file.path();
        }
    }
}

// Under the address sanitizer this finds the memory that the decoder leaves behind when it stops at a codeword
// of 32 bits in a sparse book, which it has not yet put into a book.
TEST_F(OggReaderTest, LeavesNothingBehindOfASetupThatTheDecoderRefuses) {
    BitWriter sparse;
    sparse.Put(0, 8).Put(0x564342, 24).Put(1, 16).Put(8, 24).Put(0, 1).Put(1, 1).Put(1, 1).Put(31, 5);
    sparse.Put(0, 7).Put(0, 8);
    const std::string bytes = WithCodebook(Tone, sparse);
    EXPECT_TRUE(HeadersAreSafe({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    EXPECT_THAT(ReadAll(bytes), ::testing::IsEmpty());
    EXPECT_EQ(CountLogged("expected Ogg Vorbis sound"), 1);
}

// The header and the last page are whole, and the pages between them would be read into memory.
TEST_F(OggReaderTest, RefusesAFileLargerThanAnySoundBeforeItReadsIt) {
    const std::size_t last = Tone.rfind("OggS");
    WriteWithHole(Path("big.ogg"), Tone.substr(0, last), std::uintmax_t{1} << 31, Tone.substr(last));
    EXPECT_THAT(OggReader(Path("big.ogg")).Read(1, false), ::testing::IsEmpty());
    EXPECT_EQ(CountLogged("big.ogg: size: expected at most 16777216 bytes for a sound"), 1);
}

}  // namespace
}  // namespace lanternfall
