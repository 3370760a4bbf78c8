#include "host/sound/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

#include "host/read_file.h"
#include "platform/log.h"

namespace lanternfall {

OggReader::OggReader(const std::string& path) : file_(ReadFile(path)) {
    int error = 0;
    if (!file_.empty())
        decoder_ = stb_vorbis_open_memory(file_.data(), static_cast<int>(file_.size()), &error, nullptr);
    if (!decoder_) Log::Error(path + ": expected Ogg Vorbis sound");
}

OggReader::~OggReader() { stb_vorbis_close(decoder_); }

bool OggReader::Fill(ALuint buffer, float seconds, bool loop) {
    if (!decoder_) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    const int channels = std::min(info.channels, 2);
    const int wanted = static_cast<int>(seconds * info.sample_rate) * channels;
    samples_.resize(wanted);
    int filled = 0;
    const auto decode = [&] {
        const int frames =
            stb_vorbis_get_samples_short_interleaved(decoder_, channels, &samples_[filled], wanted - filled);
        filled += frames * channels;
        return frames > 0;
    };
    while (filled < wanted && (decode() || (loop && stb_vorbis_seek_start(decoder_) && decode()))) continue;
    if (filled == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                 filled * static_cast<ALsizei>(sizeof(short)), static_cast<ALsizei>(info.sample_rate));
    return true;
}

}  // namespace lanternfall
