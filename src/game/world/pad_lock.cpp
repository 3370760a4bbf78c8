/*
 * Lock and Unlock move the gate between two states, and each does nothing if the gate is already
 * there. The state changes at once, while the opening runs on in Hide; Lock and Reset therefore
 * stop that routine and its pending call first.
 */
#include "game/world/pad_lock.h"

#include <algorithm>

#include "game/world/prop_animation.h"
#include "platform/audio/audio.h"

namespace lanternfall {
namespace {

constexpr std::string_view kCollisionOff = "CollisionOff";

}  // namespace

void PadLock::OnEnable() {
    // A parent switched on with all its children would also show an open gate.
    if (State == E_State::E_OFF) Vanish();
}

void PadLock::Reset() {
    State = E_State::E_OFF;
    StopOpening();
    Vanish();
}

void PadLock::Lock() {
    if (State == E_State::E_ON) return;
    // Must precede the activation below, or OnEnable would see an open gate and hide it again.
    State = E_State::E_ON;
    StopOpening();
    Object().SetActiveRecursively(true);
    if (Collision) Collision->SetActiveRecursively(true);
    const PropAnimation animation(&Object());
    animation.Play(AnimON);
    animation.Queue(AnimLoop);
    PlaySound(SoundOn);
}

void PadLock::Unlock() {
    if (State == E_State::E_OFF) return;
    State = E_State::E_OFF;
    // An inactive gate has no opening to show and goes straight to its end state.
    Object().IsActive() ? StartRoutine(Hide()) : Vanish();
}

Routine PadLock::Hide() {
    co_await WaitForSeconds(0.3f);
    const PropAnimation animation(&Object());
    animation.Stop();
    const float rising = animation.Play(AnimOFF);
    PlaySound(SoundOff);
    // With a clip of 1 s and a sound of 2.5 s, the way is free 1.3 s after Unlock and the gate
    // goes at 2.8 s. Without a clip the solid part stays until Vanish.
    if (AnimOFF) CallLater(kCollisionOff, &PadLock::CollisionOff, rising);
    if (const float rest = std::max(rising, SoundOff ? SoundOff->Length : 0); rest > 0)
        co_await WaitForSeconds(rest);
    Vanish();
}

// One fight's exit may be the next one's entry; an opening left running would take the shut gate away.
void PadLock::StopOpening() {
    StopAllRoutines();
    CancelCalls(kCollisionOff);
    PropAnimation(&Object()).Stop();
}

void PadLock::Vanish() {
    if (HideWhenUnlock) Object().SetActiveRecursively(false);
    // Needed even after hiding, as the solid part may lie outside this object, and a gate that
    // stays visible must still let the player through.
    CollisionOff();
}

void PadLock::CollisionOff() {
    if (Collision) Collision->SetActiveRecursively(false);
}

void PadLock::PlaySound(const Ref<AudioClip>& sound) const {
    if (const auto* audio = Object().Get<AudioSource>()) audio->PlayOneShot(sound);
}

}  // namespace lanternfall
