#pragma once

#include "gui/sprites/atlas_cell.h"
#include "gui/sprites/sprite_manager.h"
#include "platform/math/geometry.h"
#include "platform/screen.h"

namespace lanternfall {

class Camera;
class UIManager;

/// A batch in screen space, with a camera of its own in which one unit is one pixel. Widgets are placed by
/// their lower-left corners.
class SpriteUI : public SpriteManager {
public:
    enum class ZeroLocationEnum { LowerLeft = -1, UpperLeft = 1 };

    static constexpr float kWidgetDepth = 9;

    int DrawDepth = 100;
    /// What the camera draws. The batch and its widgets go on the lowest of these layers.
    LayerMask UILayer = 0;
    ZeroLocationEnum ZeroLocation = ZeroLocationEnum::LowerLeft;
    enum ScreenOrientation ScreenOrientation = ScreenOrientation::Portrait;

    void OnCreate() override;

    Sprite* AddElement(const Rect& area, AtlasCell cell, float depth = kWidgetDepth);
    Sprite* AddElement(Vector2 leftDown, float width, float height, float depth, int leftPixelX,
                       int bottomPixelY, int pixelWidth, int pixelHeight);
    Sprite* AddElement(Vector2 leftDown, float width, float height, float depth, Vector2 lowerLeftUV,
                       Vector2 uvSize);
    Sprite* AddUIElement(Vector2 leftDown, float width, float height, float depth, Vector2 lowerLeftUV,
                         Vector2 uvSize, UIManager* manager, bool isActive);

    void UpdateSpriteSize(Sprite* sprite, const Rect& area, AtlasCell cell);
    void UpdateSpriteSize(Sprite* sprite, Vector2 leftDown, float width, float height);
    void UpdateSpriteSize(Sprite* sprite, Vector2 leftDown, float width, float height, int leftPixelX,
                          int bottomPixelY, int pixelWidth, int pixelHeight);
    void UpdateSpriteSize(Sprite* sprite, Vector2 leftDown, float width, float height, Vector2 lowerLeftUV,
                          Vector2 uvSize);
    /// Shows another cell of the same size.
    void SetCell(Sprite* sprite, AtlasCell cell) const;
    /// The widget's depth becomes 0.
    void SetSpritePosition(Sprite* s, Vector2 leftDown);
    /// Eases the widget to a place after a delay; a time of 0 jumps there.
    Routine MoveSprite(Sprite* s, float time, float delay, Vector2 leftDown);
    void UpdateUISize();

private:
    Vector3 CenterOf(Vector2 leftDown, float width, float height, float depth) const;
    void PutOnUiLayer(SceneObject& object) const;

    Camera* _uiCamera = nullptr;
    SceneObject* _uiCameraHolder = nullptr;
    float _xOffset = 0;
    float _yOffset = 0;
};

}  // namespace lanternfall
