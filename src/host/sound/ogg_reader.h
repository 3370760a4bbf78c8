#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace lanternfall {

/// Decodes an Ogg Vorbis file piece by piece, into 16-bit samples of one or two channels.
class OggReader {
public:
    /// A file that cannot be decoded is a logged error and has no samples.
    explicit OggReader(const std::string& path);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    /// 1 or 2; a file of more channels gives its first two.
    int Channels() const { return channels_; }
    int SampleRate() const { return rate_; }
    /// The next seconds, or what is left; none when that is nothing. A loop goes on from its start within the
    /// same piece, so that no gap can be heard. The samples of both channels alternate, and they are valid
    /// until the next call.
    std::span<const short> Read(float seconds, bool loop);

private:
    std::vector<std::uint8_t> file_;
    /// All that the decoder allocates, which is then given back whole, also by one that a damaged file stopped.
    std::vector<char> memory_;
    stb_vorbis* decoder_ = nullptr;
    int channels_ = 0;
    int rate_ = 0;
    std::vector<float> decoded_;
    std::vector<short> samples_;
};

}  // namespace lanternfall
