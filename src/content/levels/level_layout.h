#pragma once

namespace lanternfall {

struct LevelPlan;

/// Works out what follows from a level that has been read: obstacles, the volumes, points and gates of its
/// fights, its zones and its route. Refuses a level that could be cheated or could strand the player.
void LayOutLevel(LevelPlan& plan);

}  // namespace lanternfall
