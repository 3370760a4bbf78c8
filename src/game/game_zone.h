#pragma once

#include "game/game_zone_baze.h"

namespace lanternfall {

class BreakableObject;
class LoadNextLevel;
class SpawnZone;

/// A zone of a story level, with a trigger volume. Entering it saves the checkpoint; finishing its spawners
/// opens the next zone or the exit.
class GameZone : public GameZoneBaze {
public:
    enum class E_State { E_WAITING_FOR_START, E_IN_PROGRESS, E_ACCOMPLISHED, E_FINISHED };

    E_State State = E_State::E_WAITING_FOR_START;
    std::vector<SpawnZone*> SpawnZones;
    std::vector<InteractionGameObject*> InteractionObjects;
    std::vector<BreakableObject*> BreakableObjects;
    /// Only the last zone has one.
    class LoadNextLevel* LoadNextLevel = nullptr;

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Enable() override;
    void SetInProgress() override { State = E_State::E_IN_PROGRESS; }
    void Reset() override;
    InteractionGameObject* GetNearestInteractionObject(Vector3 center, float maxLen) const override;
    bool IsInteractionObjectInRange(Vector3 center, float maxLen) const override;
    void BreakBreakableObjects(Agent& attacker) override;
    void EnableAllActiveInteraction(bool enable);

private:
    void SwitchExit(bool on);
};

}  // namespace lanternfall
