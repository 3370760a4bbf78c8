/*
 * Fits a pose to a character's proportions and returns its joints in the figure's space.
 * `Rig::Solve` works from the trunk outwards: legs and arms hang from the hips and chest, and the
 * trappings need the finished hands. Up to that point sizes leave out the rig's overall scale, and
 * `MoveWhole` comes last to turn the figure, lift it out of the ground and apply the scale.
 * `ToLocal` then makes the joints relative to their parents, as a skeleton or clip stores them.
 */
#include "content/cast/rig.h"

namespace lanternfall {
namespace {

using namespace Joint;

struct JointInfo {
    std::string_view Name;
    int Parent;
    /// How close to the ground the joint may come; 0 lets it sink in.
    float Clearance = 0;
};

// From the sole up to the ankle joint, and so also the clearance of a foot that stands flat.
constexpr float kAnkleHeight = 0.08f;

// Indexed by the `Joint` values, so the rows must keep the order of that enum.
constexpr JointInfo kJoints[kCount] = {
    {"root", -1},
    {"hips", kRoot, 0.15f},
    {"chest", kHips, 0.15f},
    {"head", kChest, 0.15f},
    {"armL", kChest, 0.08f},
    {"forearmL", kArmL},
    {"handL", kForearmL},
    {"weaponL", kHandL},
    {"armR", kChest, 0.08f},
    {"forearmR", kArmR},
    {"handR", kForearmR},
    {"weaponR", kHandR},
    {"thighL", kHips, 0.1f},
    {"shinL", kThighL, 0.05f},
    {"footL", kShinL, kAnkleHeight},
    {"thighR", kHips, 0.1f},
    {"shinR", kThighR, 0.05f},
    {"footR", kShinR, kAnkleHeight},
    {"stowed", kHips},
    {"scarf", kChest},
    {"scarfEnd", kScarf},
    {"lantern", kHips},
};

// The measures of the figure that poses are written for.
constexpr Rig kStandard;
// From the hips up to the chest joint. The heights of shoulders and neck are measured from the
// chest, the hip drop from the hips down.
constexpr float kWaist = 0.12f;
constexpr float kShoulderHeight = 0.4f;
constexpr float kNeckHeight = 0.48f;
constexpr float kHipDrop = 0.04f;
// Upper and lower arm are equally long, and so are thigh and shin, as `SolveLimb` requires.
constexpr float kArmBone = 0.31f;
constexpr float kLegBone = 0.41f;
// How far below the right hand, along the hilt, the left one takes hold.
constexpr float kHandSpacing = 0.15f;
constexpr float kScarfBone = 0.4f;
constexpr Vector3 kScarfKnot{0, 0.47f, -0.16f};
constexpr Vector3 kLanternHook{0.2f, 0.16f, -0.24f};
constexpr float kPelvisShareOfBody = 0.4f;

Vector3 PointOn(const JointPose& joint, Vector3 local) { return joint.Position + joint.Rotation * local; }
JointPose Placed(Vector3 position, Quaternion rotation, float scale = 1) { return {position, scale, rotation}; }
float Sign(int side) { return side == Pose::kRight ? 1.0f : -1.0f; }

// Keeps the direction and shortens only the distance, so a point within reach stays where it is.
Vector3 WithinReach(Vector3 point, Vector3 origin, float reach) {
    return origin + (point - origin).Normalized() * std::min(Distance(point, origin), reach);
}

/// Places two bones of one length and the joint at their end. The middle joint bends towards `bend`, which is
/// the bones' +z for a `front` of 1 (a knee) and their -z for -1 (an elbow).
void SolveLimb(JointPose* limb, Vector3 origin, Vector3 target, float bone, Vector3 bend, float front) {
    // Just short of straight, so that the root below stays above 0 and the bend keeps a direction.
    // At full stretch the middle joint still stands out by about 0.07 of a bone.
    const Vector3 end = WithinReach(target, origin, bone * 1.995f);
    const Vector3 half = (end - origin) / 2;
    // The axis the limb folds about. `bend` must not run along the limb, or this product has no
    // direction.
    const Vector3 hinge = Cross(half, bend).Normalized();
    const Vector3 middle =
        origin + half + Cross(hinge, half).Normalized() * std::sqrt(bone * bone - half.SqrLength());
    // A bone hangs along its own -y: its +y points back to where it starts. The rotation of the
    // end joint is left to the caller.
    const auto along = [&](Vector3 from, Vector3 to) {
        return Placed(from, Quaternion::LookRotation(Cross(hinge, to - from) * front, from - to));
    };
    limb[0] = along(origin, middle);
    limb[1] = along(middle, end);
    limb[2].Position = end;
}

void SolveTrunk(const Rig& rig, const Pose& pose, JointPoses& joints) {
    // Breathing out leans the trunk by 3.5 degrees and, below, lowers the hips by 0.025.
    const Vector3 body = pose.Body + Vector3{3.5f * pose.Breath, 0, 0};
    const Vector3 fixedHeight{0, kAnkleHeight + kHipDrop, 0};
    // Ankle height and hip drop do not grow with the legs. For hips at 0.94 and legs of 1.2 that
    // is 0.12 + 0.82 * 1.2 = 1.104.
    const Vector3 hips =
        fixedHeight + (pose.Hips - fixedHeight) * rig.Legs - Vector3{0, 0.025f * pose.Breath, 0};
    // The lean is applied last, so that a twisted trunk still leans into the blow.
    const auto bent = [](Vector3 angles) {
        return Quaternion::Euler({angles.x, 0, angles.z}) * Quaternion::FromYaw(angles.y);
    };
    // Both rotations are in the figure's space, not added up: a lean of 30 degrees gives the
    // pelvis 12 and the chest 30.
    joints[kHips] = Placed(hips, bent(body * kPelvisShareOfBody));
    joints[kChest] = Placed(PointOn(joints[kHips], {0, kWaist, 0}), bent(body));
    joints[kHead] = Placed(PointOn(joints[kChest], {0, kNeckHeight, 0}), Quaternion::Euler(pose.Head));
}

void SolveLeg(const Rig& rig, const Pose& pose, int side, JointPoses& joints) {
    const Pose::Limbs& limbs = pose.Sides[side];
    JointPose* leg = &joints[side == Pose::kRight ? kThighR : kThighL];
    const Vector3 hip = PointOn(joints[kHips], {Sign(side) * rig.Stance, -kHipDrop, 0});
    // Taken in the figure's space, not from the hips, so feet stay put while the trunk moves. A
    // stance of 0.15 instead of 0.12 sets each foot 0.03 further out.
    const Vector3 ankle =
        limbs.Foot * rig.Legs + Vector3{Sign(side) * (rig.Stance - kStandard.Stance), kAnkleHeight, 0};
    // Knees bend the way the foot points. The small upward part still gives a direction when the
    // leg is stretched straight ahead.
    SolveLimb(leg, hip, ankle, kLegBone * rig.Legs, Quaternion::FromYaw(limbs.FootYaw) * Vector3{0, 0.1f, 1},
              1);
    // A raised foot lets its toes hang: 16 degrees at a height of 0.1, and 50 from about 0.31 on.
    const float toesDown = std::clamp(limbs.Foot.y * 160, 0.0f, 50.0f);
    leg[2].Rotation = Quaternion::Euler({toesDown, limbs.FootYaw, 0});
}

void SolveArms(const Rig& rig, const Pose& pose, JointPoses& joints) {
    const JointPose& chest = joints[kChest];
    const float bone = kArmBone * rig.Arms;
    const auto shoulder = [&](int side) {
        return PointOn(chest, {Sign(side) * rig.Shoulders, kShoulderHeight, 0});
    };
    const auto wanted = [&](int side) {
        const Vector3 stretch{rig.Shoulders / kStandard.Shoulders, rig.Arms, rig.Arms};
        // The start follows the chest but the offset is not turned with it, so a lean carries the
        // hands along without swinging them round.
        return PointOn(chest, {0, kShoulderHeight, 0}) + Scale(pose.Sides[side].Hand, stretch);
    };
    const auto solve = [&](int side, Vector3 target) {
        JointPose* arm = &joints[side == Pose::kRight ? kArmR : kArmL];
        // Elbows bend outwards, down and back, as seen from the chest.
        SolveLimb(arm, shoulder(side), target, bone, chest.Rotation * Vector3{Sign(side) * 0.6f, -0.7f, -0.5f},
                  -1);
        arm[2].Rotation = pose.Sides[side].Blade;
        // The weapon sits exactly in the hand, and a scale of 0 hides it when it is not drawn.
        arm[3] = Placed(arm[2].Position, arm[2].Rotation, pose.Drawn);
    };
    // A hilt in both hands stays where the left can reach it too.
    const Vector3 toPommel = pose.Sides[Pose::kRight].Blade * Vector3{0, -kHandSpacing, 0};
    // The left hand goes to the right one plus `toPommel`. Shifting the left shoulder by the
    // opposite amount turns its reach into a limit on the right hand.
    const Vector3 shared = WithinReach(wanted(Pose::kRight), shoulder(Pose::kLeft) - toPommel, 2 * bone);
    // The right arm goes first, because the left one takes hold of wherever that hand really ended
    // up.
    solve(Pose::kRight, Lerp(wanted(Pose::kRight), shared, pose.Grip));
    solve(Pose::kLeft, Lerp(wanted(Pose::kLeft), joints[kHandR].Position + toPommel, pose.Grip));
}

void SolveTrappings(const Pose& pose, float flutter, JointPoses& joints) {
    const auto streaming = [&](float lag, float swing) {
        const float phase = (flutter - lag) * 2 * kPi;
        // In still air an upright figure's scarf hangs at 14 degrees; a wind of 1 lifts it to 90,
        // level behind.
        const float lift = std::max(pose.Body.x + 14, 12 + pose.Wind * 78);
        const float wave = pose.Wind * swing;
        return Quaternion::Euler(
            {lift + std::sin(phase) * wave, pose.Body.y * 0.6f + std::cos(phase) * wave, 0});
    };
    joints[kScarf] = Placed(PointOn(joints[kChest], kScarfKnot), streaming(0, 9));
    // The end follows a quarter turn late and swings wider, which makes the wave run down the
    // scarf.
    joints[kScarfEnd] = Placed(PointOn(joints[kScarf], {0, -kScarfBone, 0}), streaming(0.25f, 24));
    // The opposite of the weapons' scale, so one fades in size as the other grows.
    joints[kStowed] = Placed(joints[kHips].Position, joints[kHips].Rotation, 1 - pose.Drawn);
    joints[kLantern] = Placed(Lerp(PointOn(joints[kHips], kLanternHook), joints[kHandL].Position, pose.Lantern),
                              {}, 1 + 0.6f * pose.Lantern);
}

// The full set contains the chest, so a whole body tumbles about that; a pair of cut legs turns
// about the middle between the shins.
Vector3 PivotOf(const JointPoses& joints, JointSet piece) {
    if (piece[kChest]) return joints[kChest].Position;
    if (piece[kHips]) return joints[kHips].Position;
    if (piece[kHead]) return PointOn(joints[kHead], {0, 0.12f, 0});
    return (joints[kShinL].Position + joints[kShinR].Position) / 2;
}

float DepthInGround(const Rig& rig, const JointPoses& joints, JointSet piece) {
    // Starting from 0 means the figure is lifted but never pulled down. A chest at 0.05 with a
    // girth of 0.15 asks for 0.1.
    float depth = 0;
    for (int joint = 0; joint < kCount; ++joint) {
        const float clearance = joint == kChest ? rig.Girth : kJoints[joint].Clearance;
        if (piece[joint] && clearance > 0) depth = std::max(depth, clearance - joints[joint].Position.y);
    }
    return depth;
}

void MoveWhole(const Rig& rig, const Pose& pose, JointSet piece, JointPoses& joints) {
    const Quaternion turn = Quaternion::Euler({pose.Tumble.x, pose.Spin, pose.Tumble.y});
    const Vector3 pivot = PivotOf(joints, piece);
    for (JointPose& joint : joints) {
        joint =
            Placed(pivot + turn * (joint.Position - pivot) + pose.Shift, turn * joint.Rotation, joint.Scale);
    }
    // Measured after the turn and shift, which can push joints under, and before scaling, since
    // clearances are unscaled too. Every joint rises alike, so the pose keeps its shape.
    const Vector3 rise{0, DepthInGround(rig, joints, piece), 0};
    for (JointPose& joint : joints) {
        joint = Placed((joint.Position + rise) * rig.Scale, joint.Rotation, joint.Scale * rig.Scale);
    }
    // The root stays at the origin, so the hips carry the movement and the scale of the whole
    // figure.
    joints[kRoot] = {};
}

}  // namespace

Rig Rig::Read(const DataNode& build) {
    Rig rig;
    if (!build) return rig;
    build.AllowOnly({"scale", "shoulders", "stance", "arms", "legs", "girth"});
    for (const auto& [key, field] : {std::pair{"scale", &Rig::Scale},
                                     {"shoulders", &Rig::Shoulders},
                                     {"stance", &Rig::Stance},
                                     {"arms", &Rig::Arms},
                                     {"legs", &Rig::Legs},
                                     {"girth", &Rig::Girth}}) {
        // The lower limit keeps factors above 0; `Move` divides by the scale and the legs.
        if (build[key]) rig.*field = build[key].FloatIn(0.05f, 10);
    }
    return rig;
}

int Rig::JointNamed(const DataNode& name, bool mirrored) {
    std::string wanted = name.Text();
    // Swaps a final capital: "handL" becomes "handR", while "head" or "chest" stays as it is.
    if (mirrored && (wanted.ends_with('L') || wanted.ends_with('R')))
        wanted.back() = wanted.back() == 'L' ? 'R' : 'L';
    std::vector<std::string_view> names;
    for (int joint = 0; joint < kCount; ++joint) {
        if (kJoints[joint].Name == wanted) return joint;
        names.push_back(kJoints[joint].Name);
    }
    name.FailOneOf(names);
}

JointPoses Rig::ToLocal(const JointPoses& joints) {
    JointPoses local = joints;
    // The root has no parent and keeps its pose. Joints that can shrink to 0, the weapons and the
    // stowed ones, have no children, so that scale is not divided by.
    for (int joint = kHips; joint < kCount; ++joint) {
        const JointPose& parent = joints[kJoints[joint].Parent];
        const Quaternion back = parent.Rotation.Inverse();
        local[joint] = Placed(back * (joints[joint].Position - parent.Position) / parent.Scale,
                              back * joints[joint].Rotation, joints[joint].Scale / parent.Scale);
    }
    return local;
}

Ref<Skeleton> Rig::MakeSkeleton(const JointPoses& rest) {
    auto skeleton = std::make_shared<Skeleton>();
    const JointPoses local = ToLocal(rest);
    for (int joint = 0; joint < kCount; ++joint) {
        skeleton->Joints.push_back({std::string(kJoints[joint].Name), kJoints[joint].Parent, local[joint]});
    }
    return skeleton;
}

JointPoses Rig::Solve(const Pose& pose, float flutter, JointSet piece) const {
    JointPoses joints;
    SolveTrunk(*this, pose, joints);
    SolveLeg(*this, pose, Pose::kLeft, joints);
    SolveLeg(*this, pose, Pose::kRight, joints);
    SolveArms(*this, pose, joints);
    SolveTrappings(pose, flutter, joints);
    MoveWhole(*this, pose, piece, joints);
    return joints;
}

}  // namespace lanternfall
