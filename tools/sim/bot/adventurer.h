#pragma once

#include <map>

#include "sim/bot/duelist.h"

namespace lanternfall {

class GameZone;
class Mission;

/// The bot inside one level: it fights whoever is there, breaks what pays, works the levers and walks on.
class Adventurer {
public:
    Adventurer(Mission& mission, ComponentPlayer& player, std::uint64_t seed);

    void Play(Hands& hands);

private:
    Vector3 Position() const;
    void Explore(Hands& hands, const GameZone& zone);
    bool Loot(Hands& hands, const GameZone& zone);
    bool WorkMechanisms(Hands& hands, const GameZone& zone);
    std::optional<Vector3> NextGoal(const GameZone& zone) const;
    /// Walks to a thing on the side; one that cannot be reached is left alone for a while.
    Walker::Progress RunErrand(Hands& hands, const void* thing, Vector3 place, float reach);

    Mission& mission_;
    ComponentPlayer& player_;
    Walker road_;
    Walker detour_;
    Duelist duelist_;
    std::vector<Agent*> enemies_;
    std::map<const void*, float> shunnedUntil_;
    std::map<const void*, float> secondsSpent_;
};

}  // namespace lanternfall
