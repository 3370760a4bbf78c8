#pragma once

namespace lanternfall {

/// The key of pools, spawn points and spawn records.
enum class E_EnemyType {
    None = -1,
    SwordsMan,
    Peasant,
    TwoSwordsMan,
    Bowman,
    PeasantLow,
    MiniBoss01,
    SwordsManLow,
    notUsed03,
    notUsed04,
    notUsed05,
    BossOrochi,
    Max
};

}  // namespace lanternfall
