#pragma once

#include "game/game_zone_baze.h"
#include "game/spawner.h"
#include "platform/resources.h"

namespace lanternfall {

class AudioClip;
class GameZone;

/// One round of the arena. Its routines run on the mission's current zone.
class DojoRound : public Spawner {
public:
    using E_RoundState = E_State;

    DojoRound() : Spawner({}) {}

    /// Empty for one enemy on each point.
    std::vector<RoundInfo> SpawnRounds;

    E_RoundState RoundState() const { return State; }
    void Activate();
    void Update() { CountSurvivors(); }
};

/// The survival arena: plays its rounds from `Game::CurrentSurvivalRound` on and saves after each.
class GameZoneDojo : public GameZoneBaze {
public:
    enum class E_State { E_WAITING_FOR_ROUND_START, E_ROUND_IN_PROGRESS, E_ROUND_DONE, E_FINISHED };

    E_State State = E_State::E_WAITING_FOR_ROUND_START;
    std::vector<DojoRound> Rounds;
    /// Played on the first audio source of the mission's object.
    Ref<AudioClip> AudioDojoStart;
    Ref<AudioClip> AudioDojoEnd;

    void Start() override;
    void PhysicsUpdate() override;

    void SetInProgress() override { State = E_State::E_ROUND_IN_PROGRESS; }
    /// Leaves the routines running: the mission resets the zone in the middle of the first round's opening.
    void Reset() override { ReturnEverybody(); }
    void EndOfDojo();

private:
    DojoRound& CurrentRound();
    Routine StartNewRound();
    Routine RoundFinished();
};

/// A spawner without gates or music, child of a game zone's object. Nothing sets it off by itself.
class SpawnDojo : public Behaviour, public Spawner {
public:
    struct Round {
        using RoundInfo = Spawner::RoundInfo;
        std::vector<RoundInfo> SpawnRounds;
    };

    SpawnDojo() : Spawner({.SpawnAnimations = true}) {}

    std::vector<Round> Rounds;

    void OnCreate() override;
    void PhysicsUpdate() override { CountSurvivors(); }

    void Enable() {}
    void Spawn(const Round& round);

private:
    GameZone* MyGameZone = nullptr;
};

}  // namespace lanternfall
