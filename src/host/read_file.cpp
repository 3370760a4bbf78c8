/*
 * Takes the file's size first and reads it all in one go; a file that shrinks in between yields
 * nothing rather than a part.
 */
#include "host/read_file.h"

#include <filesystem>
#include <fstream>

namespace lanternfall {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::vector<std::uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

}  // namespace lanternfall
