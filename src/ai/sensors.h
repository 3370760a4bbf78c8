#pragma once

#include "platform/scene/behaviour.h"

namespace lanternfall {

class Agent;

/// An enemy's view of the player: distance, ranges, who faces whom, and the first sighting. It sees nothing
/// while its owner is off screen.
class SensorEyes : public Behaviour {
public:
    float EyeRange = 6;
    /// Degrees to either side of the nose.
    float FieldOfView = 120;

    float sqrEyeRange() const { return EyeRange * EyeRange; }

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;

private:
    void Watch(Agent& enemy);

    Agent* Owner = nullptr;
    Handle<Agent> MyEnemy;
};

/// Alerts the player when an enemy comes close, and keeps him so until the zone is empty.
class PlayerSensorEyes : public Behaviour {
public:
    float EyeRange = 6;
    float FieldOfView = 120;

    float sqrEyeRange() const { return EyeRange * EyeRange; }

    void OnCreate() override;
    void PhysicsUpdate() override;

private:
    bool SensesEnemies() const;

    Agent* Owner = nullptr;
};

/// Settings for choosing where to fight from. No goal reads them.
class SensorBestCombatPositions : public Behaviour {
public:
    float MinRange = 3;
    float MaxRange = 7;
    float MaxAngle = 0;
    Vector3 LastEnemyPos;

    static bool IsGroundThere(Vector3 position);
};

}  // namespace lanternfall
