#pragma once

#include "platform/scene/component.h"

namespace lanternfall {

/// Moves its object along a cubic bezier path in scaled time.
class Tween : public Component {
public:
    /// Leaves the object's position and reaches `end` at rest, replacing any move under way.
    static void MoveAlongBezier(SceneObject& object, Vector3 end, float seconds);
    /// Ends a move under way where it is.
    static void Cancel(SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;
    /// For the engine.
    void Advance(float delta);

private:
    Vector3 start_;
    Vector3 end_;
    float elapsed_ = 0;
    float duration_ = 0;
};

}  // namespace lanternfall
