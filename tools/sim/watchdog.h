#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/handle.h"

namespace lanternfall {

class Agent;
class GOAPAction;
class Mission;

/// Looks at every fighter after every frame: checks what must always hold, counts the fallen, and folds what
/// it saw into a hash.
class Watchdog {
public:
    void Inspect();
    /// Records a violation. The same one again is not counted twice.
    void Report(const std::string& violation);
    void Fold(const void* bytes, std::size_t count);

    const std::vector<std::string>& Violations() const { return violations_; }
    int Kills() const { return kills_; }
    int Deaths() const { return deaths_; }
    std::uint64_t Hash() const { return hash_; }

private:
    struct Watched {
        Handle<Agent> Fighter;
        bool WasAlive = false;
        const GOAPAction* Step = nullptr;
        float IdleTimer = 0;
        float SecondsInStep = 0;
    };

    void FindFighters();
    void Count(Watched& watched, bool playerWasAlive);
    void CheckBody(const Agent& fighter);
    void CheckPlan(Watched& watched);
    void CheckFight();
    void Report(const Agent& fighter, const std::string& fault);

    Handle<Mission> mission_;
    std::vector<Watched> fighters_;
    bool playerWasAlive_ = false;
    float lastHealth_ = 0;
    float secondsOfLull_ = 0;
    std::set<std::string> reported_;
    std::vector<std::string> violations_;
    int kills_ = 0;
    int deaths_ = 0;
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace lanternfall
