#pragma once

#include <array>
#include <bitset>

#include "content/cast/pose.h"
#include "platform/graphics/renderers.h"

namespace lanternfall {

/// The one skeleton of the cast. These are indices; a limb's joints follow each other.
namespace Joint {
enum : int {
    kRoot,
    kHips,
    kChest,
    kHead,
    kArmL,
    kForearmL,
    kHandL,
    kWeaponL,
    kArmR,
    kForearmR,
    kHandR,
    kWeaponR,
    kThighL,
    kShinL,
    kFootL,
    kThighR,
    kShinR,
    kFootR,
    kStowed,
    kScarf,
    kScarfEnd,
    kLantern,
    kCount
};
}  // namespace Joint

using JointPoses = std::array<JointPose, Joint::kCount>;
using JointSet = std::bitset<Joint::kCount>;

/// A character's proportions, and the solver that fits a pose to them.
struct Rig {
    /// Of the whole figure; parts and poses are written without it.
    float Scale = 1;
    /// From the spine to a shoulder, and to a hip.
    float Shoulders = 0.25f;
    float Stance = 0.12f;
    /// Factors on the limbs' lengths.
    float Arms = 1;
    float Legs = 1;
    /// How far the trunk keeps a lying figure's spine off the ground.
    float Girth = 0.15f;

    static Rig Read(const DataNode& build);
    /// The joint of that name; mirrored, its twin on the other side. Throws for an unknown name.
    static int JointNamed(const DataNode& name, bool mirrored);
    /// Turns joints in the figure's space into joints relative to their parents.
    static JointPoses ToLocal(const JointPoses& joints);
    static Ref<Skeleton> MakeSkeleton(const JointPoses& rest);

    /// Every joint in the figure's space. `flutter` is the phase of the scarf's wave, in turns. With a `piece`
    /// of a cut body, only its joints decide what the figure tumbles about and where it meets the ground.
    JointPoses Solve(const Pose& pose, float flutter = 0, JointSet piece = JointSet().set()) const;
};

}  // namespace lanternfall
