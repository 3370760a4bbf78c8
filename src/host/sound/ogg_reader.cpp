/*
 * Turns an Ogg Vorbis asset into 16-bit samples on demand. The constructor loads the file, checks
 * its headers and opens the decoder in memory of a fixed size; if a step fails, the decoder stays
 * null and reads return nothing. A read decodes to floats, then converts them into a buffer that
 * the next read reuses.
 */
#include "host/sound/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/sound/vorbis_headers.h"
#include "platform/asset_files.h"
#include "platform/audio/sound_commands.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

/// The game's sounds and music need under 200 KB each. A file that asks for more is refused.
constexpr int kDecoderMemory = 512 * 1024;

/// The decoder's own conversion overflows on the samples far out of range, or on those that are no number, that
/// a damaged file decodes to.
short ToShort(float sample) {
    // Clamping would let a NaN through, so it is replaced first. A sample of 1.0 gives 32768, one
    // more than a short holds, hence the upper limit below; -1.0 gives -32768, which fits.
    const float clamped = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    return static_cast<short>(std::min(std::lround(clamped * 32768), 32767L));
}

}  // namespace

OggReader::OggReader(const std::string& path) : memory_(kDecoderMemory) {
    AssetBytes read = ReadAsset(path, AssetKind::Sound);
    if (!read.Fault.empty()) {
        Log::Error(path + ": " + read.Fault);
        return;
    }
    // The decoder reads from these bytes as it goes, without a copy, so they must stay in place.
    file_ = std::move(read.Bytes);
    int error = 0;
    const stb_vorbis_alloc memory{memory_.data(), kDecoderMemory};
    if (HeadersAreSafe(file_))
        decoder_ = stb_vorbis_open_memory(file_.data(), static_cast<int>(file_.size()), &error, &memory);
    if (!decoder_) {
        Log::Error(path + ": expected Ogg Vorbis sound");
        return;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    if (info.sample_rate < AudioClip::kLowestRate || info.sample_rate > AudioClip::kHighestRate) {
        Log::Error(path + ": expected a sample rate from " + std::to_string(AudioClip::kLowestRate) + " to " +
                   std::to_string(AudioClip::kHighestRate));
        stb_vorbis_close(std::exchange(decoder_, nullptr));
        return;
    }
    channels_ = std::min(info.channels, 2);
    rate_ = static_cast<int>(info.sample_rate);
}

OggReader::~OggReader() { stb_vorbis_close(decoder_); }

std::span<const short> OggReader::Read(float seconds, bool loop) {
    if (!decoder_) return {};
    // Whole frames are counted before channels: 0.2 s of stereo at 44100 Hz is 8820 frames, or
    // 17640 samples.
    const int wanted = static_cast<int>(seconds * static_cast<float>(rate_)) * channels_;
    decoded_.resize(wanted);
    int filled = 0;
    // False at the end of the file. A loop then seeks to the start and tries once more, so a file
    // without samples cannot keep it spinning.
    const auto decode = [&] {
        const int frames =
            stb_vorbis_get_samples_float_interleaved(decoder_, channels_, &decoded_[filled], wanted - filled);
        filled += frames * channels_;
        return frames > 0;
    };
    while (filled < wanted && (decode() || (loop && stb_vorbis_seek_start(decoder_) && decode()))) continue;
    samples_.resize(filled);
    std::transform(decoded_.begin(), decoded_.begin() + filled, samples_.begin(), ToShort);
    return samples_;
}

}  // namespace lanternfall
