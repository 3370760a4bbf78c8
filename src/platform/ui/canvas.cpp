/*
 * Turns the units and fractions of canvas elements into pixel rectangles, and graphics into
 * entries of a draw list. Rectangles are worked out anew on each call by climbing the parents, so
 * a changed anchor or offset counts at once. Canvases, buttons and control anchors report to the
 * shared canvas system, which answers what is held and what a touch would reach.
 */
#include "platform/ui/canvas.h"

#include "platform/screen.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

CanvasSystem& Canvases() { return Systems::Current().Canvases; }

// Recurses through CanvasRect::Of up to an object that has a Canvas or no parent; that one is
// measured against the whole screen, whatever lies above it.
Rect ParentArea(const SceneObject& object) {
    return object.Parent() && !object.Get<Canvas>() ? CanvasRect::Of(*object.Parent()) : Screen::Area();
}

/// The middle of a rectangle, at those fractions of its width and height.
Rect Middle(const Rect& rect, float width, float height) {
    return {rect.x + rect.Width * (1 - width) / 2, rect.y + rect.Height * (1 - height) / 2, rect.Width * width,
            rect.Height * height};
}

}  // namespace

// On a screen 1440 pixels high a unit is 2 pixels; the width plays no part.
float Canvas::PixelsPerUnit() { return Screen::Area().Height / kUnitsHigh; }

void Canvas::OnEnable() { Canvases().Set(*this, true); }

void Canvas::OnDisable() { Canvases().Set(*this, false); }

Rect CanvasRect::Of(const SceneObject& object) {
    const auto* rect = object.Get<CanvasRect>();
    return rect ? rect->Within(ParentArea(object)) : ParentArea(object);
}

Rect CanvasRect::Within(const Rect& parent) const {
    const Vector2 offset = Offset * Canvas::PixelsPerUnit();
    const Vector2 size = Size * Canvas::PixelsPerUnit();
    // Across a parent 200 pixels wide at x 0, with a centred pivot, no offset and 1 pixel per
    // unit, anchors 0 and 1 with size -20 give x 10 and width 180, an inset of 10 on both sides.
    // Equal anchors of 0.5 with size 40 give x 80 and width 40.
    return {parent.x + parent.Width * AnchorMin.x + offset.x - size.x * Pivot.x,
            parent.y + parent.Height * AnchorMin.y + offset.y - size.y * Pivot.y,
            parent.Width * (AnchorMax.x - AnchorMin.x) + size.x,
            parent.Height * (AnchorMax.y - AnchorMin.y) + size.y};
}

void CanvasRect::SetScreenPosition(Vector2 pixel) {
    const Rect area = Within(ParentArea(Object()));
    const Vector2 pivot{area.x + area.Width * Pivot.x, area.y + area.Height * Pivot.y};
    // An offset shifts the pivot one for one whatever the anchors and size, so adding the
    // difference is enough: 30 pixels at 2 pixels per unit add 15.
    Offset += (pixel - pivot) / Canvas::PixelsPerUnit();
}

void CanvasImage::Draw(const Rect& area, Color shade, DrawList& list) const {
    // Also keeps the divisions by the area's sides below from dividing by zero.
    if (area.Width <= 0 || area.Height <= 0) return;
    ScreenDraw draw{.Area = area, .Tint = Tint.WithAlpha(Clamp01(Tint.a)) * shade, .Picture = Picture};
    // A border wins over `Fits`, which is then ignored.
    if (Picture && BorderTexels > 0)
        return list.AddSliced(draw, BorderTexels, BorderUnits * Canvas::PixelsPerUnit());
    if (Picture && Fits != Fit::Stretch) {
        // The picture's proportions over the area's. A 200 by 100 picture in a square area gives
        // 2, so across is 1 and down 0.5: Contain draws at full width and half height, while Cover
        // swaps the two and shows half the picture's width at its full height.
        const float wider =
            static_cast<float>(Picture->Width) / static_cast<float>(Picture->Height) * area.Height / area.Width;
        const float across = std::min(wider, 1.0f);
        const float down = std::min(1 / wider, 1.0f);
        if (Fits == Fit::Contain) draw.Area = Middle(area, across, down);
        if (Fits == Fit::Cover) draw.Uv = Middle(draw.Uv, down, across);
    }
    list.Screen.push_back(std::move(draw));
}

// The shadow's alpha is multiplied by those of the tint and the shade, so that it fades along with
// the letters.
void CanvasText::Draw(const Rect& area, Color shade, DrawList& list) const {
    list.AddText({.Area = area,
                  .Tint = Tint * shade,
                  .Font = Font,
                  .FontSize = FontSize * Canvas::PixelsPerUnit(),
                  .Align = Align,
                  .Anchor = Anchor,
                  .Shadow = Shadow.WithAlpha(Shadow.a * Tint.a * shade.a)},
                 Text);
}

bool CanvasButton::IsHeld() const { return Canvases().IsHeld(*this); }

bool CanvasButton::CanBePressed() const {
    return Interactable && IsRunning() && Canvases().ButtonAt(CanvasRect::Of(Object()).Center()) == this;
}

// A hidden button must not stay held: this ends the hold and runs OnRelease, with no click.
void CanvasButton::OnDisable() { Canvases().Release(*this); }

void CanvasSlider::SetValue(float value) {
    // The comparison is false for NaN too, which therefore becomes 0.
    value_ = value > 0 ? std::min(value, maxValue_) : 0;
    if (!Fill) return;
    const auto axis = Upright ? &Vector2::y : &Vector2::x;
    Fill->AnchorMin.*axis = 0;
    Fill->AnchorMax.*axis = Clamp01(value_ / maxValue_);
}

void CanvasSlider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    // Clamps again and redraws the fill: a value of 80 becomes 50 when the maximum drops to 50,
    // and stays 50 if it rises later.
    SetValue(value_);
}

std::optional<Rect> ControlAnchor::Locate(Control control) {
    for (const ControlAnchor* anchor : Canvases().Anchors.Items()) {
        if (anchor->Which != control) continue;
        const auto* button = anchor->Object().Get<CanvasButton>();
        // An anchor whose button cannot be pressed is passed over, so another one for the same
        // control may still answer.
        if (!button || button->CanBePressed()) return CanvasRect::Of(anchor->Object());
    }
    return {};
}

void ControlAnchor::OnEnable() { Canvases().Anchors.Set(*this, true); }

void ControlAnchor::OnDisable() { Canvases().Anchors.Set(*this, false); }

}  // namespace lanternfall
