#pragma once

#include "content/levels/level_plan.h"

namespace lanternfall {

class BoxCollider;

/// A box over the patch that reaches from a little under `floor` to well over a fighter's head. The object
/// takes the patch's yaw, so several boxes on one object must share it.
BoxCollider& AddUprightBox(SceneObject& object, Patch patch, float floor, bool trigger);
/// A new object at the patch's centre with such a box.
SceneObject& CreateUprightBox(std::string name, SceneObject* parent, Patch patch, float floor, bool trigger);

/// The ground under every floor and a wall along every border.
void BuildGroundAndWalls(const Ground& ground);

}  // namespace lanternfall
