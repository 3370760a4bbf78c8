#pragma once

#include <functional>
#include <optional>

#include "content/cast/rig.h"

namespace lanternfall {

/// A timed sequence of poses fitted to one character: the source of a clip.
///
/// In JSON: "keys", each [seconds, "poses", {fields, "ease"}] and starting from the key before it; "wrap"
/// (once, loop, hold); "speed", the rate at which the game plays the clip, so that all times here are seconds
/// as seen; "hit", when a blow lands; "travel", [metres, from, to], how the game slides the body meanwhile,
/// which planted feet make up for; "gait", a walk cycle as long as the move; "trail"; and "like", a move of the
/// same file that supplies whatever is not named.
class Move {
public:
    /// Gives a tuning value by its name, for a gait that must match the speed at which the game moves the body.
    using Tuning = std::function<float(const DataNode& name)>;

    Move(const DataNode& file, const DataNode& move, const PoseLibrary& poses, const Rig& rig,
         const Tuning& tuning);

    float Seconds() const { return keys_.back().Time; }
    std::optional<float> HitTime() const { return hit_; }
    /// How far the game has slid the body by then, in metres.
    float TravelAt(float time) const;
    JointPoses JointsAt(float time, JointSet piece = JointSet().set()) const;
    /// Close enough together that blending between them keeps blades on their arcs.
    std::vector<float> SampleTimes() const;
    /// `stretch` is a factor on all its times.
    Ref<AnimationClip> Bake(std::string name, float stretch = 1) const;

private:
    struct Key {
        float Time = 0;
        enum Ease Ease = Ease::InOut;
        struct Pose Pose;
    };
    struct Gait {
        /// How far and which way the body moves while a foot is down.
        Vector3 Stride;
        /// The share of the cycle for which a foot is down; under a half is a run.
        float Stance = 0.5f;
        float Lift = 0;
        float Sway = 0;
        Vector2 ArmSwing;
    };

    void ReadKeys(const DataNode& keys, const PoseLibrary& poses);
    void ReadGait(const DataNode& gait, const Tuning& tuning);
    void PlantFeet();
    Vector3 SlideAt(float time) const;
    Pose PoseAt(float time) const;
    void Walk(Pose& pose, float cycle) const;

    Rig rig_;
    std::vector<Key> keys_;
    WrapMode wrap_ = WrapMode::Once;
    float speed_ = 1;
    std::optional<float> hit_;
    Vector3 travel_{0, 0, 1};
    std::optional<Gait> gait_;
};

}  // namespace lanternfall
