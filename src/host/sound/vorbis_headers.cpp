#include "host/sound/vorbis_headers.h"

#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace lanternfall {
namespace {

/// Each header packet begins with its type and the name of the format.
constexpr std::size_t kPacketStart = 7;
constexpr std::uint32_t kLargestCount = 0x7fffffff;

using Packet = std::vector<std::uint8_t>;

std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{bytes[i]} << 8 * i;
    return value;
}

/// The three header packets, put together from the pages that carry them; none for a file cut short.
std::optional<std::array<Packet, 3>> ReadHeaders(std::span<const std::uint8_t> file) {
    constexpr std::size_t kPageHeader = 27;
    constexpr std::uint32_t kCapture = 0x5367674f;
    std::vector<Packet> packets(1);
    for (std::size_t page = 0; packets.size() <= 3;) {
        if (page + kPageHeader > file.size() || LittleEndian(file.subspan(page)) != kCapture) return {};
        const std::size_t segments = file[page + kPageHeader - 1];
        std::size_t at = page + kPageHeader + segments;
        if (at > file.size()) return {};
        for (std::size_t segment = 0; segment < segments && packets.size() <= 3; ++segment) {
            const std::size_t length = file[page + kPageHeader + segment];
            if (at + length > file.size()) return {};
            packets.back().insert(packets.back().end(), &file[at], &file[at] + length);
            at += length;
            // A packet goes on in the next segment, also on the next page, after a full one.
            if (length < 255) packets.emplace_back();
        }
        page = at;
    }
    return std::array<Packet, 3>{std::move(packets[0]), std::move(packets[1]), std::move(packets[2])};
}

bool CommentsFit(const Packet& comments) {
    std::size_t at = kPacketStart;
    const auto next = [&]() -> std::optional<std::uint32_t> {
        if (at + 4 > comments.size()) return {};
        at += 4;
        return LittleEndian(std::span(comments).subspan(at - 4));
    };
    const std::optional<std::uint32_t> vendor = next();
    if (!vendor || *vendor > comments.size() - at) return false;
    at += *vendor;
    const std::optional<std::uint32_t> count = next();
    for (std::uint32_t comment = 0; count && comment < *count; ++comment) {
        const std::optional<std::uint32_t> length = next();
        if (!length || *length > comments.size() - at) return false;
        at += *length;
    }
    return count.has_value();
}

/// A packet's bits, from the lowest of each byte up, as the format packs them.
class Bits {
public:
    explicit Bits(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint32_t Read(int count) {
        std::uint32_t value = 0;
        for (int bit = 0; bit < count; ++bit, ++at_) {
            if (at_ / 8 < bytes_.size() && (bytes_[at_ / 8] >> at_ % 8 & 1)) value |= std::uint32_t{1} << bit;
        }
        return value;
    }
    void Skip(std::uint64_t count) { at_ += count; }
    bool Ended() const { return at_ > 8 * bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::uint64_t at_ = 0;
};

/// Skips the lengths of the codewords; false where the decoder refuses the book, or runs out of packet.
bool SkipLengths(Bits& bits, std::uint32_t entries) {
    if (bits.Read(1)) {
        int length = static_cast<int>(bits.Read(5)) + 1;
        for (std::uint32_t entry = 0; entry < entries && !bits.Ended(); ++length) {
            entry += bits.Read(std::bit_width(entries - entry));
            if (length >= 32 || entry > entries) return false;
        }
    } else {
        const bool sparse = bits.Read(1);
        for (std::uint32_t entry = 0; entry < entries && !bits.Ended(); ++entry) {
            if (!sparse || bits.Read(1)) bits.Read(5);
        }
    }
    return !bits.Ended();
}

/// How many values a book of the first lookup type holds, worked out as the decoder does it in floating point:
/// none where it would overflow the decoder's integers, and 0 where the decoder refuses the book.
std::optional<std::uint64_t> LatticeValues(std::uint32_t entries, std::uint32_t dimensions) {
    const auto power = [&](double base) { return std::pow(static_cast<float>(base), dimensions); };
    double root = std::floor(
        std::exp(static_cast<float>(std::log(static_cast<float>(entries))) / static_cast<float>(dimensions)));
    if (power(root + 1) > kLargestCount) return {};
    if (std::floor(power(root + 1)) <= entries) ++root;
    if (power(root + 1) <= entries || std::floor(power(root)) > entries) return 0;
    return static_cast<std::uint64_t>(root);
}

/// The codebooks come first in the setup packet, each of its entries' lengths and then its lookup values.
bool CodebooksFit(const Packet& setup) {
    if (setup.size() < kPacketStart) return true;
    Bits bits(std::span<const std::uint8_t>(setup).subspan(kPacketStart));
    const std::uint32_t books = bits.Read(8) + 1;
    for (std::uint32_t book = 0; book < books; ++book) {
        constexpr std::uint32_t kSync = 0x564342;
        if (bits.Read(24) != kSync) return true;
        const std::uint32_t dimensions = bits.Read(16);
        const std::uint32_t entries = bits.Read(24);
        if (dimensions == 0 || !SkipLengths(bits, entries)) return true;
        const std::uint32_t lookup = bits.Read(4);
        if (lookup == 0) continue;
        if (lookup > 2) return true;
        // The decoder keeps a float for each entry in each dimension, and counts their bytes in its integers:
        // past them, it writes the values outside its memory.
        if (std::uint64_t{entries} * dimensions * sizeof(float) > kLargestCount) return false;
        bits.Skip(64);
        const std::uint32_t valueBits = bits.Read(4) + 1;
        bits.Skip(1);
        std::optional<std::uint64_t> values = std::uint64_t{entries} * dimensions;
        if (lookup == 1) values = LatticeValues(entries, dimensions);
        if (!values) return false;
        if (*values == 0) return true;
        bits.Skip(*values * valueBits);
    }
    return true;
}

}  // namespace

bool HeadersAreSafe(std::span<const std::uint8_t> file) {
    const std::optional<std::array<Packet, 3>> headers = ReadHeaders(file);
    return headers && CommentsFit((*headers)[1]) && CodebooksFit((*headers)[2]);
}

}  // namespace lanternfall
