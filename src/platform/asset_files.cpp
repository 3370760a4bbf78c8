#include "platform/asset_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace lanternfall {
namespace {

constexpr std::uintmax_t kMebibyte = 1 << 20;

const char* NameOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Data: return "a data file";
        case AssetKind::Picture: return "a picture";
        case AssetKind::Sound: return "a sound";
        case AssetKind::Font: return "a font";
    }
    return "";
}

/// Reads `bytes.size()` bytes from `offset`; false when the file ends or fails first.
bool ReadAt(int file, std::vector<std::uint8_t>& bytes, off_t offset) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = pread(file, bytes.data() + done, bytes.size() - done, offset + done);
        if (count == 0 || (count < 0 && errno != EINTR)) return false;
        done += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    return true;
}

/// The size is taken from the open file, so that it belongs to the file that is read, whatever is renamed over
/// its name meanwhile.
AssetBytes ReadOpen(int file, AssetKind kind, std::size_t count, bool fromEnd) {
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return {.Fault = "expected a readable file"};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > LargestAssetFile(kind)) {
        return {.Fault = "size: expected at most " + std::to_string(LargestAssetFile(kind)) + " bytes for " +
                         NameOf(kind) + ", not " + std::to_string(size)};
    }
    AssetBytes read;
    read.Bytes.resize(std::min<std::uintmax_t>(count, size));
    if (!ReadAt(file, read.Bytes, static_cast<off_t>(fromEnd ? size - read.Bytes.size() : 0)))
        return {.Fault = "expected a readable file"};
    return read;
}

}  // namespace

std::uintmax_t LargestAssetFile(AssetKind kind) {
    switch (kind) {
        case AssetKind::Data: return kMebibyte;
        case AssetKind::Picture: return 8 * kMebibyte;
        case AssetKind::Sound: return 16 * kMebibyte;
        case AssetKind::Font: return 8 * kMebibyte;
    }
    return 0;
}

AssetBytes ReadAsset(const std::string& path, AssetKind kind, std::size_t count, bool fromEnd) {
    // A pipe put at the name would otherwise hold the game until someone wrote to it.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return {.Fault = "expected a readable file"};
    AssetBytes read = ReadOpen(file, kind, count, fromEnd);
    close(file);
    return read;
}

}  // namespace lanternfall
