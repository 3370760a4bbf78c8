/*
 * Turns a move written in JSON into a pose at any time, and bakes it into an animation clip. The
 * constructor has to read the travel and the keys before it plants the feet, and the keys before
 * the gait, which needs the length of the move. After that `PoseAt` blends the two keys around a
 * time, sets the feet back relative to the sliding body and lays the walk cycle on top. `JointsAt`
 * passes that pose to the rig, and `Bake` samples the joints at times chosen to follow fast turns.
 */
#include "content/cast/move.h"

#include "core/mathfx.h"

namespace lanternfall {
namespace {

/// A planted foot is left behind by a sliding body until it is this far from where the pose has it.
constexpr float kLongestDrag = 0.3f;
constexpr float kHighestStep = 0.2f;
constexpr float kFluttersPerSecond = 2.2f;

// The least number of samples between two keys, however close together they are.
constexpr int kSamplesPerKey = 6;
constexpr int kSamplesPerGait = 24;
constexpr float kSamplesPerSecond = 12;
constexpr float kDegreesPerSample = 24;

// A key that names no ease gets the same curve as "smooth".
Ease ReadEase(const DataNode& ease) {
    if (!ease) return Ease::InOut;
    return ease.Choice<Ease>(
        {{"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"smooth", Ease::InOut}});
}

WrapMode ReadWrap(const DataNode& wrap) {
    if (!wrap) return WrapMode::Once;
    return wrap.Choice<WrapMode>(
        {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"hold", WrapMode::ClampForever}});
}

/// A foot that changes its place is lifted on the way.
Vector3 Stepping(Vector3 from, Vector3 to, float progress) {
    // A foot that moves 0.4 across the ground rises 0.14 halfway; from about 0.57 on, the cap of
    // 0.2 holds. One that stays put, or only moves up or down, gets no extra lift.
    const float height = std::min(kHighestStep, (to - from).Flat().Length() * 0.35f);
    return Lerp(from, to, Eased(Ease::InOut, progress)) + Vector3{0, height * std::sin(progress * kPi), 0};
}

}  // namespace

Move::Move(const DataNode& file, const DataNode& move, const PoseLibrary& poses, const Rig& rig,
           const Tuning& tuning)
    : rig_(rig) {
    move.AllowOnly({"like", "keys", "wrap", "speed", "hit", "travel", "gait", "trail"});
    // Looked up one level deep: the "like" of the other move is not followed, so a field that both
    // leave out stays unset.
    const DataNode like = move["like"] ? file[move["like"].Text()] : move;
    if (!like) move["like"].Fail("a move of this file");
    const auto field = [&](std::string_view key) { return move[key] ? move[key] : like[key]; };

    wrap_ = ReadWrap(field("wrap"));
    if (field("speed")) speed_ = field("speed").FloatIn(0.1f, 10);
    if (field("hit")) hit_ = field("hit").FloatIn(0, 60);
    travel_ = field("travel").Vec3In(-50, 50, travel_);
    ReadKeys(field("keys"), poses);
    PlantFeet();
    if (field("gait")) ReadGait(field("gait"), tuning);
}

void Move::ReadKeys(const DataNode& keys, const PoseLibrary& poses) {
    // One pose runs through the whole loop, so a key has to name only what changes since the key
    // before.
    Pose pose;
    for (const DataNode& key : keys.Items()) {
        const float time = key.At(0).FloatIn(0, 60);
        // Times must rise strictly, because `PoseAt` divides by the gap between neighbouring keys.
        if (keys_.empty() ? time != 0 : time <= Seconds()) key.At(0).Fail("times that rise from 0");
        poses.ApplyNamed(pose, key.At(1));
        if (key.At(2)) poses.ApplyFields(pose, key.At(2));
        // Unlike the pose, the ease is not carried over from the key before.
        keys_.push_back({time, ReadEase(key.At(2)["ease"]), pose});
    }
    if (keys_.size() < 2) keys.Fail("at least two keys");
}

void Move::ReadGait(const DataNode& gait, const Tuning& tuning) {
    gait.AllowOnly({"speed", "heading", "stance", "lift", "sway", "arms"});
    const float stance = gait["stance"].FloatIn(0.1f, 0.9f);
    // The way the body covers while one foot is down: at 4 m/s, with a cycle of 0.8 s and a stance
    // of 0.5, that is 1.6 m. Without a speed the feet step on the spot.
    const float metres = gait["speed"] ? tuning(gait["speed"]) * Seconds() * stance : 0;
    const Vector3 heading = Quaternion::FromYaw(gait["heading"].FloatIn(-360, 360, 0)) * Vector3::Forward();
    gait_ = Gait{heading * (metres / (rig_.Scale * rig_.Legs)), stance, gait["lift"].FloatIn(0, 2),
                 gait["sway"].FloatIn(0, 90, 0), gait["arms"].Vec2In({0, 0}, {2, 2}, {})};
}

// From here on the keys hold their feet relative to where the move began, not to the sliding body.
void Move::PlantFeet() {
    for (const int side : {Pose::kLeft, Pose::kRight}) {
        // The foot as the pose has it, kept apart because the key's own copy is about to be
        // shifted by the slide.
        Vector3 written = keys_.front().Pose.Sides[side].Foot;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            Vector3& foot = keys_[i].Pose.Sides[side].Foot;
            const Vector3 planted = keys_[i - 1].Pose.Sides[side].Foot;
            // The last key is left out, so the move ends with the feet where its pose has them.
            const bool leftAlone = foot == written && foot.y == 0 && i + 1 < keys_.size();
            written = foot;
            foot += SlideAt(keys_[i].Time);
            // `planted` may itself have been held back, so the drag adds up over several keys.
            // With slides of 0.2 and then 0.4 the foot stays at 0 for the first key and jumps to
            // 0.4 for the second.
            if (leftAlone && Distance(foot, planted) < kLongestDrag) foot = planted;
        }
    }
}

float Move::TravelAt(float time) const {
    // The clamp keeps the body at 0 before the slide begins and at the full distance once it is
    // over.
    return Mathfx::Hermite(0.0f, travel_.x, Clamp01((time - travel_.y) / (travel_.z - travel_.y)));
}

// The rig later multiplies feet by both factors, so metres are divided by them here: at a scale of
// 1.2, 0.6 m become 0.5.
Vector3 Move::SlideAt(float time) const { return {0, 0, TravelAt(time) / (rig_.Scale * rig_.Legs)}; }

Pose Move::PoseAt(float time) const {
    // The search leaves out the first key, so there is one before the result, and falls back on
    // the last, so a time past the end gives the final pose.
    const auto next =
        std::find_if(keys_.begin() + 1, keys_.end() - 1, [&](const Key& key) { return key.Time >= time; });
    const Key& last = *(next - 1);
    const float progress = Clamp01((time - last.Time) / (next->Time - last.Time));
    Pose pose = Blend(last.Pose, next->Pose, Eased(next->Ease, progress));
    for (const int side : {Pose::kLeft, Pose::kRight}) {
        // Replaces the blended foot. The step runs on plain progress with an easing of its own,
        // whatever the key's ease, and taking off the slide makes the foot relative to the body
        // again.
        pose.Sides[side].Foot =
            Stepping(last.Pose.Sides[side].Foot, next->Pose.Sides[side].Foot, progress) - SlideAt(time);
    }
    if (gait_) Walk(pose, time / Seconds());
    return pose;
}

void Move::Walk(Pose& pose, float cycle) const {
    const Gait& gait = *gait_;
    for (const int side : {Pose::kLeft, Pose::kRight}) {
        // The left foot runs half a cycle apart from the right.
        const float phase = std::fmod(cycle + (side == Pose::kLeft ? 0.5f : 0), 1.0f);
        const float swing = Clamp01((phase - gait.Stance) / (1 - gait.Stance));
        // A planted foot goes back at an even rate from 0.5 to -0.5 strides, which cancels the
        // body's advance. With a stance of 0.6, a phase of 0.3 has it under the body, and so has
        // 0.8, halfway through the swing.
        const float ahead = phase < gait.Stance ? 0.5f - phase / gait.Stance : Eased(Ease::InOut, swing) - 0.5f;
        // The heel comes up early in the swing.
        const float lift = gait.Lift * std::sin(std::pow(swing, 0.75f) * kPi);
        Pose::Limbs& limbs = pose.Sides[side];
        limbs.Foot += gait.Stride * ahead + Vector3{0, lift, 0};
        // At phase 0 the foot is foremost and the hand of the same side rearmost, so arms and legs
        // swing against each other.
        const float armSwing =
            (side == Pose::kRight ? gait.ArmSwing.x : gait.ArmSwing.y) * -std::cos(phase * 2 * kPi);
        limbs.Hand += Vector3{0, std::abs(armSwing) * 0.3f, armSwing};
    }
    // A runner is lowest over the planted foot, a walker highest.
    const float bob = gait.Stance < 0.5f ? -0.035f : 0.02f;
    // Two waves a cycle, one for each foot, with the extreme at the middle of its stance.
    pose.Hips.y += bob * std::cos((cycle - gait.Stance / 2) * 4 * kPi);
    pose.Body.y += gait.Sway * std::cos(cycle * 2 * kPi);
}

// A plain move of 2 s gives 2.2 waves, rounded to 2; a gait of 0.8 s gives 2.64, rounded to 3.
JointPoses Move::JointsAt(float time, JointSet piece) const {
    // A whole number of waves, or a loop would jump.
    const float waves =
        std::max(1.0f, std::round(Seconds() * (gait_ ? kFluttersPerSecond * 1.5f : kFluttersPerSecond / 2)));
    return rig_.Solve(PoseAt(time), waves * time / Seconds(), piece);
}

std::vector<float> Move::SampleTimes() const {
    std::vector<float> times{0};
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& from = keys_[i - 1];
        const Key& to = keys_[i];
        const float turn = std::abs(to.Pose.Spin - from.Pose.Spin) + Distance(to.Pose.Tumble, from.Pose.Tumble);
        const float rate = gait_ ? kSamplesPerGait / Seconds() : kSamplesPerSecond;
        // The largest demand wins. A gap of 0.25 s asks for 3 samples by time, but a spin of 720
        // degrees in it asks for 30; with too few, blending between samples would take the shorter
        // way round and lose the turns.
        const int count = std::max(
            {kSamplesPerKey, CeilToInt((to.Time - from.Time) * rate), CeilToInt(turn / kDegreesPerSample)});
        for (int step = 1; step <= count; ++step) {
            times.push_back(Lerp(from.Time, to.Time, static_cast<float>(step) / static_cast<float>(count)));
        }
    }
    return times;
}

Ref<AnimationClip> Move::Bake(std::string name, float stretch) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Wrap = wrap_;
    const std::vector<float> times = SampleTimes();
    clip->Poses.reserve(times.size() * Joint::kCount);
    // The game plays the clip at `speed_`, so times are multiplied by it first: at a speed of 2,
    // what should be seen at 0.5 s is stored at 1 s.
    for (const float time : times) clip->AddPose(time * speed_ * stretch, Rig::ToLocal(JointsAt(time)));
    clip->Length = Seconds() * speed_ * stretch;
    return clip;
}

}  // namespace lanternfall
