#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/preference_storage.h"

namespace lanternfall {

class InputQueue;
struct DrawList;
struct SoundFrame;
struct Systems;

struct EngineOptions {
    int ScreenWidth = 1280;
    int ScreenHeight = 720;
    std::uint64_t Seed = 1;
    /// Null keeps the preferences in memory only.
    std::unique_ptr<PreferenceStorage> Storage;
    std::string GraphicsVendor;
    bool HasKeyboard = false;
    /// Gets only http and https links.
    std::function<void(const std::string& url)> OpenLink;
    /// Runs between scenes, once the departing one is destroyed and before the next is built. An allocator that
    /// keeps the pages that were freed gives them back here; else what one scene, or the check of the assets
    /// before the first, left among them adds to the peak of the next.
    std::function<void()> ReturnFreedMemory;
};

/// The engine layer as a host sees it: touches and a time step in, a draw list and sound commands out.
/// One exists at a time, and everything else in `platform/` works on it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Loads a scene now, between frames; false for an unknown name. What a scene's builder throws passes
    /// through this and through `Frame`; the engine can then only be destroyed.
    bool LoadScene(std::string_view name);
    /// Runs one frame of that many real seconds.
    void Frame(float seconds);

    InputQueue& GetInput();
    /// Losing focus lifts every finger.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool WantsToQuit() const;

    /// Off: frames leave an empty draw list and cost less. Play is the same either way.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    /// Both are valid until the next frame.
    const DrawList& GetDrawList() const;
    const SoundFrame& GetSoundFrame() const;

private:
    void DeliverInput();
    void RunPhysicsSteps();
    void Animate();
    void Present();
    void EndFrame();
    void SwitchScene();

    std::unique_ptr<Systems> systems_;
    double unsteppedTime_ = 0;
    bool drawing_ = true;
};

}  // namespace lanternfall
