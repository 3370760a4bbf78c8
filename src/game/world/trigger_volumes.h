#pragma once

#include <vector>

#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;

/// A volume that can be taken out of the level.
class TriggerVolume : public Behaviour {
public:
    void Disable() { Object().SetActiveRecursively(false); }
};

/// Gives the camera a new offset from the player; `CameraOffsetBehaviour` reads it on contact.
class TriggerCamera : public TriggerVolume {
public:
    /// Null for the default offset.
    Transform* CameraOffset = nullptr;
    float Time = 0.4f;
    bool DisableAfterUse = false;
};

/// Holds the waypoints of a camera tour. The camera does not fly them.
class TriggerCameraShowSomething : public TriggerVolume {
public:
    struct Waypoint {
        class Transform* Transform = nullptr;
        float Time = 1;
        SceneObject* TrackObject = nullptr;
    };

    std::vector<Waypoint> WayPoints;
    bool DisableAfterUse = false;
};

/// Changes the music whenever the player enters.
class TriggerMusic : public TriggerVolume {
public:
    Ref<AudioClip> Music;
    float FadeOutTime = 0.4f;
    float FadeInTime = 0.4f;
    float Volume = 1;

    void OnTriggerEnter(Collider& other) override;
};

/// Shows the listed ones of the mission's managed objects and hides the rest.
class TriggerShowAssets : public Behaviour {
public:
    std::vector<SceneObject*> GameObjectsList;

    void OnTriggerEnter(Collider& other) override;
    bool IsInList(const SceneObject& object) const;
};

}  // namespace lanternfall
