/*
 * Passes a behaviour's routines and delayed calls to the current scheduler, and ends them with the
 * object. An empty name stands for all of the behaviour's tasks.
 */
#include "platform/scene/behaviour.h"

#include "platform/systems.h"

namespace lanternfall {
namespace {

Scheduler& CurrentScheduler() { return Systems::Current().Scheduler; }

}  // namespace

void Behaviour::StartRoutine(Routine routine, std::string_view name) {
    CurrentScheduler().Start(*this, std::move(routine), name);
}

void Behaviour::StopRoutines(std::string_view name) { CurrentScheduler().StopRoutines(*this, name); }

void Behaviour::StopAllRoutines() {
    // The flag, set when the scheduler accepts a routine, spares the others a search through its
    // tasks.
    if (std::exchange(hasStartedRoutines_, false)) StopRoutines({});
}

void Behaviour::Schedule(std::string_view name, std::function<void()> call, float delay, float interval) {
    CurrentScheduler().Schedule(*this, name, std::move(call), delay, interval);
}

void Behaviour::CancelCalls(std::string_view name) { CurrentScheduler().CancelCalls(*this, name); }

void Behaviour::OnRunningChanged() { CurrentScheduler().Track(*this); }

// Only routines end here; delayed calls go on until `OnLifeEnded`.
void Behaviour::OnObjectDeactivated() { StopAllRoutines(); }

void Behaviour::OnLifeEnded() {
    StopAllRoutines();
    CancelCalls({});
}

}  // namespace lanternfall
