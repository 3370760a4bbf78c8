/*
 * Wraps the `Animation` of an object, looked up once on construction, and addresses clips by name;
 * each method tolerates a missing object, component or clip.
 */
#include "game/world/prop_animation.h"

#include "platform/animation/animation.h"

namespace lanternfall {

PropAnimation::PropAnimation(const SceneObject* object)
    : animation_(object ? object->Get<Animation>() : nullptr) {}

void PropAnimation::WrapOnce() const {
    if (animation_) animation_->DefaultWrap = WrapMode::Once;
}

float PropAnimation::Play(const Ref<const AnimationClip>& clip) const {
    // Callers use the result as a delay, so 0 makes their follow-up come without a wait.
    if (!animation_ || !clip) return 0;
    animation_->Play(clip->Name);
    return animation_->Length(clip->Name);
}

void PropAnimation::Queue(const Ref<const AnimationClip>& clip) const {
    if (animation_ && clip) animation_->Queue(clip->Name);
}

void PropAnimation::Stop() const {
    if (animation_) animation_->Stop();
}

void PropAnimation::Rewind(const Ref<const AnimationClip>& clip) const {
    // Stops even without a clip; the pose then stays as it is.
    Stop();
    if (animation_ && clip) animation_->Sample(clip->Name, 0);
}

}  // namespace lanternfall
