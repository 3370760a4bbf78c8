#pragma once

#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/math/matrix.h"

namespace lanternfall {

class SceneObject;

/// A scene object's place in the world and in the hierarchy. Values are in world space unless named local.
class Transform : public Tracked {
public:
    explicit Transform(SceneObject& object) : object_(object) {}

    SceneObject& Object() const { return object_; }

    Vector3 Position() const { return World().Position; }
    Quaternion Rotation() const { return World().Rotation; }
    /// Exact unless a rotated child hangs under an unevenly scaled parent.
    Vector3 WorldScale() const { return World().Scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 LocalPosition() const { return local_.Position; }
    Quaternion LocalRotation() const { return local_.Rotation; }
    Vector3 LocalScale() const { return local_.Scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void LookAt(Vector3 point) { SetForward(point - Position()); }
    /// Turns about its own axes by Euler angles.
    void Rotate(Vector3 degrees) {
        SetLocalRotation((local_.Rotation * Quaternion::Euler(degrees)).Normalized());
    }

    Vector3 TransformPoint(Vector3 local) const { return Position() + Rotation() * Scale(local, WorldScale()); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }
    Matrix4 LocalToWorld() const { return Matrix4::Compose(Position(), Rotation(), WorldScale()); }

    Transform* Parent() const { return parent_; }
    /// Keeps the world position and rotation. Null detaches.
    void SetParent(Transform* parent);
    const std::vector<Transform*>& Children() const { return children_; }
    /// A child by name, or a descendant by a path such as "rig/arm"; null when there is none.
    Transform* Find(std::string_view path) const;
    bool IsUnder(const Transform& ancestor) const;

private:
    friend class Scene;

    struct Placement {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale = Vector3::One();
    };

    const Placement& World() const { return !parent_ ? local_ : stale_ ? Refresh() : world_; }
    const Placement& Refresh() const;
    void Invalidate();
    void Link(Transform* parent);

    SceneObject& object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Placement local_;
    mutable Placement world_;
    mutable bool stale_ = true;
};

}  // namespace lanternfall
