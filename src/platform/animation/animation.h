#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace lanternfall {

class SkinnedMeshRenderer;

/// A clip's name as an argument. Null is allowed and, like the empty name, means no clip.
struct ClipName : std::string_view {
    ClipName(const char* name) : std::string_view(name ? name : "") {}
    ClipName(std::string_view name) : std::string_view(name) {}
    ClipName(const std::string& name) : std::string_view(name) {}
};

/// Plays clips on its object's descendants and on the first skinned mesh among them.
///
/// Clips of one layer blend by their weights; a higher layer covers the lower ones while it plays and gives
/// way when it ends. When nothing plays, the last pose stays. Switching the object off stops every clip.
/// An unknown name is logged, plays nothing and has length 0.
class Animation : public Component {
public:
    /// For clips whose own mode is `Default`.
    WrapMode DefaultWrap = WrapMode::Once;
    /// Starts the default clip whenever the object is switched on.
    bool PlaysByItself = false;

    /// The first clip added is the default one.
    void AddClip(const Ref<const AnimationClip>& clip);
    std::string_view DefaultClip() const;
    bool Has(ClipName name) const;
    std::vector<Ref<const AnimationClip>> Clips() const;

    void SetLayer(ClipName name, int layer);
    void SetSpeed(ClipName name, float speed);
    void SetWrapMode(ClipName name, WrapMode wrap);
    float Speed(ClipName name) const;
    /// Does not depend on the speed.
    float Length(ClipName name) const;
    /// How far into the clip its playback is, in the clip's own seconds; 0 when it does not play.
    float ClipTime(ClipName name) const;
    bool IsPlaying(ClipName name) const;
    bool IsPlaying() const;

    /// Stops the rest of the clip's layer. A clip that plays already is not rewound.
    void Play(ClipName name) { CrossFade(name, 0); }
    void Play() { Play(DefaultClip()); }
    /// Fades the clip in and the rest of its layer out. A clip that plays already is not rewound.
    void CrossFade(ClipName name, float seconds);
    /// As `CrossFade`, but always from the clip's start: a running playback fades out under a new one.
    void CrossFadeFromStart(ClipName name, float seconds);
    /// Moves the clip's weight to the target and leaves the others alone.
    void Blend(ClipName name, float targetWeight, float seconds);
    /// Plays the clip once all that plays now has ended.
    void Queue(ClipName name);
    void Stop();
    void Rewind();
    /// Poses the objects as the clip has them at that time, without playing it.
    void Sample(ClipName name, float time);

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine: moves all playbacks on and poses the objects.
    void Advance(float delta);

private:
    struct Entry {
        Ref<const AnimationClip> Clip;
        int Layer = 0;
        float Speed = 1;
        WrapMode Wrap = WrapMode::Default;
        /// One for each of the clip's tracks, found when the clip first plays.
        std::vector<Handle<Transform>> Targets;
    };
    struct Playback {
        int Entry = 0;
        float Time = 0;
        float Weight = 0;
        float TargetWeight = 1;
        float FadeRate = 0;
        /// Past its end: it only lingers to hand over to the layers below without a jump.
        bool Ended = false;

        void Fade(float target, float seconds);
    };

    int IndexOf(ClipName name) const;
    int Require(ClipName name) const;
    int PlaybackOf(int entry) const;
    int Begin(int entry);
    void FadeTo(int playback, float seconds);
    int LayerOf(const Playback& playback) const { return entries_[playback.Entry].Layer; }
    void DropFaded();
    void Step(Playback& playback, float delta) const;
    void Pose();
    void Apply(Entry& entry, float time, float share);
    void ApplyJoints(const AnimationClip& clip, float time, float share);
    void FindTargets(Entry& entry) const;

    std::vector<Entry> entries_;
    std::vector<Playback> playbacks_;
    std::vector<int> queue_;
    Handle<SkinnedMeshRenderer> skin_;
    std::vector<JointPose> blendedPose_;
};

}  // namespace lanternfall
