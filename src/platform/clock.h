#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace lanternfall {

/// The game clock. All values are scaled seconds unless their name says otherwise.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kMaxDelta = 0.1f;

    /// The frame's duration; inside a physics step, the step.
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    static float SinceLevelLoad() { return static_cast<float>(now_ - levelStart_); }
    static float SinceStart() { return static_cast<float>(now_); }
    /// Counts the frames since the engine began. It tells two frames apart while the clock stands still.
    static std::int64_t FrameCount() { return frames_; }
    /// Unscaled seconds after the frame began for which the running code stands, where it says so: a long frame
    /// holds several 60ths, and what a shorter frame would do at the end of an earlier one is done at its
    /// moment.
    static std::optional<float> Moment() { return moment_; }
    /// `SinceLevelLoad` at that moment; the frame's end where the running code names none.
    static float SinceLevelLoadAtMoment() {
        const double early = moment_ ? (unscaledDelta_ - *moment_) * frameScale_ : 0;
        return static_cast<float>(now_ - early - levelStart_);
    }

    /// 0 pauses. A new scale counts from the next frame and survives scene loads.
    static float Scale() { return scale_; }
    /// The scale of this frame's delta, which `Scale` may have left since.
    static float FrameScale() { return frameScale_; }
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

private:
    friend class Engine;
    friend class Scheduler;
    friend class TimeStep;
    friend class FrameMoment;

    static inline double now_ = 0;
    static inline double levelStart_ = 0;
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
    static inline float frameScale_ = 1;
    static inline std::int64_t frames_ = 0;
    static inline std::optional<float> moment_;
};

/// While it lives, `Time::Delta` reads as `seconds`: for a body that takes a step of another length than the
/// frame's, as a physics step does.
class TimeStep {
public:
    explicit TimeStep(float seconds) : frameDelta_(std::exchange(Time::delta_, seconds)) {}
    ~TimeStep() { Time::delta_ = frameDelta_; }
    TimeStep(const TimeStep&) = delete;
    TimeStep& operator=(const TimeStep&) = delete;

private:
    float frameDelta_;
};

/// While it lives, the running code stands for the moment `seconds` (unscaled) after the frame began.
class FrameMoment {
public:
    explicit FrameMoment(float seconds) : outer_(std::exchange(Time::moment_, seconds)) {}
    ~FrameMoment() { Time::moment_ = outer_; }
    FrameMoment(const FrameMoment&) = delete;
    FrameMoment& operator=(const FrameMoment&) = delete;

private:
    std::optional<float> outer_;
};

}  // namespace lanternfall
