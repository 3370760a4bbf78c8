#pragma once

#include <cstdint>

#include "platform/math/vector.h"
#include "platform/resources.h"

namespace lanternfall {

/// A sound or a piece of music. Only the host reads its samples.
class AudioClip : public Resource {
public:
    /// Samples a second. A file outside these is refused, for the decoded length of a piece rests on its rate.
    static constexpr std::uint32_t kLowestRate = 8000;
    static constexpr std::uint32_t kHighestRate = 192000;
    /// A longer sound is refused, for the host keeps what it decodes of one in memory.
    static constexpr float kLongestSeconds = 600;

    /// In seconds.
    float Length = 0;
    /// An Ogg Vorbis file.
    std::string File;
};

/// One sounding clip.
struct Voice {
    /// Never 0 and never used twice.
    std::uint32_t Id = 0;
    float Volume = 1;
    bool Loop = false;
    bool Spatial = false;
    Vector3 Position;
};

struct SoundCommand {
    /// A voice that does not loop also ends by itself, without a `Stop`.
    enum class Kind { Start, Change, Stop };

    Kind What = Kind::Start;
    struct Voice Voice;
    /// For `Start`.
    Ref<const AudioClip> Clip;
};

/// What the sound device must do after a frame.
struct SoundFrame {
    std::vector<SoundCommand> Commands;
    Vector3 ListenerPosition;
    Vector3 ListenerForward = Vector3::Forward();
    Vector3 ListenerUp = Vector3::Up();
    float ListenerVolume = 1;
};

}  // namespace lanternfall
