#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace lanternfall {

/// The kinds of file of the asset folder, each held to a size on disk that the game's largest of that kind
/// stays far below, so that a file of gigabytes is refused before any of it is read into memory.
enum class AssetKind {
    /// JSON, of at most 1 MiB; the largest is 26 kB.
    Data,
    /// PNG, of at most 8 MiB; the largest is 310 kB.
    Picture,
    /// Ogg Vorbis, of at most 16 MiB, which holds ten minutes of music; the largest is 360 kB.
    Sound,
    /// TrueType, of at most 8 MiB; the largest is 35 kB.
    Font,
};

std::uintmax_t LargestAssetFile(AssetKind kind);

/// Bytes of a file of the asset folder, or what kept them from being read.
struct AssetBytes {
    std::vector<std::uint8_t> Bytes;
    /// Empty when the bytes were read; else "size: expected at most ..." or "expected a readable file".
    std::string Fault;
};

/// Up to `count` bytes from the start of the file or, with `fromEnd`, from its end; the whole file by
/// default. A file larger than its kind allows is refused whole, also when only a part of it is asked for.
AssetBytes ReadAsset(const std::string& path, AssetKind kind,
                     std::size_t count = std::numeric_limits<std::size_t>::max(), bool fromEnd = false);

}  // namespace lanternfall
