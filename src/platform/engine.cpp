/*
 * Runs the game frame by frame and owns the systems that take part in it. A frame sets the clock,
 * delivers input, runs starts, physics steps and updates, animates, then draws and publishes
 * sound. A requested scene change waits for the end of the frame, so code running earlier in it
 * keeps its objects.
 */
#include "platform/engine.h"

#include "platform/clock.h"
#include "platform/scene/scenes.h"
#include "platform/screen.h"
#include "platform/systems.h"

namespace lanternfall {

// Options must be declared before the members that read it, because members are built in the order
// of their declaration.
Systems::Systems(EngineOptions options)
    : Options(std::move(options)),
      Random(Options.Seed),
      Preferences(std::move(Options.Storage)),
      Services(StandIns.Make()) {
    current_ = this;
}

// The current pointer is cleared last, since components that are switched off during the teardown
// reach their lists through it.
Systems::~Systems() {
    Canvases.ReleaseAll();
    Scene.Clear(Scene::Kept::Destroy);
    Preferences.Flush();
    current_ = nullptr;
}

Engine::Engine(EngineOptions options) {
    Screen::width_ = options.ScreenWidth;
    Screen::height_ = options.ScreenHeight;
    // The clock is static and outlives an engine, so a new one must reset what the last one left.
    Time::now_ = Time::levelStart_ = 0;
    Time::delta_ = Time::unscaledDelta_ = 0;
    Time::scale_ = Time::frameScale_ = 1;
    systems_ = std::make_unique<Systems>(std::move(options));
}

Engine::~Engine() = default;

// An unknown name changes nothing. A known one is switched to before the call returns, not at the
// end of a frame.
bool Engine::LoadScene(std::string_view name) {
    if (Scenes::IndexOf(name) < 0) return false;
    Scenes::Load(name);
    SwitchScene();
    return true;
}

void Engine::Frame(float seconds) {
    // A frame of 0.5 s counts as 0.1 s, and a negative one as 0.
    Time::unscaledDelta_ = seconds > 0 ? std::min(seconds, Time::kMaxDelta) : 0;
    // Kept apart because the scale may be changed later in the frame, while this delta was made
    // with the present one.
    Time::frameScale_ = Time::scale_;
    Time::delta_ = Time::unscaledDelta_ * Time::scale_;
    Time::now_ += Time::delta_;
    ++Time::frames_;

    Scheduler& scheduler = systems_->Scheduler;
    scheduler.BeginFrame();
    DeliverInput();
    scheduler.RunStarts();
    RunPhysicsSteps();
    scheduler.Run(Behaviour::kUpdate);
    scheduler.RunDue();
    Animate();
    scheduler.Run(Behaviour::kAfterUpdate);
    Present();
    scheduler.RunEndOfFrame();
    EndFrame();
}

void Engine::DeliverInput() {
    Systems& systems = *systems_;
    systems.Input.BeginFrame();
    systems.Touches.clear();
    for (const Touch& touch : systems.Input.Touches()) {
        if (!systems.StandIns.Takes(touch)) systems.Touches.push_back(touch);
    }
    systems.Gui.Track(systems.Touches);
    systems.Canvases.Handle(systems.Touches);
    systems.StandIns.Deliver(Time::UnscaledDelta());
}

void Engine::RunPhysicsSteps() {
    // The frame's delta must be read before the next line replaces it. What is left over carries
    // on: 0.05 s gives two steps of 0.02 and leaves about 0.01 for the next frame.
    unsteppedTime_ += Time::Delta();
    const TimeStep step(Time::kPhysicsStep);
    for (; unsteppedTime_ >= Time::kPhysicsStep; unsteppedTime_ -= Time::kPhysicsStep) {
        systems_->Scheduler.Run(Behaviour::kPhysicsUpdate);
        systems_->Physics.Step();
    }
}

void Engine::Animate() {
    const float delta = Time::Delta();
    systems_->Animations.ForEach([delta](Animation& animation) { animation.Advance(delta); });
    systems_->Tweens.ForEach([delta](Tween& tween) { tween.Advance(delta); });
    systems_->Graphics.Emitters.ForEach([delta](ParticleEmitter& emitter) { emitter.Advance(delta); });
}

void Engine::Present() {
    Systems& systems = *systems_;
    systems.Drawn.Clear();
    // With drawing off the list is null, but the survey and the interface code still run.
    DrawList* list = drawing_ ? &systems.Drawn : nullptr;
    systems.Graphics.Survey(list);
    if (list) systems.Canvases.Draw(*list);
    systems.Gui.Target = list;
    systems.Scheduler.Run(Behaviour::kGui);
    systems.Gui.Target = nullptr;
    if (list) systems.StandIns.Draw(*list);
}

void Engine::EndFrame() {
    systems_->Scene.Sweep();
    if (systems_->Scene.IsDeparting()) SwitchScene();
    // Sound goes out after a scene switch, so stops sent by the sources it removed are published
    // in the same frame.
    systems_->Audio.EndFrame(Time::UnscaledDelta());
    systems_->Preferences.EndFrame(Time::UnscaledDelta());
}

void Engine::SwitchScene() {
    systems_->Canvases.ReleaseAll();
    systems_->Scene.Clear(Scene::Kept::Spare);
    if (systems_->Options.ReturnFreedMemory) systems_->Options.ReturnFreedMemory();
    // The survivors are listed before the new scene is built, so that its own objects are not told
    // of the load.
    const std::vector<SceneObject*> survivors = SceneObject::All();
    Time::levelStart_ = Time::now_;
    unsteppedTime_ = 0;
    systems_->Scene.BuildRequested();
    for (SceneObject* survivor : survivors) survivor->Send(&Behaviour::OnSceneLoaded);
}

InputQueue& Engine::GetInput() { return systems_->Input; }

void Engine::SetFocused(bool focused) {
    if (!focused) {
        // Touches and canvases are let go before the behaviours hear of the lost focus.
        systems_->Input.CancelAll();
        systems_->Canvases.ReleaseAll();
    }
    systems_->Scheduler.Broadcast(&Behaviour::OnApplicationFocus, focused);
}

void Engine::SetPaused(bool paused) { systems_->Scheduler.Broadcast(&Behaviour::OnApplicationPause, paused); }

bool Engine::WantsToQuit() const { return systems_->WantsToQuit; }

const DrawList& Engine::GetDrawList() const { return systems_->Drawn; }

const SoundFrame& Engine::GetSoundFrame() const { return systems_->Audio.Published(); }

}  // namespace lanternfall
