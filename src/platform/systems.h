/*
 * Gathers the engine's subsystems into one object, which platform code reaches through Current().
 * Members are constructed from top to bottom and destroyed from bottom to top, so the scene is
 * built last and goes first, while the canvases, physics and audio it may use still exist. Keep
 * that in mind before moving a member.
 */
#pragma once

#include <map>

#include "platform/animation/animation.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/graphics/graphics_system.h"
#include "platform/input/input_queue.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/resource_library.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/services/local_services.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/immediate_gui_state.h"

namespace lanternfall {

/// The state of the running engine. Only `platform/` includes this; the game uses the small facades.
struct Systems {
    explicit Systems(EngineOptions options);
    ~Systems();

    // Needs a live instance: the pointer starts null and is not checked here.
    static Systems& Current() { return *current_; }

    EngineOptions Options;
    std::map<std::string, std::string, std::less<>> Settings;
    bool WantsToQuit = false;

    RandomSource Random;
    // Its constructor reads the saved values, and can sleep between reads of a copy that does not
    // parse.
    PreferenceStore Preferences;
    ResourceLibrary Resources;
    LocalServices StandIns;
    struct Services Services;

    InputQueue Input;
    /// This frame's touches, less those that a placard took.
    std::vector<Touch> Touches;

    class Scheduler Scheduler;
    PhysicsWorld Physics;
    RunningList<Animation> Animations;
    RunningList<Tween> Tweens;
    GraphicsSystem Graphics;
    CanvasSystem Canvases;
    ImmediateGuiState Gui;
    AudioSystem Audio;
    DrawList Drawn;
    class Scene Scene;

private:
    static inline Systems* current_ = nullptr;
};

}  // namespace lanternfall
