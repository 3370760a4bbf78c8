#pragma once

#include <cstddef>

namespace lanternfall {

/// How often the program has called `new` so far.
std::size_t AllocationCount();

}  // namespace lanternfall
