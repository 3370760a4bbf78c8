#pragma once

#include <string_view>

namespace lanternfall {

/// What can happen to a character: the value of the world-state key `E_EVENT`, and the subject of a fact.
enum class E_EventTypes {
    None,
    EnemyStep,
    EnemySee,
    EnemyLost,
    Hit,
    Died,
    ImInPain,
    HitBlocked,
    Knockdown,
    FriendInjured,
};

constexpr std::string_view NameOf(E_EventTypes event) {
    constexpr std::string_view kNames[] = {"None", "EnemyStep", "EnemySee",   "EnemyLost", "Hit",
                                           "Died", "ImInPain",  "HitBlocked", "Knockdown", "FriendInjured"};
    return kNames[static_cast<int>(event)];
}

}  // namespace lanternfall
