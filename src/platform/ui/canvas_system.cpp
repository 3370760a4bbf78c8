/*
 * Keeps the running canvases in drawing order, walks their trees to draw them and to find the
 * button under a pixel, and records which finger holds which button. Both walks go parent first
 * and then through the children in order, so the button drawn on top is the one that gets the
 * touch. Touches enter through Handle, and holds end in Release, which is also called when a
 * button is disabled.
 */
#include "platform/ui/canvas_system.h"

#include "platform/systems.h"

namespace lanternfall {
namespace {

// Takes the parent's area from the walk, which spares climbing the parents again for each object
// as CanvasRect::Of does.
Rect AreaOf(const SceneObject& object, const Rect& parent) {
    const auto* rect = object.Get<CanvasRect>();
    return rect ? rect->Within(parent) : parent;
}

Color ShadeOf(const SceneObject& object) {
    const auto* button = object.Get<CanvasButton>();
    if (!button) return Color::White();
    return !button->Interactable ? button->DisabledShade
           : button->IsHeld()    ? button->PressedShade
                                 : Color::White();
}

void DrawTree(const SceneObject& object, const Rect& area, Color shade, DrawList& list) {
    shade = shade * ShadeOf(object);
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const CanvasGraphic*>(component.get());
        if (graphic && graphic->IsRunning() && graphic->Tint.a * shade.a > 0) graphic->Draw(area, shade, list);
    }
    // Comes after the object's own graphics, whose tint already holds this alpha: an image at 0.5
    // is drawn at 0.5 and its children are faded by 0.5. Applied earlier, it would draw the image
    // itself at 0.25.
    if (const auto* image = object.Get<CanvasImage>(); image && image->FadesChildren)
        shade.a *= Clamp01(image->Tint.a);
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->Object().IsActive()) DrawTree(child->Object(), AreaOf(child->Object(), area), shade, list);
    }
}

/// Walks in drawing order, so the last thing met is the topmost.
void FindButton(const SceneObject& object, const Rect& area, Vector2 pixel, CanvasButton*& topmost) {
    // Guards only the object itself; children may reach outside their parent and are searched
    // regardless.
    if (area.Contains(pixel)) {
        const auto* image = object.Get<CanvasImage>();
        // Drops what was found beneath, on earlier canvases too. The button check follows, so a
        // panel that is itself a button still takes the touch.
        if (image && image->IsRunning() && image->BlocksTouches) topmost = nullptr;
        // Interactable is not asked here, so a disabled button still covers those under it.
        if (auto* button = object.Get<CanvasButton>(); button && button->IsRunning()) topmost = button;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->Object().IsActive())
            FindButton(child->Object(), AreaOf(child->Object(), area), pixel, topmost);
    }
}

bool Answers(const CanvasButton& button) {
    return button.Interactable && Systems::Current().Scene.Hears(button);
}

}  // namespace

void CanvasSystem::Set(Canvas& canvas, bool running) {
    // Removing first keeps a canvas that is set twice from being listed twice.
    std::erase(canvases_, &canvas);
    if (running) canvases_.push_back(&canvas);
    // `Order` is read only here, so a change to it on a running canvas counts from the next call.
    // Serials settle ties.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return std::pair(a->Order, a->Serial()) < std::pair(b->Order, b->Serial());
    });
}

void CanvasSystem::Draw(DrawList& list) const {
    for (const Canvas* canvas : canvases_)
        DrawTree(canvas->Object(), CanvasRect::Of(canvas->Object()), {}, list);
}

CanvasButton* CanvasSystem::ButtonAt(Vector2 pixel) const {
    CanvasButton* topmost = nullptr;
    for (const Canvas* canvas : canvases_)
        FindButton(canvas->Object(), CanvasRect::Of(canvas->Object()), pixel, topmost);
    return topmost;
}

// Lifts come first: one finger may take over a button in the frame in which another leaves it.
void CanvasSystem::Handle(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        if (touch.IsOver()) Lift(touch);
    }
    for (const Touch& touch : touches) {
        if (touch.Phase == TouchPhase::Began) Press(touch);
    }
}

void CanvasSystem::Press(const Touch& touch) {
    CanvasButton* button = ButtonAt(touch.Position);
    // A second finger on a held button gets no hold, so its lift does nothing.
    if (!button || !Answers(*button) || IsHeld(*button)) return;
    // Recorded before the callback, so that OnPress sees the button as held and can hide it, which
    // releases it.
    holds_.push_back({button, touch.FingerId});
    if (button->OnPress) button->OnPress();
}

void CanvasSystem::Lift(const Touch& touch) {
    const auto hold =
        std::find_if(holds_.begin(), holds_.end(), [&](Hold h) { return h.FingerId == touch.FingerId; });
    if (hold == holds_.end()) return;
    // Taken before Release, which erases the hold and so invalidates the iterator.
    CanvasButton& button = *hold->Button;
    Release(button);
    // Looked up after OnRelease has run: if that hid or covered the button, there is no click.
    const bool clicked = touch.Phase == TouchPhase::Ended && ButtonAt(touch.Position) == &button;
    if (clicked && Answers(button) && button.OnClick) button.OnClick();
}

bool CanvasSystem::IsHeld(const CanvasButton& button) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](Hold hold) { return hold.Button == &button; });
}

void CanvasSystem::Release(CanvasButton& button) {
    // The hold goes before the callback, so an OnRelease that disables its button does not run a
    // second time.
    const bool wasHeld = std::erase_if(holds_, [&](Hold hold) { return hold.Button == &button; }) > 0;
    if (wasHeld && button.OnRelease) button.OnRelease();
}

// Looks at the list afresh each round, since a callback may end other holds as well.
void CanvasSystem::ReleaseAll() {
    while (!holds_.empty()) Release(*holds_.back().Button);
}

}  // namespace lanternfall
