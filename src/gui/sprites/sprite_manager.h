#pragma once

#include "gui/sprites/sprite.h"
#include "platform/resources.h"

namespace lanternfall {

class Material;
class Mesh;
class MeshRenderer;

/// A batch of quads from one atlas, drawn as one mesh in the order of their numbers. Changes gather in the
/// batch's arrays and reach the mesh once a frame.
class SpriteManager : public Behaviour {
public:
    enum class SPRITE_PLANE { XY, XZ, YZ };
    enum class WINDING_ORDER { CCW, CW };

    Ref<Material> material;
    /// Quads made at creation and whenever none is free.
    int allocBlockSize = 32;
    SPRITE_PLANE plane = SPRITE_PLANE::XY;
    WINDING_ORDER winding = WINDING_ORDER::CCW;
    /// Off, the mesh has no bounds and is never culled.
    bool autoUpdateBounds = false;

    void OnCreate() override;
    void Start() override { sssp = sprites; }
    void Update() override;
    void AfterUpdate() override;

    /// Never null. The atlas rectangle is in texels, its bottom row counted from the atlas's top.
    Sprite* AddSprite(SceneObject* client, float width, float height, int leftPixelX, int bottomPixelY,
                      int pixelWidth, int pixelHeight, bool billboarded);
    Sprite* AddSprite(SceneObject* client, float width, float height, Vector2 lowerLeftUV, Vector2 UVDimensions,
                      bool billboarded);
    void RemoveSprite(Sprite* sprite);
    /// Both skip a null sprite.
    void HideSprite(Sprite* sprite);
    void ShowSprite(Sprite* sprite);
    void SetBillboarded(Sprite* sprite);
    Sprite* GetSprite(int i) const;
    int SpriteCount() const { return static_cast<int>(sprites.size()); }

    void Transform(Sprite* sprite) { sprite->Transform(); }
    void TransformToGround(Sprite* sprite) { sprite->TransformToGround(); }
    void TransformBillboarded(Sprite* sprite);

    void SetMaterial(Ref<Material> mat);
    /// A size in texels as a share of the atlas; zero while there is no atlas.
    Vector2 PixelSpaceToUVSpace(Vector2 xy) const;
    Vector2 PixelSpaceToUVSpace(int x, int y) const;
    /// A texel counted from the atlas's top left as a UV, which counts from the bottom.
    Vector2 PixelCoordToUVCoord(Vector2 xy) const;
    Vector2 PixelCoordToUVCoord(int x, int y) const;

    void UpdatePositions() { vertsChanged = true; }
    void UpdateBounds() { updateBounds = true; }
    void ScheduleBoundsUpdate(float seconds);
    void CancelBoundsUpdate();

private:
    friend class Sprite;

    /// Returns the number of the first new quad.
    int EnlargeArrays(int count);
    void CreateQuad(int number);
    std::vector<Sprite*>& ActiveListOf(const Sprite& sprite);

    /// In the order in which they became free.
    std::vector<Sprite*> availableBlocks;
    bool vertsChanged = false;
    bool uvsChanged = false;
    bool colorsChanged = false;
    bool vertCountChanged = false;
    bool updateBounds = false;
    std::vector<Sprite*> sprites;
    /// The quads that existed when the batch started.
    std::vector<Sprite*> sssp;
    std::vector<Sprite*> activeBlocks;
    std::vector<Sprite*> activeBillboards;
    float boundUpdateInterval = 0;
    MeshRenderer* meshRenderer = nullptr;
    Ref<Mesh> mesh;
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triIndices;
    std::vector<Vector2> UVs;
    std::vector<Color> colors;
};

}  // namespace lanternfall
