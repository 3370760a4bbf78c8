/*
 * Turns touches into pooled records of a finger's path and passes each change to the receivers.
 * Update chooses a handler by the phase of the first touch: a new finger opens an event, a moving
 * one extends it, and a lifted one extends it a last time before the event is pooled again.
 */
#include "combatants/input_component.h"

#include <algorithm>
#include <memory>

#include "core/queue.h"
#include "platform/clock.h"

namespace lanternfall {
namespace {

// Owns the events for good; the queue and TouchEvents only point to them, and the pointers survive
// the vector's growth.
std::vector<std::unique_ptr<TouchEvent>> allEvents;
Queue<TouchEvent*> UnusedEvents;

}  // namespace

TouchEvent& TouchEvent::Create(const Touch& touch) {
    TouchEvent* event = UnusedEvents.Dequeue();
    if (!event) event = allEvents.emplace_back(std::make_unique<TouchEvent>()).get();
    event->CurrentPhase = TouchPhase::Began;
    event->Id = touch.FingerId;
    event->StartTime = Time::SinceLevelLoad();
    event->Positions.push_back(touch.Position);
    return *event;
}

void TouchEvent::Return(TouchEvent& iEvent) {
    iEvent.Id = -1;
    iEvent.Positions.clear();
    iEvent.CurrentPhase = TouchPhase::Canceled;
    UnusedEvents.Enqueue(&iEvent);
}

void TouchEvent::Update(const Touch& touch) {
    CurrentPhase = touch.Phase;
    Positions.push_back(touch.Position);
}

float TouchEvent::GetTouchTime() const { return Time::SinceLevelLoad() - StartTime; }

void InputComponent::Update() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.Phase == TouchPhase::Began) return TouchBegin(touch);
    if (touch.IsOver()) return TouchEnd(touch);
    TouchUpdate(touch);
}

void InputComponent::OnDestroy() {
    for (; !TouchEvents.empty(); TouchEvents.pop_back()) TouchEvent::Return(*TouchEvents.back());
}

void InputComponent::SendToReceivers(const TouchEvent& touch) const {
    for (InputInterface* receiver : Receivers) receiver->ReceiveInput(touch);
}

void InputComponent::TouchBegin(const Touch& touch) {
    // A finger turned away here has no event, so its later updates and its end do nothing.
    if (TouchEvents.size() >= MaxTouches) return;
    SendToReceivers(*TouchEvents.emplace_back(&TouchEvent::Create(touch)));
}

TouchEvent* InputComponent::TouchUpdate(const Touch& touch) {
    for (TouchEvent* event : TouchEvents) {
        if (event->Id != touch.FingerId) continue;
        event->Update(touch);
        SendToReceivers(*event);
        return event;
    }
    return nullptr;
}

void InputComponent::TouchEnd(const Touch& touch) {
    // Receivers must see the final phase and position before Return empties the event.
    TouchEvent* event = TouchUpdate(touch);
    if (!event) return;
    std::erase(TouchEvents, event);
    TouchEvent::Return(*event);
}

}  // namespace lanternfall
