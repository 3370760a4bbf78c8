/*
 * Connects a host's events to the engine: pointers are mapped through the letterbox, and a frame
 * steers by the keys, advances the engine, plays its sound and draws, in that order. Hiding and
 * loss of graphics are tracked apart but meet in one still state, which pauses engine and sound
 * together and skips frames.
 */
#include "host/runner.h"

#include <chrono>
#include <utility>

#include "platform/log.h"

namespace lanternfall {
namespace {

constexpr float kFirstFrameSeconds = 1.0f / 60;

EngineOptions Completed(EngineOptions options, PixelSize screen) {
    options.ScreenWidth = screen.Width;
    options.ScreenHeight = screen.Height;
    options.Seed = std::chrono::system_clock::now().time_since_epoch().count();
    options.GraphicsVendor = Renderer::Vendor();
    return options;
}

}  // namespace

Runner::Runner(EngineOptions options, PixelSize window, std::unique_ptr<SoundOutput> sound)
    : box_(ScreenFor(window), window),
      engine_(Completed(std::move(options), box_.Screen)),
      sound_(std::move(sound)) {
    if (!sound_) Log::Warning("no sound device: the game will be silent");
}

void Runner::Press(InputQueue::Pointer pointer, Vector2 place) {
    if (!still_) engine_.GetInput().Press(pointer, box_.ToScreen(place));
}

void Runner::Move(InputQueue::Pointer pointer, Vector2 place) {
    engine_.GetInput().Move(pointer, box_.ToScreen(place));
}

void Runner::Lift(InputQueue::Pointer pointer, Vector2 place) {
    // The last place is passed on first, so that the finger lifts where it was last seen.
    Move(pointer, place);
    engine_.GetInput().Lift(pointer);
}

void Runner::SetFocused(bool focused) {
    if (!focused) keys_.ReleaseAll();
    engine_.SetFocused(focused);
}

void Runner::SetHidden(bool hidden) {
    hidden_ = hidden;
    StandStill(hidden_ || graphicsLost_);
}

void Runner::LoseGraphics() {
    graphicsLost_ = true;
    StandStill(true);
}

void Runner::RestoreGraphics() {
    renderer_.ForgetDevice();
    graphicsLost_ = false;
    // A game that was hidden while its graphics were lost stays still until it is shown as well.
    StandStill(hidden_);
}

void Runner::StandStill(bool still) {
    if (std::exchange(still_, still) == still) return;
    keys_.ReleaseAll();
    engine_.GetInput().CancelAll();
    engine_.SetPaused(still);
    if (sound_) sound_->SetPaused(still);
    // Time spent standing still must not count: after 30 s away, the next frame lasts 1/60 s, not
    // 30 s.
    lastFrame_.reset();
}

void Runner::Frame(double now, PixelSize window) {
    if (still_) return;
    box_ = Letterbox(box_.Screen, window);
    keys_.Steer();
    engine_.Frame(lastFrame_ ? static_cast<float>(now - *lastFrame_) : kFirstFrameSeconds);
    lastFrame_ = now;
    if (sound_) sound_->Play(engine_.GetSoundFrame());
    renderer_.Draw(engine_.GetDrawList(), box_);
}

}  // namespace lanternfall
