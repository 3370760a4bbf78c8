/*
 * Lays widgets out in pixels on top of the batch: a lower-left corner and a size become the
 * position of a client object, by which a quad is then placed. CenterOf does that conversion for
 * adding, resizing and moving, from half-screen offsets that UpdateUISize takes from the screen.
 * OnCreate has to run before widgets are added, since it sets up the batch as well as the camera
 * that shows them.
 */
#include "gui/sprites/sprite_ui.h"

#include <bit>

#include "core/mathfx.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"

namespace lanternfall {

void SpriteUI::OnCreate() {
    SpriteManager::OnCreate();
    PutOnUiLayer(Object());
    _uiCameraHolder = &SceneObject::Create("UI Camera");
    // From here a widget at the default depth of 9 is 19 units away, between the near plane at 0.3
    // and the far one at 100.
    _uiCameraHolder->GetTransform().SetPosition({0, 0, -10});
    _uiCamera = &_uiCameraHolder->Add<Camera>();
    _uiCamera->Clear = Camera::ClearMode::DepthOnly;
    _uiCamera->NearPlane = 0.3f;
    _uiCamera->FarPlane = 100;
    _uiCamera->Depth = static_cast<float>(DrawDepth);
    _uiCamera->Orthographic = true;
    // This is half the visible height: on a screen 720 pixels high the view spans 720 units, one
    // to a pixel.
    _uiCamera->OrthographicSize = static_cast<float>(Screen::Height()) / 2;
    _uiCamera->CullingMask = UILayer;
    UpdateUISize();
}

void SpriteUI::UpdateUISize() {
    _xOffset = static_cast<float>(-Screen::Width()) / 2;
    _yOffset = static_cast<float>(Screen::Height()) / 2;
}

void SpriteUI::PutOnUiLayer(SceneObject& object) const {
    // The lowest set bit gives the layer's number, so a mask of 96 means layer 5. A mask of 0 has
    // no such bit, and the object keeps the layer it has.
    if (UILayer != 0) object.Layer = std::countr_zero(UILayer);
}

// On a 1280 by 720 screen the offsets are -640 and 360. A widget of 200 by 40 at (100, 50) is
// centred on x = -640 + 100 + 100 = -440 and y = (360 - 50 - 20) * -1 = -290. With `UpperLeft` the
// factor is 1 and y is 290, so the height counts down from the top.
Vector3 SpriteUI::CenterOf(Vector2 leftDown, float width, float height, float depth) const {
    return {_xOffset + leftDown.x + width / 2,
            (_yOffset - leftDown.y - height / 2) * static_cast<float>(ZeroLocation), depth};
}

Sprite* SpriteUI::AddElement(const Rect& area, AtlasCell cell, float depth) {
    return AddElement({area.x, area.y}, area.Width, area.Height, depth, cell.Left, cell.Bottom, cell.Width,
                      cell.Height);
}

Sprite* SpriteUI::AddElement(Vector2 leftDown, float width, float height, float depth, int leftPixelX,
                             int bottomPixelY, int pixelWidth, int pixelHeight) {
    return AddElement(leftDown, width, height, depth, PixelCoordToUVCoord(leftPixelX, bottomPixelY),
                      PixelSpaceToUVSpace(pixelWidth, pixelHeight));
}

Sprite* SpriteUI::AddElement(Vector2 leftDown, float width, float height, float depth, Vector2 lowerLeftUV,
                             Vector2 uvSize) {
    return AddUIElement(leftDown, width, height, depth, lowerLeftUV, uvSize, nullptr, false);
}

Sprite* SpriteUI::AddUIElement(Vector2 leftDown, float width, float height, float depth, Vector2 lowerLeftUV,
                               Vector2 uvSize, UIManager* /*manager*/, bool /*isActive*/) {
    UpdateUISize();
    SceneObject& element = SceneObject::Create("UI Element");
    element.GetTransform().SetPosition(CenterOf(leftDown, width, height, depth));
    PutOnUiLayer(element);
    return AddSprite(&element, width, height, lowerLeftUV, uvSize, false);
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, const Rect& area, AtlasCell cell) {
    UpdateSpriteSize(sprite, {area.x, area.y}, area.Width, area.Height, cell.Left, cell.Bottom, cell.Width,
                     cell.Height);
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, Vector2 leftDown, float width, float height) {
    // CenterOf sets all three coordinates, so the old depth is read first and passed back in.
    const float depth = sprite->clientTransform->Position().z;
    sprite->clientTransform->SetPosition(CenterOf(leftDown, width, height, depth));
    sprite->SetSizeXY(width, height);
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, Vector2 leftDown, float width, float height, int leftPixelX,
                                int bottomPixelY, int pixelWidth, int pixelHeight) {
    UpdateSpriteSize(sprite, leftDown, width, height, PixelCoordToUVCoord(leftPixelX, bottomPixelY),
                     PixelSpaceToUVSpace(pixelWidth, pixelHeight));
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, Vector2 leftDown, float width, float height,
                                Vector2 lowerLeftUV, Vector2 uvSize) {
    UpdateSpriteSize(sprite, leftDown, width, height);
    sprite->SetUvDimensions(uvSize);
    sprite->SetLowerLeftUV(lowerLeftUV);
}

void SpriteUI::SetCell(Sprite* sprite, AtlasCell cell) const {
    sprite->SetLowerLeftUV(PixelCoordToUVCoord(cell.Left, cell.Bottom));
}

void SpriteUI::SetSpritePosition(Sprite* s, Vector2 leftDown) {
    s->clientTransform->SetPosition(CenterOf(leftDown, s->width(), s->height(), 0));
    s->Transform();
}

Routine SpriteUI::MoveSprite(Sprite* s, float time, float delay, Vector2 leftDown) {
    co_await WaitForSeconds(delay);
    // Both ends are worked out after the delay, so a move or a change of size made meanwhile
    // counts.
    const Vector3 start = s->clientTransform->Position();
    const Vector3 end = CenterOf(leftDown, s->width(), s->height(), 0);
    // With a time of 1 and frames of 0.25 seconds the steps fall at 0.25, 0.5 and 0.75, and the
    // call after the loop lands exactly on the target. A time of 0 skips the loop and its
    // division.
    for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
        s->clientTransform->SetPosition(Mathfx::Hermite(start, end, elapsed / time));
        s->Transform();
        co_await WaitForEndOfFrame();
    }
    SetSpritePosition(s, leftDown);
}

}  // namespace lanternfall
