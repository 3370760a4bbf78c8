#pragma once

#include <functional>
#include <optional>

#include "platform/graphics/material.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/font.h"

namespace lanternfall {

struct DrawList;

/// The root of a tree of flat elements that covers the screen. Children draw over their parents, later
/// siblings over earlier ones, and touches go to the topmost.
class Canvas : public Component {
public:
    /// Sizes on a canvas are in units, of which the screen is this many high.
    static constexpr float kUnitsHigh = 720;
    static float PixelsPerUnit();

    /// Canvases draw in rising order.
    int Order = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// An element's place within its parent's; an object without one fills its parent. y counts upward.
class CanvasRect : public Component {
public:
    /// Fractions of the parent. Equal anchors mark a point; different ones stretch the element between them.
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    /// The point of the element, as fractions of it, that sits at the anchor plus `Offset`.
    Vector2 Pivot{0.5f, 0.5f};
    /// In units. The size is added to the span of the anchors.
    Vector2 Offset;
    Vector2 Size;

    /// Where a canvas object is on the screen, in pixels from the lower left.
    static Rect Of(const SceneObject& object);
    Rect Within(const Rect& parent) const;
    /// Moves the pivot to a pixel.
    void SetScreenPosition(Vector2 pixel);
};

/// Something that a canvas draws, in its object's rectangle.
class CanvasGraphic : public Component {
public:
    Color Tint;

    virtual void Draw(const Rect& area, Color shade, DrawList& list) const = 0;
};

class CanvasImage : public CanvasGraphic {
public:
    /// `Contain` and `Cover` keep the picture's proportions: whole inside the area, or cropped to fill it.
    enum class Fit { Stretch, Contain, Cover };

    /// Null fills the rectangle with the tint.
    Ref<const Texture> Picture;
    Fit Fits = Fit::Stretch;
    /// A frame of this many texels that is not stretched but drawn `BorderUnits` wide.
    float BorderTexels = 0;
    float BorderUnits = 0;
    /// A panel: the controls under it get no touch, however transparent it is.
    bool BlocksTouches = false;
    /// The tint's alpha also fades the object's descendants.
    bool FadesChildren = false;

    void Draw(const Rect& area, Color shade, DrawList& list) const override;
};

class CanvasText : public CanvasGraphic {
public:
    std::string Text;
    Ref<const class Font> Font;
    /// In units. A text that does not fit its rectangle when wrapped is drawn smaller.
    float FontSize = 32;
    TextAlign Align = TextAlign::Center;
    TextAnchor Anchor = TextAnchor::Middle;
    Color Shadow = Color::Black(0);

    void Draw(const Rect& area, Color shade, DrawList& list) const override;
};

/// Takes one finger at a time within its object's rectangle, and shades the object and its descendants.
class CanvasButton : public Component {
public:
    bool Interactable = true;
    Color PressedShade{0.78f, 0.74f, 0.7f};
    Color DisabledShade{0.6f, 0.6f, 0.62f, 0.75f};

    /// Runs before the updates of the frame in which the touch began.
    std::function<void()> OnPress;
    /// Follows every press: on lift, on hiding, on focus loss or at the scene's end.
    std::function<void()> OnRelease;
    /// Follows the release when the finger lifted inside the button.
    std::function<void()> OnClick;

    bool IsHeld() const;
    /// Running, interactable, and a touch at its centre would reach it.
    bool CanBePressed() const;

    void OnDisable() override;
};

/// Shows a value by the width of its `Fill`, which it stretches from the left of the fill's parent.
class CanvasSlider : public Component {
public:
    CanvasRect* Fill = nullptr;
    /// By its height instead, from the bottom.
    bool Upright = false;

    float Value() const { return value_; }
    float MaxValue() const { return maxValue_; }
    /// Clamped to the range from 0 to the maximum.
    void SetValue(float value);
    void SetMaxValue(float maxValue);

private:
    float value_ = 0;
    float maxValue_ = 1;
};

enum class Control { Stick, AttackX, AttackO, Roll, Use, Pause };

/// Says that its canvas object is one of the game's controls, so that a host can put a key's finger on it.
class ControlAnchor : public Component {
public:
    Control Which = Control::Stick;

    /// The pixels of the control; none while the scene has no such control, hides it or covers its button.
    /// The stick gives its full force 7.5 % of the screen's width from its centre.
    static std::optional<Rect> Locate(Control control);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lanternfall
