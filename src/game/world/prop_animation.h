#pragma once

#include "platform/resources.h"

namespace lanternfall {

class Animation;
class AnimationClip;
class SceneObject;

/// The clips of a world object. Without an object, an `Animation` on it or a clip, nothing moves.
class PropAnimation {
public:
    explicit PropAnimation(const SceneObject* object);

    /// Clips without a wrap mode of their own play once, whatever the `Animation` was set to.
    void WrapOnce() const;
    /// Returns the clip's length.
    float Play(const Ref<const AnimationClip>& clip) const;
    void Queue(const Ref<const AnimationClip>& clip) const;
    void Stop() const;
    /// Stops, posed as at the clip's start.
    void Rewind(const Ref<const AnimationClip>& clip) const;

private:
    Animation* animation_;
};

}  // namespace lanternfall
