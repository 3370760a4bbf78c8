#pragma once

namespace lanternfall {

class Agent;

/// Call it every frame. While the agent walks or runs, it plays a step whenever `stepTime` (seconds since
/// the level was loaded) has passed, and moves that on by a stride.
void PlayFootsteps(Agent& agent, float& stepTime);

}  // namespace lanternfall
