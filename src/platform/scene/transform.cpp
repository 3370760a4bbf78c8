/*
 * Holds each transform's local placement as the truth and works out the world placement from the
 * parent chain when it is read. World setters convert into the parent's space and use the local
 * setters, which mark the transform and its descendants stale until a later read.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace lanternfall {

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetLocalPosition(Vector3 position) {
    local_.Position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    local_.Rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    local_.Scale = scale;
    Invalidate();
}

// Undoes TransformPoint in reverse order: position, rotation, then scale. Under an unturned parent
// at x 10 with scale 2, world x 16 gives 3. An axis with scale 0 gives 0 instead of dividing by
// it.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    const Vector3 turned = InverseTransformDirection(world - Position());
    const Vector3 scale = WorldScale();
    return {unscale(turned.x, scale.x), unscale(turned.y, scale.y), unscale(turned.z, scale.z)};
}

void Transform::SetParent(Transform* parent) {
    if (parent == parent_ || (parent && (parent == this || parent->IsUnder(*this)))) return;
    // A copy, since World may refer to local_, which SetPosition overwrites. The local scale is
    // kept, so the world scale can change.
    const Placement world = World();
    Link(parent);
    SetPosition(world.Position);
    SetRotation(world.Rotation);
    object_.RefreshActivity();
}

void Transform::Link(Transform* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Invalidate();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->object_.Name != path.substr(0, slash)) continue;
        // The first child of that name decides; a later one with the same name is not searched.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

const Transform::Placement& Transform::Refresh() const {
    world_ = {parent_->TransformPoint(local_.Position), parent_->Rotation() * local_.Rotation,
              Scale(parent_->WorldScale(), local_.Scale)};
    stale_ = false;
    return world_;
}

// The descendants of a stale child are stale already.
void Transform::Invalidate() {
    stale_ = true;
    for (Transform* child : children_) {
        // Tests the child, not this transform: a root is never refreshed, so it stays stale while
        // its children may be fresh.
        if (!child->stale_) child->Invalidate();
    }
}

}  // namespace lanternfall
