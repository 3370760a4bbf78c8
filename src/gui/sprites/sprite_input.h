#pragma once

#include "gui/sprites/sprite.h"

namespace lanternfall {

/// A rectangle of whole pixels.
struct UiRect {
    UiRect(int left, int bottom, int width, int height)
        : Left(left), Bottom(bottom), Width(width), Height(height) {}

    int Left;
    int Bottom;
    int Width;
    int Height;
};

/// A sprite together with the area in which it can be touched.
class SpriteButton {
public:
    int TouchCount = 0;

    Sprite* sprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Vector2 screenPosition() const { return _screenPosition; }
    void SetScreenPosition(Vector2 position) { _screenPosition = position; }
    Vector2 LeftDown() const { return _LeftDown; }
    void SetLeftDown(Vector2 corner) { _LeftDown = corner; }
    Vector2 RightUp() const { return _RightUp; }
    void SetRightUp(Vector2 corner) { _RightUp = corner; }
    bool Hidden() const { return _sprite->hidden(); }
    void SetHidden(bool hidden) { _sprite->SetHidden(hidden); }

private:
    Vector2 _screenPosition;
    Vector2 _LeftDown;
    Vector2 _RightUp;
    Handle<Sprite> _sprite;
};

/// A listener for the pointer events of sprites.
class UIManager {
public:
    virtual ~UIManager() = default;

    virtual void OnMouseDown(Sprite* sprite, Vector2 pos) = 0;
    virtual void OnMouseUp(Sprite* sprite, Vector2 pos) = 0;
    virtual void OnMouseMoved(Sprite* sprite, Vector2 pos) = 0;
    virtual void OnMouseExit(Sprite* sprite) = 0;
    virtual void OnTouchDown(Sprite* sprite, Vector2 pos, int touch) = 0;
    virtual void OnTouchUp(Sprite* sprite, Vector2 pos, int touch) = 0;
    virtual void OnTouchMoved(Sprite* sprite, Vector2 pos, int touch) = 0;
    virtual void OnTouchExit(Sprite* sprite, int touch) = 0;
};

/// The base of a listener that cares for only some of the events.
class UIManagerAdapter : public UIManager {
public:
    void OnMouseDown(Sprite*, Vector2) override {}
    void OnMouseUp(Sprite*, Vector2) override {}
    void OnMouseMoved(Sprite*, Vector2) override {}
    void OnMouseExit(Sprite*) override {}
    void OnTouchDown(Sprite*, Vector2, int) override {}
    void OnTouchUp(Sprite*, Vector2, int) override {}
    void OnTouchMoved(Sprite*, Vector2, int) override {}
    void OnTouchExit(Sprite*, int) override {}
};

/// The same for a listener that is a behaviour.
class UIManagerMonoAdapter : public Behaviour, public UIManagerAdapter {};

}  // namespace lanternfall
