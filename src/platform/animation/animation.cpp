/*
 * Plays named clips on an object by advancing a list of playbacks and mixing their poses by layer
 * and weight. Entries hold a clip's settings; playbacks refer to entries by index and carry the
 * running time, weight and fade. The fading calls only change this list; Advance then steps times
 * and weights, starts a queued clip if nothing is running, writes the pose and removes what has
 * faded out. Playbacks must stay sorted by layer, because Pose walks them from the back in runs of
 * equal layer.
 */
#include "platform/animation/animation.h"

#include "platform/log.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

/// How long an ended clip takes to give way to the layers below it.
constexpr float kHandOverSeconds = 0.12f;
/// A playback that has only just begun to fade in still poses the body when nothing else does.
constexpr float kLeastWeight = 1e-4f;
constexpr std::size_t kUsualPlaybacks = 8;

// Moves the target from its present pose towards the clip's by the given share: 1 replaces it,
// 0.25 goes a quarter of the way. A property without keys is left alone.
void ApplyTrack(const ObjectTrack& track, Transform& target, float time, float share) {
    if (!track.Position.Times.empty()) {
        target.SetLocalPosition(Lerp(target.LocalPosition(), Sample(track.Position, time), share));
    }
    if (!track.Rotation.Times.empty()) {
        target.SetLocalRotation(Lerp(target.LocalRotation(), Sample(track.Rotation, time), share));
    }
    if (!track.Scale.Times.empty())
        target.SetLocalScale(Lerp(target.LocalScale(), Sample(track.Scale, time), share));
}

}  // namespace

void Animation::AddClip(const Ref<const AnimationClip>& clip) {
    // The wrap mode is copied into the entry, so SetWrapMode changes it for this object and not in
    // the shared clip. The first clip added is the default one.
    if (clip) entries_.push_back({.Clip = clip, .Wrap = clip->Wrap});
}

std::string_view Animation::DefaultClip() const {
    return entries_.empty() ? std::string_view() : entries_.front().Clip->Name;
}

std::vector<Ref<const AnimationClip>> Animation::Clips() const {
    std::vector<Ref<const AnimationClip>> clips;
    for (const Entry& entry : entries_) clips.push_back(entry.Clip);
    return clips;
}

int Animation::IndexOf(ClipName name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (std::string_view(entries_[i].Clip->Name) == std::string_view(name)) return static_cast<int>(i);
    }
    return -1;
}

int Animation::Require(ClipName name) const {
    // An empty name is quietly ignored, while an unknown one is logged. Both give -1, which
    // callers must test before indexing.
    if (name.empty()) return -1;
    const int entry = IndexOf(name);
    if (entry < 0) Log::Missing("no clip \"" + std::string(name) + "\" on " + Object().Name);
    return entry;
}

int Animation::PlaybackOf(int entry) const {
    // Searches from the newest end, as a clip started again may have several playbacks. Ended ones
    // do not count, so fading to a finished clip begins it anew.
    for (int i = static_cast<int>(playbacks_.size()) - 1; i >= 0; --i) {
        if (playbacks_[i].Entry == entry && !playbacks_[i].Ended) return i;
    }
    return -1;
}

bool Animation::Has(ClipName name) const { return !name.empty() && IndexOf(name) >= 0; }

void Animation::SetLayer(ClipName name, int layer) {
    if (const int entry = Require(name); entry >= 0) entries_[entry].Layer = layer;
}

void Animation::SetSpeed(ClipName name, float speed) {
    if (const int entry = Require(name); entry >= 0) entries_[entry].Speed = speed;
}

void Animation::SetWrapMode(ClipName name, WrapMode wrap) {
    if (const int entry = Require(name); entry >= 0) entries_[entry].Wrap = wrap;
}

float Animation::Speed(ClipName name) const {
    const int entry = Require(name);
    return entry < 0 ? 1 : entries_[entry].Speed;
}

float Animation::Length(ClipName name) const {
    const int entry = Require(name);
    return entry < 0 ? 0 : entries_[entry].Clip->Length;
}

float Animation::ClipTime(ClipName name) const {
    // An unknown name passes -1 on to PlaybackOf, which matches no playback, so the answer is 0
    // without a log entry.
    const int playback = PlaybackOf(IndexOf(name));
    return playback < 0 ? 0 : playbacks_[playback].Time;
}

bool Animation::IsPlaying(ClipName name) const { return PlaybackOf(IndexOf(name)) >= 0; }

bool Animation::IsPlaying() const {
    return std::any_of(playbacks_.begin(), playbacks_.end(),
                       [](const Playback& playback) { return !playback.Ended; });
}

void Animation::CrossFade(ClipName name, float seconds) {
    const int entry = Require(name);
    if (entry < 0) return;
    const int running = PlaybackOf(entry);
    // A clip that is already running keeps its time and is only faded back up, so repeating this
    // call does not restart it.
    FadeTo(running < 0 ? Begin(entry) : running, seconds);
}

void Animation::CrossFadeFromStart(ClipName name, float seconds) {
    // Begins a second playback even if the clip is running; the older one fades out with the rest
    // of its layer.
    if (const int entry = Require(name); entry >= 0) FadeTo(Begin(entry), seconds);
}

void Animation::Blend(ClipName name, float targetWeight, float seconds) {
    const int entry = Require(name);
    if (entry < 0) return;
    const int running = PlaybackOf(entry);
    // Changes this playback alone, whereas FadeTo also fades out the others on the layer.
    playbacks_[running < 0 ? Begin(entry) : running].Fade(targetWeight, seconds);
}

void Animation::Queue(ClipName name) {
    if (const int entry = Require(name); entry >= 0) queue_.push_back(entry);
}

void Animation::Stop() {
    playbacks_.clear();
    queue_.clear();
}

void Animation::Rewind() {
    for (Playback& playback : playbacks_) playback.Time = 0;
}

void Animation::Sample(ClipName name, float time) {
    if (const int entry = Require(name); entry >= 0) Apply(entries_[entry], time, 1);
}

void Animation::OnEnable() {
    Systems::Current().Animations.Set(*this, true);
    playbacks_.reserve(kUsualPlaybacks);
    if (PlaysByItself) Play();
}

void Animation::OnDisable() {
    Systems::Current().Animations.Set(*this, false);
    Stop();
}

// The playbacks stay sorted by layer, the newest of a layer last.
int Animation::Begin(int entry) {
    // Accepting equal layers puts a new playback after its peers: with layers 0, 0, 1 a new one on
    // layer 0 gets index 2. Insertion may move the storage, so an index is returned, not a
    // reference.
    const auto below = [&](const Playback& other) { return LayerOf(other) <= entries_[entry].Layer; };
    const auto place = std::find_if_not(playbacks_.begin(), playbacks_.end(), below);
    const auto index = static_cast<int>(place - playbacks_.begin());
    playbacks_.insert(place, {.Entry = entry});
    return index;
}

void Animation::Playback::Fade(float target, float seconds) {
    TargetWeight = target;
    if (seconds > 0) {
        // The rate comes from the distance still to go, so an interrupted fade also takes the full
        // time: from 0.25 to 1 in 0.5 seconds is 1.5 per second.
        FadeRate = std::abs(target - Weight) / seconds;
    } else {
        Weight = target;
    }
}

void Animation::FadeTo(int playback, float seconds) {
    Playback& chosen = playbacks_[playback];
    for (Playback& other : playbacks_) {
        // Other layers are left untouched. With zero seconds the rivals drop to weight 0 at once
        // and are removed below.
        if (LayerOf(other) == LayerOf(chosen)) other.Fade(&other == &chosen ? 1 : 0, seconds);
    }
    DropFaded();
}

void Animation::DropFaded() {
    // Both values are tested because a playback that has just begun also has weight 0, but its
    // target is above it.
    std::erase_if(playbacks_,
                  [](const Playback& playback) { return playback.Weight <= 0 && playback.TargetWeight <= 0; });
}

void Animation::Advance(float delta) {
    if (playbacks_.empty() && queue_.empty()) return;
    for (Playback& playback : playbacks_) Step(playback, delta);
    // A queued clip waits until no layer has a running playback, so a looping clip holds the queue
    // back. It then starts at full weight and is posed in this same frame.
    if (!queue_.empty() && !IsPlaying()) {
        const int next = queue_.front();
        queue_.erase(queue_.begin());
        FadeTo(Begin(next), 0);
    }
    // Posing comes before the clean-up, so a clip's final pose is written before its playback is
    // removed.
    Pose();
    DropFaded();
    // With nothing to hand over to, an ended clip has left its last pose and must let go of its objects.
    if (!IsPlaying()) playbacks_.clear();
}

void Animation::Step(Playback& playback, float delta) const {
    playback.Weight = MoveTowards(playback.Weight, playback.TargetWeight, playback.FadeRate * delta);
    if (playback.Ended) return;
    const Entry& entry = entries_[playback.Entry];
    const float length = entry.Clip->Length;
    // With a negative speed the time stops at 0, and the playback goes on running there.
    playback.Time = std::max(0.0f, playback.Time + entry.Speed * delta);
    if (playback.Time < length) return;

    const WrapMode wrap = entry.Wrap == WrapMode::Default ? DefaultWrap : entry.Wrap;
    // For a clip of length 1, time 1.25 wraps to 0.25 when looping and otherwise stays at 1. The
    // length test avoids fmod by zero, which would give NaN.
    playback.Time = wrap == WrapMode::Loop && length > 0 ? std::fmod(playback.Time, length) : length;
    if (wrap == WrapMode::Loop || wrap == WrapMode::ClampForever) return;
    playback.Ended = true;
    // A playback already fading out keeps its own rate instead of being given the hand-over time.
    if (playback.TargetWeight > 0) playback.Fade(0, kHandOverSeconds);
}

// From the top layer down, each takes its weights' worth of what the layers above it left over.
void Animation::Pose() {
    // Successive blends add up to a weighted average. With 0.25 on the top layer and 1 below, the
    // top is applied first with share 0.25 / 0.25 = 1, the lower then with 0.75 / 1, leaving 0.25
    // of the top pose and 0.75 of the lower.
    float remaining = 1;
    float applied = 0;
    for (auto top = playbacks_.rbegin(); top != playbacks_.rend() && remaining > kLeastWeight;) {
        const auto end = std::find_if(top, playbacks_.rend(),
                                      [&](const Playback& p) { return LayerOf(p) != LayerOf(*top); });
        float sum = 0;
        for (auto playback = top; playback != end; ++playback) sum += playback->Weight;
        // Weights adding up to more than 1 are scaled down to fit, so two at full weight get half
        // each. A smaller sum is kept as it is and leaves the rest to lower layers.
        const float scale = remaining / std::max(sum, 1.0f);
        for (; top != end; ++top) {
            const float weight = std::max(top->Weight * scale, kLeastWeight);
            applied += weight;
            Apply(entries_[top->Entry], top->Time, weight / applied);
        }
        remaining -= sum * scale;
    }
}

void Animation::Apply(Entry& entry, float time, float share) {
    const AnimationClip& clip = *entry.Clip;
    if (!clip.PoseTimes.empty()) ApplyJoints(clip, time, share);
    // Targets are looked up on first use and then kept. Missing ones are kept as null, so the
    // sizes match afterwards and the search and its log entry are not repeated.
    if (entry.Targets.size() != clip.Tracks.size()) FindTargets(entry);
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i) {
        if (Transform* target = entry.Targets[i]) ApplyTrack(clip.Tracks[i], *target, time, share);
    }
}

void Animation::ApplyJoints(const AnimationClip& clip, float time, float share) {
    if (!skin_) skin_ = Object().GetInChildren<SkinnedMeshRenderer>();
    // Poses holds one value per joint for each pose time, so 20 joints and 30 times need 600. A
    // clip made for another joint count is skipped.
    if (!skin_ || skin_->Pose.size() * clip.PoseTimes.size() != clip.Poses.size()) return;
    if (share >= 1) return clip.SamplePose(time, skin_->Pose);
    // The buffer is a member so that its storage is reused between frames.
    blendedPose_.resize(skin_->Pose.size());
    clip.SamplePose(time, blendedPose_);
    BlendPose(skin_->Pose, blendedPose_, share);
}

void Animation::FindTargets(Entry& entry) const {
    for (const ObjectTrack& track : entry.Clip->Tracks) {
        Transform* target = track.Path.empty() ? &GetTransform() : GetTransform().Find(track.Path);
        if (!target)
            Log::Missing("no \"" + track.Path + "\" for clip \"" + entry.Clip->Name + "\" on " + Object().Name);
        // A missing target is stored too, because Apply pairs targets and tracks by index.
        entry.Targets.emplace_back(target);
    }
}

}  // namespace lanternfall
