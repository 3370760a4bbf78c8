#pragma once

#include "host/graphics/renderer.h"
#include "host/key_fingers.h"
#include "host/sound/sound_output.h"
#include "platform/engine.h"

namespace lanternfall {

/// What every host does with its window's events: runs the engine, draws its frames and plays its sounds.
/// The window's OpenGL ES 3 context must be current for as long as this exists.
class Runner {
public:
    /// Fills in the screen, the seed and the vendor of `options`. Without `sound`, it warns and plays silently.
    Runner(EngineOptions options, PixelSize window, std::unique_ptr<SoundOutput> sound);

    Engine& GetEngine() { return engine_; }
    KeyFingers& Keys() { return keys_; }
    const Letterbox& Box() const { return box_; }

    /// Places are fractions of the window, from its upper left.
    void Press(InputQueue::Pointer pointer, Vector2 place);
    void Move(InputQueue::Pointer pointer, Vector2 place);
    void Lift(InputQueue::Pointer pointer, Vector2 place);

    void SetFocused(bool focused);
    /// A hidden game stands still and silent, with all fingers lifted.
    void SetHidden(bool hidden);
    /// While the context has lost its objects, the game stands still as if hidden.
    void LoseGraphics();
    /// Once the context is usable again, with nothing in it: the next frame makes anew all that it draws with,
    /// and the game goes on from where it stood.
    void RestoreGraphics();
    bool IsHidden() const { return still_; }

    /// Plays and draws the time since the last frame. `now` is in seconds, from any start.
    void Frame(double now, PixelSize window);

private:
    void StandStill(bool still);

    Letterbox box_;
    Engine engine_;
    KeyFingers keys_{engine_.GetInput()};
    Renderer renderer_;
    std::unique_ptr<SoundOutput> sound_;
    std::optional<double> lastFrame_;
    bool hidden_ = false;
    bool graphicsLost_ = false;
    bool still_ = false;
};

}  // namespace lanternfall
