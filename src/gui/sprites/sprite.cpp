/*
 * Keeps one quad of a batch up to date in buffers shared with its manager. The corners `v1` to
 * `v4` are relative to the client; the transforms place them in `meshVerts` and tell the manager.
 * An animation is a repeated call that moves the texture corner from frame to frame until none is
 * left. `SetBuffers` has to come before anything that writes corners.
 */
#include "gui/sprites/sprite.h"

#include "core/layers.h"
#include "gui/sprites/sprite_manager.h"
#include "gui/sprites/uv_animation.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

constexpr float kGroundReach = 5;
constexpr std::string_view kStepAnim = "StepAnim";

}  // namespace

void Sprite::SetClient(SceneObject* client) {
    m_client = client;
    clientTransform = client ? &client->GetTransform() : nullptr;
    if (client) dummyGO->Name = client->Name;
}

void Sprite::SetLowerLeftUV(Vector2 uv) {
    m_lowerLeftUV = uv;
    WriteUvs();
}

void Sprite::SetUvDimensions(Vector2 size) {
    m_UVDimensions = size;
    WriteUvs();
}

void Sprite::WriteUvs() {
    // In the order of `v1` to `v4`: upper left, lower left, lower right, upper right. A lower left
    // of (0.25, 0.5) with size (0.125, 0.25) puts `uv1` at (0.25, 0.75).
    UVs[uv1] = m_lowerLeftUV + Vector2{0, m_UVDimensions.y};
    UVs[uv2] = m_lowerLeftUV;
    UVs[uv3] = m_lowerLeftUV + Vector2{m_UVDimensions.x, 0};
    UVs[uv4] = m_lowerLeftUV + m_UVDimensions;
    m_manager->uvsChanged = true;
}

void Sprite::SetHidden(bool hide) {
    if (hide == hidden()) return;
    if (hide) {
        m_manager->HideSprite(this);
    } else {
        m_manager->ShowSprite(this);
    }
    m_hidden___DoNotAccessExternally = hide;
}

void Sprite::SetColor(Color c) {
    color = c;
    for (int corner : {cv1, cv2, cv3, cv4}) m_manager->colors[corner] = c;
    m_manager->colorsChanged = true;
}

void Sprite::SetSizeXY(float width, float height) { SetSize(width, height, Vector3::Right(), Vector3::Up()); }

void Sprite::SetSizeXZ(float width, float height) {
    SetSize(width, height, Vector3::Right(), Vector3::Forward());
}

void Sprite::SetSizeYZ(float width, float height) { SetSize(width, height, Vector3::Forward(), Vector3::Up()); }

void Sprite::SetSize(float width, float height, Vector3 across, Vector3 up) {
    m_width = width;
    m_height = height;
    // Halves, so the quad is centred on `offset`: 4 by 2 in XY puts `v1` at (-2, 1) and `v3` at
    // (2, -1) from it.
    across *= width / 2;
    up *= height / 2;
    v1 = offset - across + up;
    v2 = offset - across - up;
    v3 = offset + across - up;
    v4 = offset + across + up;
    Transform();
}

void Sprite::SetWidthHeightXY(float width, float height) {
    m_width = width;
    m_height = height;
    // Only the right corners move; `v1` and `v2` keep what `SetSize` gave them.
    v3 = offset + Vector3{width / 2, -height / 2, 0};
    v4 = offset + Vector3{width / 2, height / 2, 0};
    Transform();
}

void Sprite::SetBuffers(std::span<Vector3> verts, std::span<Vector2> uvs) {
    meshVerts = verts;
    UVs = uvs;
}

template <class Place>
void Sprite::WriteCorners(Place place) {
    // A hidden sprite is skipped, so that moving it does not bring its quad back.
    if (hidden() || !clientTransform) return;
    meshVerts[mv1] = place(v1);
    meshVerts[mv2] = place(v2);
    meshVerts[mv3] = place(v3);
    meshVerts[mv4] = place(v4);
    m_manager->UpdatePositions();
}

void Sprite::Collapse() {
    // Four equal corners enclose no area, so nothing is drawn; `v1` to `v4` are kept for the next
    // transform.
    for (int corner : {mv1, mv2, mv3, mv4}) meshVerts[corner] = {};
    m_manager->UpdatePositions();
}

void Sprite::Transform() {
    WriteCorners([this](Vector3 corner) { return clientTransform->TransformPoint(corner); });
}

void Sprite::TransformToGround() {
    if (!clientTransform) return;
    const auto hit = Physics::Raycast(clientTransform->Position(), Vector3::Down(), kGroundReach, kGroundMask);
    // No ground within 5 below means no drop; a hit 1.5 below lowers each corner by 1.5.
    const Vector3 drop = Vector3::Down() * (hit ? hit->Distance : 0);
    WriteCorners([&](Vector3 corner) { return clientTransform->TransformPoint(corner) + drop; });
}

void Sprite::TransformBillboarded(const class Transform& viewer) { FaceAlong(viewer.Rotation().Inverse()); }

void Sprite::FaceAlong(Quaternion rotation) {
    WriteCorners([&](Vector3 corner) { return clientTransform->Position() + rotation * corner; });
}

void Sprite::AddAnimation(std::shared_ptr<UVAnimation> anim) { animations.push_back(std::move(anim)); }

void Sprite::PlayAnim(std::shared_ptr<UVAnimation> anim) {
    curAnim = std::move(anim);
    curAnim->Reset();
    UnpauseAnim();
}

void Sprite::PlayAnimInReverse(std::shared_ptr<UVAnimation> anim) {
    curAnim = std::move(anim);
    curAnim->Reset();
    curAnim->PlayInReverse();
    UnpauseAnim();
}

void Sprite::PlayAnim(std::string_view name) {
    for (const auto& anim : animations) {
        // The search goes on after a match: with a repeated name the last one stays current, and
        // an unknown name changes nothing.
        if (anim->name == name) PlayAnim(anim);
    }
}

void Sprite::PlayAnimInReverse(std::string_view name) {
    for (const auto& anim : animations) {
        if (anim->name == name) PlayAnimInReverse(anim);
    }
}

void Sprite::StepAnim() {
    if (curAnim && curAnim->GetNextFrame(m_lowerLeftUV)) return WriteUvs();
    // Cancelled before the delegate runs, so an animation which the delegate starts keeps its
    // repetition.
    PauseAnim();
    if (animCompleteDelegate) animCompleteDelegate();
}

void Sprite::PauseAnim() { CancelCalls(kStepAnim); }

// The repetition is set up before the first step, so that an animation which ends there stays ended.
void Sprite::UnpauseAnim() {
    if (!curAnim) return;
    PauseAnim();
    const float interval = 1 / curAnim->framerate;
    // At 10 frames a second the interval is 0.1. With a rate of 0 nothing repeats, and only the
    // step below is taken.
    if (curAnim->framerate > 0) CallRepeatedly(kStepAnim, &Sprite::StepAnim, interval, interval);
    StepAnim();
}

}  // namespace lanternfall
