/*
 * Builds poses from JSON and blends between them. `ApplyNamed` looks up each word of a text and
 * passes its fields to `ApplyFields`, which first applies the poses in "like" by calling back, and
 * then the fields themselves. Everything writes into one pose that the caller supplies, and a
 * field that is not named keeps the value it had, so the order of application decides the result.
 * `Blend` works on finished poses and reads no data.
 */
#include "content/cast/pose.h"

#include <sstream>

namespace lanternfall {
namespace {

/// Metres from the body's root that a hand, a foot or the hips may reach; far past any limb.
constexpr float kFarthest = 10;
/// Degrees of a turn, with room for a clip that spins a body round several times.
constexpr float kMostDegrees = 7200;

// Poses may refer to each other, so a circle of "like" would recurse without end; this depth turns
// it into an error.
constexpr int kMaxLikeDepth = 8;

// In a swing the arm turns less than the blade, and the wrist does the rest.
constexpr float kArmShareOfSwing = 0.58f;
// The length of the arc's radius, from `kSwingCentre` to the hand, which lies in the same space as
// `Hand`.
constexpr float kSwingReach = 0.66f;
constexpr Vector3 kSwingCentre{0, -0.14f, 0.04f};

Quaternion BladeRotation(float tilt, float angle) {
    // A blade lies along its own +y. Angle 0 pitches it by 90 degrees to point ahead, angle 90
    // leaves it upright, and the tilt then rolls that upright direction sideways: 90 lays it to
    // the right.
    return Quaternion::AngleAxis(-tilt, Vector3::Forward()) *
           Quaternion::AngleAxis(90 - angle, Vector3::Right());
}

Vector3 MirroredPoint(Vector3 point) { return {-point.x, point.y, point.z}; }
// A reflection in x keeps the lean and turns round the twist and the sideways bend.
Vector3 MirroredAngles(Vector3 angles) { return {angles.x, -angles.y, -angles.z}; }

Pose::Limbs Mirrored(const Pose::Limbs& limbs) {
    const Quaternion blade = limbs.Blade;
    // The same reflection for a quaternion: the x part of its axis stays, the other two change
    // sign.
    return {MirroredPoint(limbs.Hand),
            {blade.x, -blade.y, -blade.z, blade.w},
            MirroredPoint(limbs.Foot),
            -limbs.FootYaw};
}

void Mirror(Pose& pose) {
    pose.Hips = MirroredPoint(pose.Hips);
    pose.Body = MirroredAngles(pose.Body);
    pose.Head = MirroredAngles(pose.Head);
    // Both sides are computed before the assignment, so neither is read after it has been
    // overwritten. Grip and lantern are left alone, since they belong to fixed hands.
    pose.Sides = {Mirrored(pose.Sides[Pose::kRight]), Mirrored(pose.Sides[Pose::kLeft])};
    pose.Spin = -pose.Spin;
    pose.Tumble.y = -pose.Tumble.y;
    pose.Shift = MirroredPoint(pose.Shift);
}

void ApplyLimbs(Pose::Limbs& limbs, const DataNode& fields, const std::string& side) {
    // From here on later fields win: "cut" sets blade and hand, "blade" may then replace the blade
    // alone, and "hand" the hand alone.
    if (const DataNode cut = fields["cut" + side]) {
        const Vector2 swing = cut.Vec2In({-kMostDegrees, -kMostDegrees}, {kMostDegrees, kMostDegrees});
        limbs.Blade = BladeRotation(swing.x, swing.y);
        // With a swing angle of 100 degrees the blade stands at 100 and the arm at 58.
        limbs.Hand =
            kSwingCentre + BladeRotation(swing.x, swing.y * kArmShareOfSwing) * Vector3{0, kSwingReach, 0};
    }
    if (const DataNode blade = fields["blade" + side]) {
        const Vector2 turn = blade.Vec2In({-kMostDegrees, -kMostDegrees}, {kMostDegrees, kMostDegrees});
        limbs.Blade = BladeRotation(turn.x, turn.y);
    }
    limbs.Hand = fields["hand" + side].Vec3In(-kFarthest, kFarthest, limbs.Hand);
    if (const DataNode foot = fields["foot" + side]) {
        limbs.Foot = {foot.At(0).FloatIn(-kFarthest, kFarthest), foot.At(1).FloatIn(-kFarthest, kFarthest),
                      foot.At(2).FloatIn(-kFarthest, kFarthest)};
        limbs.FootYaw = foot.At(3).FloatIn(-kMostDegrees, kMostDegrees);
    }
}

// Direction and length are blended apart. Halfway between 0.6 to the right and 0.6 ahead the hand
// is still 0.6 out; a straight line would bring it in to 0.42.
Vector3 OnArc(Vector3 from, Vector3 to, float factor) {
    const Quaternion turn = Slerp({}, Quaternion::FromTo(from, to), factor);
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), factor);
}

Pose::Limbs Blend(const Pose::Limbs& from, const Pose::Limbs& to, float factor) {
    return {OnArc(from.Hand, to.Hand, factor), Slerp(from.Blade, to.Blade, factor),
            Lerp(from.Foot, to.Foot, factor), Lerp(from.FootYaw, to.FootYaw, factor)};
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, float factor) {
    Pose pose;
    for (const auto field : {&Pose::Hips, &Pose::Body, &Pose::Head, &Pose::Shift}) {
        pose.*field = Lerp(from.*field, to.*field, factor);
    }
    // Spin and tumble are blended as plain numbers, so halfway from 0 to 720 is a full turn of
    // 360. As rotations the two ends would be the same.
    for (const auto field :
         {&Pose::Grip, &Pose::Breath, &Pose::Wind, &Pose::Drawn, &Pose::Lantern, &Pose::Spin}) {
        pose.*field = Lerp(from.*field, to.*field, factor);
    }
    for (const int side : {Pose::kLeft, Pose::kRight})
        pose.Sides[side] = Blend(from.Sides[side], to.Sides[side], factor);
    pose.Tumble = Lerp(from.Tumble, to.Tumble, factor);
    return pose;
}

void PoseLibrary::ApplyNamed(Pose& pose, const DataNode& names, int depth) const {
    if (depth > kMaxLikeDepth) names.Fail("poses that are not like themselves");
    std::istringstream words(names.Text());
    for (std::string word; words >> word;) {
        const bool mirrored = word.front() == '~';
        const std::string name = word.substr(mirrored ? 1 : 0);
        // A character's own pose hides a shared one, even when a shared pose asks for the name in
        // its "like".
        const DataNode fields = own_[name] ? own_[name] : shared_[name];
        if (!fields) names.Fail("a known pose in place of \"" + name + "\"");
        // Mirroring twice leaves alone whatever the named pose does not set.
        if (mirrored) Mirror(pose);
        // Depth grows here alone, since `ApplyFields` passes on what it gets, so each step along
        // "like" counts once.
        ApplyFields(pose, fields, depth + 1);
        if (mirrored) Mirror(pose);
    }
}

void PoseLibrary::ApplyFields(Pose& pose, const DataNode& fields, int depth) const {
    // "ease" is allowed because a key of a move holds it in the same object; it does nothing to
    // the pose.
    fields.AllowOnly({"like",   "ease",   "hips",  "body",    "head",  "handL",  "handR",
                      "bladeL", "bladeR", "cutL",  "cutR",    "footL", "footR",  "grip",
                      "breath", "wind",   "drawn", "lantern", "spin",  "tumble", "shift"});
    // Must come first, so that the fields of this object override those of the poses it builds on.
    if (fields["like"]) ApplyNamed(pose, fields["like"], depth);
    pose.Hips = fields["hips"].Vec3In(-kFarthest, kFarthest, pose.Hips);
    pose.Body = fields["body"].Vec3In(-kMostDegrees, kMostDegrees, pose.Body);
    pose.Head = fields["head"].Vec3In(-kMostDegrees, kMostDegrees, pose.Head);
    ApplyLimbs(pose.Sides[Pose::kLeft], fields, "L");
    ApplyLimbs(pose.Sides[Pose::kRight], fields, "R");
    // Shares of a blend: past them a sword would be drawn beyond its hand.
    pose.Grip = fields["grip"].FloatIn(0, 1, pose.Grip);
    pose.Drawn = fields["drawn"].FloatIn(0, 1, pose.Drawn);
    // These three may go past 1, which exaggerates the effect.
    pose.Breath = fields["breath"].FloatIn(0, 4, pose.Breath);
    pose.Wind = fields["wind"].FloatIn(0, 4, pose.Wind);
    pose.Lantern = fields["lantern"].FloatIn(0, 4, pose.Lantern);
    pose.Spin = fields["spin"].FloatIn(-kMostDegrees, kMostDegrees, pose.Spin);
    pose.Tumble =
        fields["tumble"].Vec2In({-kMostDegrees, -kMostDegrees}, {kMostDegrees, kMostDegrees}, pose.Tumble);
    pose.Shift = fields["shift"].Vec3In(-kFarthest, kFarthest, pose.Shift);
}

}  // namespace lanternfall
