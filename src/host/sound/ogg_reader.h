#pragma once

#include <AL/al.h>

#include <cstdint>
#include <string>
#include <vector>

struct stb_vorbis;

namespace lanternfall {

/// Decodes an Ogg Vorbis file piece by piece into OpenAL buffers.
class OggReader {
public:
    /// A file that cannot be decoded is a logged error and has no samples.
    explicit OggReader(const std::string& path);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    /// Fills the buffer with the next seconds, or with what is left; false when that is nothing. A loop goes
    /// on from its start within the same buffer, so that no gap can be heard.
    bool Fill(ALuint buffer, float seconds, bool loop);

private:
    std::vector<std::uint8_t> file_;
    stb_vorbis* decoder_ = nullptr;
    std::vector<short> samples_;
};

}  // namespace lanternfall
