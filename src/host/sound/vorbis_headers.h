#pragma once

#include <cstdint>
#include <span>

namespace lanternfall {

/// False for an Ogg Vorbis file whose headers stb_vorbis would trust to its harm: comments longer than their
/// packet, which have it write outside its memory, and codebooks of so many values that it overflows an
/// integer while it counts them or their bytes. Everything else that is wrong the decoder refuses by itself,
/// and all that it reserves comes out of the block of memory that it is given, whatever a file declares.
bool HeadersAreSafe(std::span<const std::uint8_t> file);

}  // namespace lanternfall
