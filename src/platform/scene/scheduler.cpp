/*
 * Runs the behaviours' per-frame callbacks, and their routines and delayed calls as tasks. `Track`
 * keeps the lists that `RunStarts` and `Run` walk. A task alternates between `BeginWait`, which
 * sets its due time, and `RunReady`, which runs it once `RunDue` or `RunEndOfFrame` has marked it
 * ready. Stopping only marks a task; `DropStopped` frees it later, so a task may stop itself while
 * it runs.
 */
#include "platform/scene/scheduler.h"

#include "platform/clock.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

/// Frame times are sums of floats: thirty sixtieths must count as half a second.
constexpr double kTimeTolerance = 1e-6;

bool Hears(const Component& component) { return Systems::Current().Scene.Hears(component); }

}  // namespace

void Scheduler::Track(Behaviour& behaviour) {
    if (!behaviour.started_) unstarted_.Set(behaviour, behaviour.IsRunning());
    for (int phase = 0; phase < Behaviour::kPhaseCount; ++phase) {
        if (behaviour.phases_[phase]) phases_[phase].Set(behaviour, behaviour.IsRunning());
    }
}

void Scheduler::RunStarts() {
    while (!unstarted_.Items().empty() && !Systems::Current().Scene.IsDeparting()) {
        Behaviour& behaviour = *unstarted_.Items().front();
        // Removed and marked first, so that a `Start` which switches its behaviour off and on does
        // not queue it again.
        unstarted_.Set(behaviour, false);
        behaviour.started_ = true;
        behaviour.Start();
    }
}

void Scheduler::Run(Behaviour::Phase phase) {
    phases_[phase].ForEach([&](Behaviour& behaviour) {
        // What a pool just switched on starts whole, so that no part of it meets another that has not.
        if (!unstarted_.Items().empty()) RunStarts();
        // The starts just run may have switched this behaviour off or requested another scene.
        if (!behaviour.started_ || !behaviour.IsRunning() || !Hears(behaviour)) return;
        switch (phase) {
            case Behaviour::kPhysicsUpdate: return behaviour.PhysicsUpdate();
            case Behaviour::kUpdate: return behaviour.Update();
            case Behaviour::kAfterUpdate: return behaviour.AfterUpdate();
            default: Systems::Current().Gui.ResetStyle(); return behaviour.OnGui();
        }
    });
}

void Scheduler::Notify(const SceneObject& object, void (Behaviour::*callback)(Collider&), Collider& other) {
    // Starts go first, so that a trigger callback does not reach a behaviour before its `Start`.
    RunStarts();
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.Components()[i].get());
        if (behaviour && behaviour->IsRunning() && Hears(*behaviour)) (behaviour->*callback)(other);
    }
}

void Scheduler::Broadcast(void (Behaviour::*callback)(bool), bool value) {
    for (const SceneObject* object : SceneObject::All()) {
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(object->Components()[i].get());
            if (behaviour && behaviour->started_ && behaviour->IsRunning() && Hears(*behaviour)) {
                (behaviour->*callback)(value);
            }
        }
    }
}

void Scheduler::Start(Behaviour& host, Routine routine, std::string_view name) {
    // A refused routine is destroyed without running any of its body, since it is created
    // suspended.
    if (!host.Object().IsActive() || SceneObject::IsDestroyed(host) || !Hears(host)) return;
    host.hasStartedRoutines_ = true;
    routines_.push_back(std::make_unique<Task>(Task{.Host = &host, .Name = name, .Body = std::move(routine)}));
    // The task is allocated on its own, so the reference holds even if the routine starts others
    // and the list grows.
    Resume(*routines_.back(), Time::now_);
}

void Scheduler::Schedule(Behaviour& host, std::string_view name, std::function<void()> call, float delay,
                         float interval) {
    if (SceneObject::IsDestroyed(host)) return;
    calls_.push_back(std::make_unique<Task>(
        Task{.Host = &host, .Name = name, .Call = std::move(call), .Interval = interval}));
    BeginWait(*calls_.back(), {.Seconds = delay}, Time::now_);
}

void Scheduler::Stop(const Tasks& tasks, const Behaviour& host, std::string_view name) {
    for (const auto& task : tasks) {
        if (task->Host == &host && (name.empty() || task->Name == name)) task->Stopped = true;
    }
}

void Scheduler::DropStopped() {
    const auto stopped = [](const auto& task) { return task->Stopped; };
    std::erase_if(routines_, stopped);
    std::erase_if(calls_, stopped);
}

void Scheduler::BeginWait(Task& task, RoutineWait wait, double from) const {
    task.Wait = wait;
    task.WaitBegan = Time::now_;
    task.WaitFrame = frame_;
    // A due time already past is raised to now. With 0.5 seconds counted from 1.0 at time 5.0, the
    // task is due at 5.0, not 1.5, so a long stall is not made up run by run.
    task.Due = std::max(from + wait.Seconds, Time::now_);
}

bool Scheduler::IsDue(const Task& task) const {
    // What began to wait in this frame runs in a later one at the earliest.
    if (task.Wait.EndOfFrame || task.WaitFrame == frame_) return false;
    if (!(task.Wait.Seconds > 0)) return true;
    // Time must have moved too: while it stands still, a wait whose due time was raised to now
    // does not end.
    return Time::now_ > task.WaitBegan && Time::now_ + kTimeTolerance >= task.Due;
}

void Scheduler::RunDue() {
    for (const Tasks* tasks : {&calls_, &routines_}) {
        for (const auto& task : *tasks) task->Ready = IsDue(*task);
        RunReady(*tasks);
    }
}

void Scheduler::RunEndOfFrame() {
    for (const auto& task : routines_) task->Ready = task->Wait.EndOfFrame;
    RunReady(routines_);
}

void Scheduler::RunReady(const Tasks& tasks) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (!task.Ready || task.Stopped || !Hears(*task.Host)) continue;
        // The next wait counts from when this one was due. Otherwise a fade of a hundred short waits would be
        // rounded up to whole frames a hundred times, and last half as long again at 60 frames a second.
        const double from = task.Wait.Seconds > 0 ? task.Due : Time::now_;
        if (task.Call) {
            // Settled before the call, because `CancelCalls` from inside it sets `Stopped`, which
            // must not be overwritten.
            task.Stopped = !(task.Interval > 0);
            // With an interval of 0.5, a call due at 0.5 but run at 0.51 is next due at 1.0.
            BeginWait(task, {.Seconds = task.Interval}, from);
            task.Call();
        } else {
            Resume(task, from);
        }
    }
}

void Scheduler::Resume(Task& task, double from) const {
    if (task.Body.Resume()) {
        BeginWait(task, task.Body.Wait(), from);
    } else {
        task.Stopped = true;
    }
}

}  // namespace lanternfall
