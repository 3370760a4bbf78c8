/*
 * Gives each frame of a level to the first task that applies: fight living enemies, walk to a
 * spawn zone that is under way, break loot, or head for the next goal. Mechanisms get their turn
 * only when no way to that goal exists. Progress along the level uses road_, which the duelist
 * also holds by reference, so an Adventurer must stay where it was built. Side trips use detour_
 * and share one memory of things that could not be reached.
 */
#include "sim/bot/adventurer.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/layers.h"
#include "game/game_zone.h"
#include "game/load_next_level.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "game/spawn_zone.h"
#include "game/world/breakables.h"
#include "game/world/interaction_lever.h"
#include "game/world/interaction_triggers.h"
#include "platform/clock.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

using Progress = Walker::Progress;

constexpr float kLootingDistance = 8;
// Seconds for one prop in total, walking and striking together; after that it is left for good.
constexpr float kLootingPatience = 6;
constexpr float kSecondsToShun = 8;

/// The ground under the middle of an object's largest trigger box.
Vector3 FloorOf(const Component& component) {
    // Footprints are compared and height is ignored: 2 by 3 beats 1 by 4, however tall the latter
    // is.
    const BoxCollider* largest = nullptr;
    for (const auto& part : component.Object().Components()) {
        const auto* box = dynamic_cast<const BoxCollider*>(part.get());
        if (box && (!largest || box->Size.x * box->Size.z > largest->Size.x * largest->Size.z)) largest = box;
    }
    // Without a box the component's own origin serves as the middle.
    const Vector3 middle = component.GetTransform().TransformPoint(largest ? largest->Center : Vector3{});
    const auto hit = Physics::Raycast(middle + Vector3::Up(), Vector3::Down(), 8, kGroundMask);
    return hit ? hit->Point : middle;
}

bool IsUnderWay(const SpawnZone* spawner) {
    return spawner->State == Spawner::E_State::E_SPAWNING_ENEMIES ||
           spawner->State == Spawner::E_State::E_IN_PROGRESS;
}

}  // namespace

Adventurer::Adventurer(Mission& mission, ComponentPlayer& player, std::uint64_t seed)
    : mission_(mission), player_(player), duelist_(player, road_, seed) {}

Vector3 Adventurer::Position() const { return player_.Owner->Position(); }

void Adventurer::Play(Hands& hands) {
    // With no steering in such a frame, Hands::End lets go of the stick.
    if (!player_.Owner->IsAlive() || player_.Owner->BlackBoard.Stop()) return;
    enemies_ = mission_.CurrentGameZone->Enemies();
    std::erase_if(enemies_, [](const Agent* enemy) { return !enemy->IsAlive(); });
    // The duelist picks its target without checking for an empty list, so the dead are dropped and
    // the emptiness tested first.
    if (!enemies_.empty()) return duelist_.Fight(hands, enemies_);
    if (const auto* zone = dynamic_cast<const GameZone*>(mission_.CurrentGameZone)) Explore(hands, *zone);
}

void Adventurer::Explore(Hands& hands, const GameZone& zone) {
    const auto fight = std::find_if(zone.SpawnZones.begin(), zone.SpawnZones.end(), IsUnderWay);
    if (fight != zone.SpawnZones.end()) {
        // While a zone is under way he waits near its middle, and neither loot nor levers can draw
        // him off, even if there is no way.
        road_.GoTo(hands, Position(), FloorOf(**fight), 2.5f);
        return;
    }
    if (Loot(hands, zone)) return;
    const auto goal = NextGoal(zone);
    if (goal && road_.GoTo(hands, Position(), *goal, 0.6f) == Progress::NoWay) WorkMechanisms(hands, zone);
}

// Waiting spawn zones come first, in the zone's own order, then the exit to the next level, then
// the next zone's spawn point. In the last zone without an exit there is no goal: index 2 of 3
// zones gives 3, which is out of range.
std::optional<Vector3> Adventurer::NextGoal(const GameZone& zone) const {
    for (const SpawnZone* spawner : zone.SpawnZones) {
        if (spawner->State == Spawner::E_State::E_WAITING_FOR_START) return FloorOf(*spawner);
    }
    if (zone.LoadNextLevel) return FloorOf(*zone.LoadNextLevel);
    const auto next = static_cast<std::size_t>(mission_.GameZoneIndex()) + 1;
    if (next >= mission_.GameZones.size()) return {};
    return mission_.GameZones[next]->PlayerSpawn->GetTransform().Position();
}

bool Adventurer::Loot(Hands& hands, const GameZone& zone) {
    for (const BreakableObject* prop : zone.BreakableObjects) {
        const bool pays =
            prop->IsActive() && prop->IsRunning() && dynamic_cast<const BreakableExperience*>(prop);
        if (!pays || Distance(prop->Position(), Position()) > kLootingDistance ||
            secondsSpent_[prop] > kLootingPatience)
            continue;
        // Stopping at three quarters of the weapon's range leaves a margin for the blow: with a
        // range of 2 he halts at 1.5.
        const Progress progress =
            RunErrand(hands, prop, prop->Position(), player_.Owner->BlackBoard.WeaponRange * 0.75f);
        if (progress == Progress::NoWay) continue;
        secondsSpent_[prop] += Time::Delta();
        if (progress == Progress::Arrived && player_.CouldAddnewOrder()) hands.Tap(Control::AttackX);
        // The frame is taken even if no tap was made, so that Explore does not steer elsewhere.
        return true;
    }
    return false;
}

bool Adventurer::WorkMechanisms(Hands& hands, const GameZone& zone) {
    for (InteractionGameObject* object : zone.InteractionObjects) {
        const auto* lever = dynamic_cast<const InteractionLever*>(object);
        const bool spent = lever && lever->State != InteractionLever::E_State::E_OFF;
        if (spent || !object->IsRunning() || !object->IsActive() || !object->IsEnabled()) continue;
        // A lever is worked from its entry point and needs a tap; for other objects, arriving is
        // all that is done.
        const Vector3 place = lever ? object->GetEntryTransform().Position() : FloorOf(*object);
        const Progress progress = RunErrand(hands, object, place, 0.6f);
        if (progress == Progress::NoWay) continue;
        if (lever && progress == Progress::Arrived) hands.Tap(Control::Use);
        return true;
    }
    return false;
}

Progress Adventurer::RunErrand(Hands& hands, const void* thing, Vector3 place, float reach) {
    // A thing not met before reads as 0 and so is not shunned. One that fails at second 20 is
    // refused until 28, without asking detour_. The address is only a key and is not followed.
    if (Time::SinceLevelLoad() < shunnedUntil_[thing]) return Progress::NoWay;
    const Progress progress = detour_.GoTo(hands, Position(), place, reach);
    if (progress == Progress::NoWay) shunnedUntil_[thing] = Time::SinceLevelLoad() + kSecondsToShun;
    return progress;
}

}  // namespace lanternfall
