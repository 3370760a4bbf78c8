#pragma once

#include <span>

#include "platform/math/quaternion.h"
#include "platform/resources.h"

namespace lanternfall {

/// `Default` leaves the choice to the player. `Once` ends the clip; `ClampForever` holds its last frame.
enum class WrapMode { Default, Once, Loop, ClampForever };

/// How a key is approached from the key before it. `Step` holds the earlier key until this one's time.
enum class Ease { Linear, In, Out, InOut, Step };

float Eased(Ease ease, float progress);

/// A joint relative to its parent. A scale of 0 hides its parts and those of its descendants.
struct JointPose {
    Vector3 Position;
    float Scale = 1;
    Quaternion Rotation;
};

struct KeyTime {
    float Time = 0;
    enum Ease Ease = Ease::Linear;
};

/// Values over time; the times rise.
template <class T>
struct Curve {
    std::vector<KeyTime> Times;
    std::vector<T> Values;

    void Add(float time, T value, Ease ease = Ease::Linear) {
        Times.push_back({time, ease});
        Values.push_back(value);
    }
};

/// Moves one plain object's local transform. An empty curve leaves its part of the transform alone.
struct ObjectTrack {
    /// From the object that plays the clip, as for `Transform::Find`; empty for that object itself.
    std::string Path;
    Curve<Vector3> Position;
    Curve<Quaternion> Rotation;
    Curve<Vector3> Scale;
};

/// Motion of a skeleton, of plain objects, or of both. Players know it by its `Name`.
class AnimationClip : public Resource {
public:
    /// In seconds at speed 1.
    float Length = 0;
    WrapMode Wrap = WrapMode::Default;

    /// One whole pose of the skeleton for each key, back to back.
    std::vector<KeyTime> PoseTimes;
    std::vector<JointPose> Poses;
    std::vector<ObjectTrack> Tracks;

    void AddPose(float time, std::span<const JointPose> pose, Ease ease = Ease::Linear);
    /// `pose` must have as many joints as the clip's poses.
    void SamplePose(float time, std::span<JointPose> pose) const;
};

Vector3 Sample(const Curve<Vector3>& curve, float time);
Quaternion Sample(const Curve<Quaternion>& curve, float time);
/// Moves `pose` toward `other` by the factor.
void BlendPose(std::span<JointPose> pose, std::span<const JointPose> other, float factor);

}  // namespace lanternfall
