#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/running_list.h"

namespace lanternfall {

/// Runs the behaviours' callbacks, routines and delayed calls.
class Scheduler {
public:
    void Track(Behaviour& behaviour);

    void BeginFrame() { ++frame_; }
    void RunStarts();
    void Run(Behaviour::Phase phase);
    /// The delayed calls, then the timed waits.
    void RunDue();
    void RunEndOfFrame();
    void Notify(const SceneObject& object, void (Behaviour::*callback)(Collider&), Collider& other);
    void Broadcast(void (Behaviour::*callback)(bool), bool value);

    void Start(Behaviour& host, Routine routine, std::string_view name);
    void Schedule(Behaviour& host, std::string_view name, std::function<void()> call, float delay,
                  float interval);
    /// An empty name stands for all.
    void StopRoutines(const Behaviour& host, std::string_view name) { Stop(routines_, host, name); }
    void CancelCalls(const Behaviour& host, std::string_view name) { Stop(calls_, host, name); }
    /// Frees what was stopped. Until now one of them may still have been running on to its next wait.
    void DropStopped();

private:
    /// A routine or a delayed call.
    struct Task {
        Behaviour* Host;
        std::string_view Name;
        Routine Body;
        std::function<void()> Call;
        float Interval = 0;

        RoutineWait Wait;
        double WaitBegan = 0;
        double Due = 0;
        std::uint64_t WaitFrame = 0;
        bool Ready = false;
        bool Stopped = false;
    };
    using Tasks = std::vector<std::unique_ptr<Task>>;

    static void Stop(const Tasks& tasks, const Behaviour& host, std::string_view name);
    void BeginWait(Task& task, RoutineWait wait, double from) const;
    bool IsDue(const Task& task) const;
    void RunReady(const Tasks& tasks);
    void Resume(Task& task, double from) const;

    RunningList<Behaviour> unstarted_;
    RunningList<Behaviour> phases_[Behaviour::kPhaseCount];
    Tasks routines_;
    Tasks calls_;
    std::uint64_t frame_ = 0;
};

}  // namespace lanternfall
