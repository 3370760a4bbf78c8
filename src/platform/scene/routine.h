#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace lanternfall {

/// What a suspended routine waits for.
struct RoutineWait {
    bool EndOfFrame = false;
    float Seconds = 0;
};

/// Work that spans frames, written as a coroutine and run by `Behaviour::StartRoutine`.
///
/// A routine may `co_await` another, which then runs as a part of it. It outlives the call that made it:
/// take parameters by value or as references to things of the scene, and never make one from a lambda that
/// captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait Wait;
        Routine* Awaited = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait; false once the routine has ended.
    bool Resume();
    const RoutineWait& Wait() const;

    bool await_ready() { return !Resume(); }
    void await_suspend(Frame caller) { caller.promise().Awaited = this; }
    void await_resume() {}

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Waits for scaled time. Zero or less resumes in the next frame.
class WaitForSeconds : public std::suspend_always {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Frame frame) const { frame.promise().Wait = {.Seconds = seconds_}; }

private:
    float seconds_;
};

/// Waits until this frame is drawn; from there, until the next one is.
struct WaitForEndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame frame) const { frame.promise().Wait = {.EndOfFrame = true}; }
};

}  // namespace lanternfall
