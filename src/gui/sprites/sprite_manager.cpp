/*
 * Keeps quads in shared vertex, UV, colour and index arrays so that one mesh can draw them all.
 * AddSprite takes a free quad, making a new block if there is none, and gives it a client;
 * RemoveSprite strips it and puts it back among the free ones. A shown quad stands in one of two
 * lists, chosen by its billboard flag, so the flag and the list have to change together. Changes
 * to the arrays raise flags, which AfterUpdate turns into uploads to the mesh made by OnCreate.
 */
#include "gui/sprites/sprite_manager.h"

#include <array>

#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"

namespace lanternfall {
namespace {

constexpr std::size_t kCorners = 4;
// Corners run top left, bottom left, bottom right, top right, so 0, 1, 3 and 3, 1, 2 are the
// halves on either side of the diagonal from bottom left to top right.
constexpr std::array kCounterClockwise{0, 1, 3, 3, 1, 2};
constexpr std::array kClockwise{0, 3, 1, 3, 2, 1};
constexpr std::string_view kUpdateBounds = "UpdateBounds";

template <class From, class To>
void Upload(const std::vector<From>& values, Mesh& mesh, std::vector<To> Mesh::*array, Mesh::Array which) {
    (mesh.*array).assign(values.begin(), values.end());
    mesh.MarkChanged(which);
}

}  // namespace

void SpriteManager::OnCreate() {
    mesh = std::make_shared<Mesh>();
    meshRenderer = &Object().Add<MeshRenderer>();
    meshRenderer->Mesh = mesh;
    meshRenderer->Material = material;
    EnlargeArrays(allocBlockSize);
    // The vertices are in world space.
    GetTransform().SetPosition({});
    GetTransform().SetRotation({});
}

int SpriteManager::EnlargeArrays(int count) {
    const int first = SpriteCount();
    // At least one quad is added, so AddSprite finds a free one even if `allocBlockSize` is 0 or
    // less.
    const int total = first + std::max(count, 1);
    vertices.resize(total * kCorners);
    UVs.resize(total * kCorners);
    colors.resize(total * kCorners);
    for (int number = first; number < total; ++number) CreateQuad(number);
    // Resizing can move the arrays' storage and leave the spans of older quads dangling, so old
    // and new quads alike get fresh ones.
    for (Sprite* sprite : sprites) sprite->SetBuffers(vertices, UVs);
    vertsChanged = uvsChanged = colorsChanged = vertCountChanged = true;
    return first;
}

void SpriteManager::CreateQuad(int number) {
    SceneObject& holder = Object().CreateChild("UiTemp");
    Sprite& sprite = holder.Add<Sprite>();
    sprite.dummyGO = &holder;
    sprite.index = number;
    sprite.SetManager(this);
    const int first = number * static_cast<int>(kCorners);
    sprite.mv1 = sprite.uv1 = sprite.cv1 = first;
    sprite.mv2 = sprite.uv2 = sprite.cv2 = first + 1;
    sprite.mv3 = sprite.uv3 = sprite.cv3 = first + 2;
    sprite.mv4 = sprite.uv4 = sprite.cv4 = first + 3;
    // Quad 2 owns vertices 8 to 11 and, wound counter-clockwise, adds the indices 8, 9, 11, 11, 9,
    // 10. They are not rewritten later, so `winding` has to be set before the quad is made.
    for (int corner : winding == WINDING_ORDER::CCW ? kCounterClockwise : kClockwise)
        triIndices.push_back(first + corner);
    sprites.push_back(&sprite);
    availableBlocks.push_back(&sprite);
}

Sprite* SpriteManager::AddSprite(SceneObject* client, float width, float height, int leftPixelX,
                                 int bottomPixelY, int pixelWidth, int pixelHeight, bool billboarded) {
    return AddSprite(client, width, height, PixelCoordToUVCoord(leftPixelX, bottomPixelY),
                     PixelSpaceToUVSpace(pixelWidth, pixelHeight), billboarded);
}

Sprite* SpriteManager::AddSprite(SceneObject* client, float width, float height, Vector2 lowerLeftUV,
                                 Vector2 UVDimensions, bool billboarded) {
    if (availableBlocks.empty()) EnlargeArrays(allocBlockSize);
    Sprite* sprite = availableBlocks.front();
    availableBlocks.erase(availableBlocks.begin());
    sprite->SetClient(client);
    sprite->SetLowerLeftUV(lowerLeftUV);
    sprite->SetUvDimensions(UVDimensions);
    switch (plane) {
        case SPRITE_PLANE::XY: sprite->SetSizeXY(width, height); break;
        case SPRITE_PLANE::XZ: sprite->SetSizeXZ(width, height); break;
        case SPRITE_PLANE::YZ: sprite->SetSizeYZ(width, height); break;
    }
    sprite->SetBillboarded(billboarded);
    ActiveListOf(*sprite).push_back(sprite);
    return sprite;
}

// Call this once for each AddSprite: a second removal would list the quad as free twice, and two
// clients could then share it.
void SpriteManager::RemoveSprite(Sprite* sprite) {
    // Hiding comes before the billboard flag is cleared, because HideSprite uses that flag to find
    // the list which holds the quad.
    HideSprite(sprite);
    sprite->SetClient(nullptr);
    sprite->offset = {};
    sprite->SetSizeXY(0, 0);
    sprite->SetBillboarded(false);
    sprite->SetHidden(false);
    sprite->SetColor(Color::White());
    availableBlocks.push_back(sprite);
}

void SpriteManager::HideSprite(Sprite* sprite) {
    if (!sprite) return;
    std::erase(ActiveListOf(*sprite), sprite);
    sprite->m_hidden___DoNotAccessExternally = true;
    sprite->Collapse();
}

void SpriteManager::ShowSprite(Sprite* sprite) {
    // A quad that is already shown is turned away, as it would otherwise enter its list twice.
    if (!sprite || !sprite->client() || !sprite->hidden()) return;
    // The flag goes first, since Transform leaves a hidden quad collapsed.
    sprite->m_hidden___DoNotAccessExternally = false;
    sprite->Transform();
    ActiveListOf(*sprite).push_back(sprite);
}

void SpriteManager::SetBillboarded(Sprite* sprite) {
    // A hidden quad is in neither list and only gets the flag; ShowSprite then files it among the
    // billboards. A repeated call finds nothing to move, so the quad is not listed twice.
    if (std::erase(activeBlocks, sprite) > 0) activeBillboards.push_back(sprite);
    sprite->SetBillboarded(true);
}

std::vector<Sprite*>& SpriteManager::ActiveListOf(const Sprite& sprite) {
    return sprite.billboarded() ? activeBillboards : activeBlocks;
}

Sprite* SpriteManager::GetSprite(int i) const { return i >= 0 && i < SpriteCount() ? sprites[i] : nullptr; }

void SpriteManager::TransformBillboarded(Sprite* sprite) {
    if (const Camera* camera = Camera::Main()) sprite->FaceAlong(camera->GetTransform().Rotation());
}

void SpriteManager::SetMaterial(Ref<Material> mat) {
    material = std::move(mat);
    if (meshRenderer) meshRenderer->Material = material;
}

Vector2 SpriteManager::PixelSpaceToUVSpace(Vector2 xy) const {
    const Texture* atlas = material ? material->GetTexture("_MainTex") : nullptr;
    if (!atlas) return {};
    return {xy.x / static_cast<float>(atlas->Width), xy.y / static_cast<float>(atlas->Height)};
}

Vector2 SpriteManager::PixelSpaceToUVSpace(int x, int y) const {
    return PixelSpaceToUVSpace({static_cast<float>(x), static_cast<float>(y)});
}

// For an atlas of 512 by 256 texels, (128, 64) becomes (0.25, 0.75). Without an atlas the result
// is (0, 1).
Vector2 SpriteManager::PixelCoordToUVCoord(Vector2 xy) const {
    const Vector2 uv = PixelSpaceToUVSpace(xy);
    return {uv.x, 1 - uv.y};
}

Vector2 SpriteManager::PixelCoordToUVCoord(int x, int y) const {
    return PixelCoordToUVCoord({static_cast<float>(x), static_cast<float>(y)});
}

void SpriteManager::ScheduleBoundsUpdate(float seconds) {
    boundUpdateInterval = seconds;
    CallRepeatedly(kUpdateBounds, &SpriteManager::UpdateBounds, boundUpdateInterval, boundUpdateInterval);
}

void SpriteManager::CancelBoundsUpdate() { CancelCalls(kUpdateBounds); }

void SpriteManager::Update() {
    for (Sprite* sprite : activeBillboards) TransformBillboarded(sprite);
}

void SpriteManager::AfterUpdate() {
    // Growing marks every array as changed, so the rest of the mesh follows below.
    if (std::exchange(vertCountChanged, false)) {
        mesh->Clear();
        mesh->Indices = triIndices;
    }
    if (std::exchange(vertsChanged, false)) {
        updateBounds |= autoUpdateBounds;
        Upload(vertices, *mesh, &Mesh::Positions, Mesh::kPositions);
    }
    // This follows the upload of the positions, so that the bounds fit the new vertices.
    if (std::exchange(updateBounds, false)) mesh->RecalculateBounds();
    if (std::exchange(colorsChanged, false)) Upload(colors, *mesh, &Mesh::Colors, Mesh::kColors);
    if (std::exchange(uvsChanged, false)) Upload(UVs, *mesh, &Mesh::Uvs, Mesh::kUvs);
}

}  // namespace lanternfall
