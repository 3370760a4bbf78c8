#include "host/web/events.h"

#include <emscripten/html5.h>

#include "host/runner.h"
#include "host/web/browser.h"

// A handler that returns true keeps the browser from scrolling, zooming or making a click out of a touch.
namespace lanternfall {
namespace {

Runner& RunnerOf(void* data) { return *static_cast<Runner*>(data); }

/// From the canvas's CSS pixels.
Vector2 Fraction(long x, long y) {
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    return {static_cast<float>((x + 0.5) / std::max(width, 1.0)),
            static_cast<float>((y + 0.5) / std::max(height, 1.0))};
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    Runner& runner = RunnerOf(data);
    for (const EmscriptenTouchPoint& touch : std::span(event->touches, event->numTouches)) {
        if (!touch.isChanged) continue;
        const Vector2 place = Fraction(touch.targetX, touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) runner.Press(touch.identifier, place);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) runner.Move(touch.identifier, place);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) runner.Lift(touch.identifier, place);
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) runner.GetEngine().GetInput().Cancel(touch.identifier);
    }
    return type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
}

// Heard on the whole window, so that a drag may end outside of it. Wherever there is a mouse, there is no notch
// and the canvas starts in the window's corner.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    const Vector2 place = Fraction(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) RunnerOf(data).Move(KeyFingers::kMouse, place);
    if (event->button != 0) return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) RunnerOf(data).Press(KeyFingers::kMouse, place);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) RunnerOf(data).Lift(KeyFingers::kMouse, place);
    return false;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    const bool isShortcut = event->ctrlKey || event->metaKey || event->altKey;
    if (RunnerOf(data).IsHidden() || (down && isShortcut)) return false;
    std::string_view name = event->code;
    for (const std::string_view prefix : {"Key", "Arrow"}) {
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    }
    return RunnerOf(data).Keys().SetKey(name, down);
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* data) {
    RunnerOf(data).SetFocused(type == EMSCRIPTEN_EVENT_FOCUS);
    return false;
}

// A hidden tab gets no frame in which to notice that it is hidden.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent*, void* data) {
    LookAtPage(RunnerOf(data));
    return false;
}

// The page has kept the context restorable; it comes back empty.
EM_BOOL OnGraphicsRestored(int, const void*, void* data) {
    RunnerOf(data).RestoreGraphics();
    return false;
}

}  // namespace

void ListenToPage(Runner& runner) {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_touchstart_callback(kCanvas, &runner, false, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, &runner, false, OnTouch);
    emscripten_set_touchend_callback(kCanvas, &runner, false, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, &runner, false, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, &runner, false, OnMouse);
    emscripten_set_mousemove_callback(window, &runner, false, OnMouse);
    emscripten_set_mouseup_callback(window, &runner, false, OnMouse);
    emscripten_set_keydown_callback(window, &runner, false, OnKey);
    emscripten_set_keyup_callback(window, &runner, false, OnKey);
    emscripten_set_focus_callback(window, &runner, false, OnFocus);
    emscripten_set_blur_callback(window, &runner, false, OnFocus);
    emscripten_set_visibilitychange_callback(&runner, false, OnVisibility);
    emscripten_set_webglcontextrestored_callback(kCanvas, &runner, false, OnGraphicsRestored);
}

bool GraphicsAreLost() { return emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context()); }

void LookAtPage(Runner& runner) {
    if (GraphicsAreLost()) runner.LoseGraphics();
    runner.SetHidden(PageIsHidden());
}

}  // namespace lanternfall
