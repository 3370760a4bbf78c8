#pragma once

namespace lanternfall {

struct LevelPlan;

/// Fills in what the plan's file says outright: its areas, their approaches, their fights and their props.
void ReadLevel(LevelPlan& plan);

}  // namespace lanternfall
