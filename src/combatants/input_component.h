#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// The path of one finger. Events are pooled: one is valid until its finger has lifted.
class TouchEvent {
public:
    static TouchEvent& Create(const Touch& touch);
    static void Return(TouchEvent& iEvent);

    /// -1 while pooled.
    int Id = -1;
    std::vector<Vector2> Positions;
    TouchPhase CurrentPhase = TouchPhase::Canceled;
    float StartTime = 0;

    void Update(const Touch& touch);
    Vector2 GetStartPos() const { return Positions.front(); }
    Vector2 GetEndPos() const { return Positions.back(); }
    Vector2 GetPos(int index) const { return Positions[index]; }
    int CountOfPositions() const { return static_cast<int>(Positions.size()); }
    float GetTouchTime() const;
};

class InputInterface {
public:
    virtual void ReceiveInput(const TouchEvent& iEvent) = 0;

protected:
    ~InputInterface() = default;
};

/// Records the oldest finger on the screen and tells its receivers of every change.
class InputComponent : public Behaviour {
public:
    static inline Handle<InputComponent> Instance;
    static constexpr int MaxTouches = 4;

    /// The open ones, in the order of their start.
    std::vector<TouchEvent*> TouchEvents;

    void OnCreate() override { Instance = this; }
    void Update() override;
    void OnDestroy() override;

    /// The receiver must live as long as the scene.
    void AddReceiver(InputInterface& inputReceiver) { Receivers.push_back(&inputReceiver); }
    void SendToReceivers(const TouchEvent& touch) const;

private:
    void TouchBegin(const Touch& touch);
    TouchEvent* TouchUpdate(const Touch& touch);
    void TouchEnd(const Touch& touch);

    std::vector<InputInterface*> Receivers;
};

}  // namespace lanternfall
