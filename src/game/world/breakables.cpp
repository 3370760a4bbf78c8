/*
 * Breaking a prop plays its clip and sounds, books OnDone for when the longest effect is over and
 * lets the subclass act through OnStart. Restart takes back the booking, the pose and the `Active`
 * flag.
 */
#include "game/world/breakables.h"

#include <algorithm>

#include "combatants/component_player.h"
#include "game/game.h"
#include "game/world/prop_animation.h"
#include "overlay/achievements.h"

namespace lanternfall {
namespace {

constexpr std::string_view kOnDone = "OnDone";
constexpr int kBarrelsForAchievement = 50;
constexpr int kBarrelAchievement = 0;

// An empty list ends at 0 and so never decides the maximum in Break.
template <class Effect>
float LatestEnd(const std::vector<Effect>& effects) {
    float end = 0;
    for (const Effect& effect : effects) end = std::max(end, effect.Delay + effect.Life);
    return end;
}

}  // namespace

void BreakableObject::Initialize() { PropAnimation(BreakableGameObject).WrapOnce(); }

void BreakableObject::Break() {
    Active = false;
    const float clipLength = PropAnimation(BreakableGameObject).Play(AnimBreak);
    StartTimedSounds(Sounds);
    // With a clip of 1.2 s, an emitter of 0.5 + 1 and a sound of 0.2 + 2, OnDone comes after 2.2 +
    // 0.1 = 2.3 s.
    CallLater(kOnDone, &BreakableObject::OnDone,
              std::max({clipLength, LatestEnd(Emitters), LatestEnd(Sounds)}) + 0.1f);
    OnStart();
}

void BreakableObject::Restart() {
    // A call still waiting from the last break would hide the restored prop.
    CancelCalls(kOnDone);
    PropAnimation(BreakableGameObject).Rewind(AnimBreak);
    Active = true;
}

void BreakableObject::Show(bool shown) {
    Object().SetActiveRecursively(shown);
    if (BreakableGameObject) BreakableGameObject->SetActiveRecursively(shown);
}

void BreakableExperience::OnStart() {
    const int broken = ++Game::Instance->NumberOfBarrels;
    Player::Instance->AddExperience(Experience);
    if (broken >= kBarrelsForAchievement) Achievements::UnlockAchievement(kBarrelAchievement);
}

}  // namespace lanternfall
