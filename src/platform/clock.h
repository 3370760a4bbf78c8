#pragma once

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

    /// 0 pauses. A new scale counts from the next frame and survives scene loads.
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

private:
    friend class Engine;
    friend class Scheduler;

    static inline double now_ = 0;
    static inline double levelStart_ = 0;
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
};

}  // namespace lanternfall
