#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace lanternfall {

/// The level's exit: a trigger volume that its zone switches on after the last fight.
class LoadNextLevel : public Behaviour {
public:
    /// Where the score screen goes on to.
    std::string NextLevel;
    /// The story's last level leaves nothing to resume.
    bool LastMission = false;
    float Delay = 1;

    void OnTriggerEnter(Collider& other) override;

private:
    Routine Load();
};

/// Notes in the log that a scene between two levels has started.
class ClearAndLoadNextLevel : public Behaviour {
public:
    void Start() override;
};

class LevelCache {};

}  // namespace lanternfall
