#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/scene/component.h"

namespace lanternfall {

/// Draws a mesh at its transform, for the cameras that see its object's layer.
class MeshRenderer : public Component {
public:
    Ref<const class Mesh> Mesh;
    Ref<class Material> Material;

    /// Inside some camera's frustum at the end of the last frame, with or without a display.
    bool IsVisible() const { return visible_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// In the object's own space; null for always visible.
    virtual const Bounds* LocalBounds() const { return Mesh && Mesh->Bounds ? &*Mesh->Bounds : nullptr; }
    /// Appends the joints' matrices, relative to the object.
    virtual void AppendJoints(std::vector<Matrix4>& /*joints*/) const {}

private:
    friend class GraphicsSystem;

    bool visible_ = false;
};

/// Joints, each listed after its parent.
class Skeleton : public Resource {
public:
    static constexpr int kMaxJoints = 48;

    struct Joint {
        std::string Name;
        /// -1 for a joint that hangs on the object itself.
        int Parent = -1;
        JointPose Rest;
    };

    std::vector<Joint> Joints;

    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    /// Appends each joint's matrix in the space of the object.
    void AppendMatrices(std::span<const JointPose> pose, std::vector<Matrix4>& matrices) const;
};

/// Draws a mesh of rigid parts on a skeleton in one call. Without a skeleton it is a plain mesh.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Must hold every pose with room to spare: enemies sense only while these bounds are seen.
    Bounds VisibilityBounds{{0, 1, 0}, {6, 6, 6}};
    /// Written by the `Animation` that drives it.
    std::vector<JointPose> Pose;

    /// Takes the rest pose.
    void SetSkeleton(Ref<const Skeleton> skeleton);
    const Skeleton* GetSkeleton() const { return skeleton_.get(); }

private:
    const Bounds* LocalBounds() const override { return &VisibilityBounds; }
    void AppendJoints(std::vector<Matrix4>& joints) const override;

    Ref<const Skeleton> skeleton_;
};

}  // namespace lanternfall
