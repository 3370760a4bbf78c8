/*
 * Enabling a renderer enters it in the current graphics system's set and disabling takes it out,
 * while a skeleton turns joint poses into matrices for the skinned kind.
 */
#include "platform/graphics/renderers.h"

#include "platform/systems.h"

namespace lanternfall {

void MeshRenderer::OnEnable() { Systems::Current().Graphics.Renderers.Set(*this, true); }

void MeshRenderer::OnDisable() {
    Systems::Current().Graphics.Renderers.Set(*this, false);
    // Cleared here so that a disabled renderer does not go on reading as visible.
    visible_ = false;
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found =
        std::find_if(Joints.begin(), Joints.end(), [&](const Joint& joint) { return joint.Name == name; });
    return found == Joints.end() ? -1 : static_cast<int>(found - Joints.begin());
}

// `pose` needs an entry for every joint. A parent's finished matrix is read back from `matrices`,
// and `first` skips what was there before: after 10 older matrices, parent 2 is at 12.
void Skeleton::AppendMatrices(std::span<const JointPose> pose, std::vector<Matrix4>& matrices) const {
    const std::size_t first = matrices.size();
    for (std::size_t i = 0; i < Joints.size(); ++i) {
        const Matrix4 local =
            Matrix4::Compose(pose[i].Position, pose[i].Rotation, Vector3::One() * pose[i].Scale);
        matrices.push_back(Joints[i].Parent < 0 ? local : matrices[first + Joints[i].Parent] * local);
    }
}

// Refills `Pose` to one entry a joint, as `AppendMatrices` indexes it by joint; a null skeleton
// leaves it empty.
void SkinnedMeshRenderer::SetSkeleton(Ref<const Skeleton> skeleton) {
    skeleton_ = std::move(skeleton);
    Pose.clear();
    if (!skeleton_) return;
    for (const Skeleton::Joint& joint : skeleton_->Joints) Pose.push_back(joint.Rest);
}

void SkinnedMeshRenderer::AppendJoints(std::vector<Matrix4>& joints) const {
    if (skeleton_) skeleton_->AppendMatrices(Pose, joints);
}

}  // namespace lanternfall
