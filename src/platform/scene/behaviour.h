#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace lanternfall {

class Collider;

/// A component with game logic. Overrides of the callbacks must be public, and the four per-frame names must
/// not be overloaded: the engine looks at which ones a class overrides, and calls only those.
class Behaviour : public Component {
public:
    enum Phase { kPhysicsUpdate, kUpdate, kAfterUpdate, kGui, kPhaseCount };

    /// Runs once, before the first per-frame callback that finds the behaviour running.
    virtual void Start() {}
    virtual void PhysicsUpdate() {}
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void OnGui() {}

    /// Heard on both objects: the volume's gets the body, the body's gets the volume.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Heard by the behaviours that were kept across a load.
    virtual void OnSceneLoaded() {}

    /// Runs the routine to its first wait. It ends with the object's deactivation, and an inactive object
    /// starts none. The name, a literal, is only the key to stop it by.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Delayed calls count scaled time, survive deactivation and end with the object. The name, a literal,
    /// is the key to cancel by.
    template <class T>
    void CallLater(std::string_view name, void (T::*method)(), float delay) {
        Schedule(name, Bind(method), delay, 0);
    }
    template <class T>
    void CallRepeatedly(std::string_view name, void (T::*method)(), float delay, float interval) {
        Schedule(name, Bind(method), delay, interval);
    }
    void CancelCalls(std::string_view name);

    /// For `SceneObject::Add`.
    template <class T>
    void Subscribe() {
        using Unchanged = void (Behaviour::*)();
        phases_[kPhysicsUpdate] = !std::is_same_v<decltype(&T::PhysicsUpdate), Unchanged>;
        phases_[kUpdate] = !std::is_same_v<decltype(&T::Update), Unchanged>;
        phases_[kAfterUpdate] = !std::is_same_v<decltype(&T::AfterUpdate), Unchanged>;
        phases_[kGui] = !std::is_same_v<decltype(&T::OnGui), Unchanged>;
    }

private:
    friend class Scheduler;

    template <class T>
    std::function<void()> Bind(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    void Schedule(std::string_view name, std::function<void()> call, float delay, float interval);
    void OnRunningChanged() final;
    void OnObjectDeactivated() final;
    void OnLifeEnded() final;

    bool phases_[kPhaseCount] = {};
    bool started_ = false;
    bool hasStartedRoutines_ = false;
};

}  // namespace lanternfall
