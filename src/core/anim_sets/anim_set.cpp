/*
 * Applies one layer or one speed to a list of named clips, through the Animation component of the
 * object that the set belongs to.
 */
#include "core/anim_sets/anim_set.h"

#include "platform/animation/animation.h"

namespace lanternfall {

void AnimSet::SetLayer(int layer, std::initializer_list<const char*> clips) const {
    auto* animation = Object().Get<Animation>();
    for (const char* clip : clips) animation->SetLayer(clip, layer);
}

void AnimSet::SetSpeed(float speed, std::initializer_list<const char*> clips) const {
    auto* animation = Object().Get<Animation>();
    for (const char* clip : clips) animation->SetSpeed(clip, speed);
}

}  // namespace lanternfall
