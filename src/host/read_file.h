#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lanternfall {

/// Empty when the file cannot be read.
std::vector<std::uint8_t> ReadFile(const std::string& path);

}  // namespace lanternfall
