#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class SpriteManager;
class UVAnimation;

/// One quad of a `SpriteManager`'s batch. It is placed by a client object, but follows it only when asked to.
class Sprite : public Behaviour {
public:
    bool m_hidden___DoNotAccessExternally = false;
    /// The quad's centre in the client's space. It counts from the next change of size.
    Vector3 offset;
    Color color;
    int index = 0;
    /// The corners in the client's space: top left, bottom left, bottom right, top right.
    Vector3 v1, v2, v3, v4;
    /// The corners' places in the batch's vertex, UV and colour arrays.
    int mv1 = 0, mv2 = 0, mv3 = 0, mv4 = 0;
    int uv1 = 0, uv2 = 0, uv3 = 0, uv4 = 0;
    int cv1 = 0, cv2 = 0, cv3 = 0, cv4 = 0;
    Handle<class Transform> clientTransform;
    SceneObject* dummyGO = nullptr;

    /// Null while the quad is free.
    SceneObject* client() const { return m_client; }
    void SetClient(SceneObject* client);
    SpriteManager* manager() const { return m_manager; }
    void SetManager(SpriteManager* manager) { m_manager = manager; }
    Vector2 lowerLeftUV() const { return m_lowerLeftUV; }
    void SetLowerLeftUV(Vector2 uv);
    Vector2 uvDimensions() const { return m_UVDimensions; }
    void SetUvDimensions(Vector2 size);
    float width() const { return m_width; }
    float height() const { return m_height; }
    bool billboarded() const { return m_billboarded; }
    void SetBillboarded(bool billboarded) { m_billboarded = billboarded; }
    bool hidden() const { return m_hidden___DoNotAccessExternally; }
    void SetHidden(bool hidden);

    void SetColor(Color c);
    void SetSizeXY(float width, float height);
    void SetSizeXZ(float width, float height);
    void SetSizeYZ(float width, float height);
    /// Moves only the right-hand corners, so that a bar grows from its left end.
    void SetWidthHeightXY(float width, float height);
    void SetBuffers(std::span<Vector3> verts, std::span<Vector2> uvs);

    /// Places the quad by its client. A hidden quad stays collapsed.
    void Transform();
    /// As `Transform`, lowered onto the ground when that is near enough below the client.
    void TransformToGround();
    void TransformBillboarded(const class Transform& viewer);

    void AddAnimation(std::shared_ptr<UVAnimation> anim);
    void PlayAnim(std::shared_ptr<UVAnimation> anim);
    void PlayAnim(std::string_view name);
    void PlayAnimInReverse(std::shared_ptr<UVAnimation> anim);
    void PlayAnimInReverse(std::string_view name);
    void StepAnim();
    void PauseAnim();
    void UnpauseAnim();
    void SetAnimCompleteDelegate(std::function<void()> callback) { animCompleteDelegate = std::move(callback); }

private:
    friend class SpriteManager;

    void SetSize(float width, float height, Vector3 across, Vector3 up);
    /// Writes where `place` puts each corner, unless the quad is hidden or has no client.
    template <class Place>
    void WriteCorners(Place place);
    void FaceAlong(Quaternion rotation);
    void Collapse();
    void WriteUvs();

    float m_width = 0;
    float m_height = 0;
    Vector2 m_lowerLeftUV;
    Vector2 m_UVDimensions;
    Handle<SceneObject> m_client;
    SpriteManager* m_manager = nullptr;
    bool m_billboarded = false;
    std::span<Vector3> meshVerts;
    std::span<Vector2> UVs;
    std::vector<std::shared_ptr<UVAnimation>> animations;
    std::shared_ptr<UVAnimation> curAnim;
    std::function<void()> animCompleteDelegate;
};

}  // namespace lanternfall
