#pragma once

#include "content/levels/level_plan.h"
#include "content/scenery/scenery.h"

namespace lanternfall {

class Animation;
class GameZone;
class Mission;

/// What the builders of a level's fights, fixtures and volumes share while its scene is being built.
struct LevelParts {
    const LevelPlan& Plan;
    class Scenery& Scenery;
    class Mission* Mission = nullptr;
    SceneObject* Overlay = nullptr;
    /// Plays the cut scenes.
    Animation* CameraRig = nullptr;
    /// None in the dojo.
    std::vector<GameZone*> Zones;

    /// One of the props that every place has.
    const Prop& Kit(const std::string& name) const {
        return Plan.Land.Setting->Props.Require(name, Plan.Source["place"]);
    }
    /// Holds what is seen of a zone and stays when the zone is switched off. It is hidden while far away.
    SceneObject& LooksOf(int zone) const;
    /// A row of the kit's `span` across the doorway. The kit's post for it is added to the scenery at both
    /// ends.
    MeshBuilder SpanDoorway(const Doorway& doorway, const std::string& span) const;
};

/// The zones with their spawners and padlocks, or the dojo; the exit; and the pools for their enemies.
void BuildZones(LevelParts& level);
/// Everything that moves or can be broken, used or ridden, and the colliders of solid props.
void BuildFixtures(const LevelParts& level);

}  // namespace lanternfall
