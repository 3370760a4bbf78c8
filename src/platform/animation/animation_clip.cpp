/*
 * Finds the value of a curve or the pose of a skeleton at a given time. A search over the key
 * times yields two neighbouring keys and an eased factor between them, and curves and whole poses
 * interpolate with that same result. No position is kept between calls, so times may be asked for
 * in whatever order suits the caller.
 */
#include "platform/animation/animation_clip.h"

namespace lanternfall {
namespace {

/// The two keys around a time, and how far it is from the first to the second.
struct KeySpan {
    std::size_t From;
    std::size_t To;
    float Factor;
};

// The search is binary, so the times must rise. With linear keys at 0, 1 and 3, time 2 gives keys
// 1 and 2 and the factor (2 - 1) / (3 - 1) = 0.5.
KeySpan Locate(const std::vector<KeyTime>& keys, float time) {
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [=](KeyTime key) { return key.Time <= time; });
    // Before the first key its value holds. An empty list ends here too, so callers need at least
    // one key before they read index 0.
    if (next == keys.begin()) return {0, 0, 0};
    const auto from = static_cast<std::size_t>(next - keys.begin()) - 1;
    if (next == keys.end()) return {from, from, 0};
    // The later key's ease applies. The divisor is above 0, because the earlier key is at or
    // before the time and the later one after it.
    return {from, from + 1, Eased(next->Ease, (time - keys[from].Time) / (next->Time - keys[from].Time))};
}

template <class T>
T SampleCurve(const Curve<T>& curve, float time) {
    const KeySpan span = Locate(curve.Times, time);
    return Lerp(curve.Values[span.From], curve.Values[span.To], span.Factor);
}

JointPose Mix(const JointPose& from, const JointPose& to, float factor) {
    return {from.Position + (to.Position - from.Position) * factor,
            from.Scale + (to.Scale - from.Scale) * factor, Lerp(from.Rotation, to.Rotation, factor)};
}

}  // namespace

float Eased(Ease ease, float progress) {
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return progress * (2 - progress);
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::Step: return progress < 1 ? 0 : 1;
    }
    return progress;
}

void AnimationClip::AddPose(float time, std::span<const JointPose> pose, Ease ease) {
    PoseTimes.push_back({time, ease});
    Poses.insert(Poses.end(), pose.begin(), pose.end());
}

void AnimationClip::SamplePose(float time, std::span<JointPose> pose) const {
    const KeySpan span = Locate(PoseTimes, time);
    // Poses lie back to back: with 20 joints, key 3 begins at index 60. A span of another size
    // would read across poses.
    const JointPose* from = &Poses[span.From * pose.size()];
    const JointPose* to = &Poses[span.To * pose.size()];
    for (std::size_t joint = 0; joint < pose.size(); ++joint)
        pose[joint] = Mix(from[joint], to[joint], span.Factor);
}

Vector3 Sample(const Curve<Vector3>& curve, float time) { return SampleCurve(curve, time); }

Quaternion Sample(const Curve<Quaternion>& curve, float time) { return SampleCurve(curve, time); }

void BlendPose(std::span<JointPose> pose, std::span<const JointPose> other, float factor) {
    for (std::size_t joint = 0; joint < pose.size(); ++joint)
        pose[joint] = Mix(pose[joint], other[joint], factor);
}

}  // namespace lanternfall
