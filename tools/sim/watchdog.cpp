#include "sim/watchdog.h"

#include "ai/goap_goal.h"
#include "ai/goap_plan.h"
#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/layers.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

constexpr float kLongestStepSeconds = 30;
/// A player and an enemy this near who hurt nobody for that long cannot get at each other, and the level
/// would never end.
constexpr float kEngagedDistance = 8;
constexpr float kLongestLull = 60;
constexpr float kGroundTolerance = 0.25f;
/// Healing runs one point past the maximum before it is trimmed.
constexpr float kHealingOvershoot = 1.01f;

std::string Describe(Vector3 place) {
    return "(" + ToText(place.x) + ", " + ToText(place.y) + ", " + ToText(place.z) + ")";
}

bool IsOnGround(Vector3 feet) {
    return Physics::Raycast(feet + Vector3::Up() * kGroundTolerance, Vector3::Down(), 2 * kGroundTolerance,
                            kGroundMask)
        .has_value();
}

}  // namespace

void Watchdog::Inspect() {
    if (Mission::Instance && mission_.Get() != Mission::Instance.Get()) FindFighters();
    for (Watched& watched : fighters_) {
        if (!watched.Fighter) continue;
        Count(watched, playerWasAlive_);
        if (!watched.Fighter->Object().IsActive()) continue;
        CheckBody(*watched.Fighter);
        CheckPlan(watched);
    }
    playerWasAlive_ = Player::Instance && Player::Instance->Owner->IsAlive();
    CheckFight();
}

// A mission fills its pools when it starts, and no fighter is made after that.
void Watchdog::FindFighters() {
    if (!Mission::Instance->CurrentGameZone) return;
    mission_ = Mission::Instance;
    fighters_.clear();
    for (const SceneObject* object : SceneObject::All()) {
        if (Agent* fighter = object->Get<Agent>()) fighters_.push_back({fighter});
    }
}

// A revive takes the living enemies off the field; those were not killed.
void Watchdog::Count(Watched& watched, bool playerWasAlive) {
    const bool alive = watched.Fighter->IsAlive();
    if (std::exchange(watched.WasAlive, alive) && !alive && playerWasAlive) {
        ++(watched.Fighter->IsPlayer() ? deaths_ : kills_);
    }
}

void Watchdog::CheckBody(const Agent& fighter) {
    const Vector3 position = fighter.Position();
    const float health = fighter.BlackBoard.Health;
    Fold(&position, sizeof position);
    Fold(&health, sizeof health);
    if (!std::isfinite(position.SqrLength() + fighter.Forward().SqrLength() + health)) {
        return Report(fighter, "has a value that is not a number");
    }
    if (health < 0 || health > fighter.BlackBoard.RealMaxHealth() + kHealingOvershoot) {
        Report(fighter, "has health out of bounds");
    }
    // A fighter has a parent only while he holds a lever, which is how he rides a lift.
    const bool carried = fighter.GetTransform().Parent() != nullptr;
    if (fighter.IsAlive() && !carried && !IsOnGround(position)) Report(fighter, "is off the level's ground");
}

// A step is new when the planner action changes or posts a fresh action, which restarts the idle timer.
void Watchdog::CheckPlan(Watched& watched) {
    const Agent& fighter = *watched.Fighter;
    const GOAPGoal* goal = fighter.IsAlive() ? fighter.CurrentGOAPGoal() : nullptr;
    const GOAPAction* step = goal && goal->Plan ? goal->Plan->CurrentAction() : nullptr;
    const bool goesOn = step && step == watched.Step && fighter.BlackBoard.IdleTimer >= watched.IdleTimer;
    watched.SecondsInStep = goesOn ? watched.SecondsInStep + Time::Delta() : 0;
    watched.Step = step;
    watched.IdleTimer = fighter.BlackBoard.IdleTimer;
    if (watched.SecondsInStep > kLongestStepSeconds)
        Report(fighter, "is stuck in a step of " + goal->ToString());
}

// Any blow that lands, or any death, changes the sum of the health of those who fight.
void Watchdog::CheckFight() {
    const Agent* player = Player::Instance ? Player::Instance->Owner : nullptr;
    const GameZoneBaze* zone = Mission::CurrentZone();
    float health = 0;
    bool engaged = false;
    if (player && player->IsAlive() && zone) {
        health = player->BlackBoard.Health;
        for (const Agent* enemy : zone->Enemies()) {
            if (!enemy->IsAlive()) continue;
            health += enemy->BlackBoard.Health;
            engaged |= Distance(enemy->Position(), player->Position()) < kEngagedDistance;
        }
    }
    secondsOfLull_ = engaged && health == lastHealth_ ? secondsOfLull_ + Time::Delta() : 0;
    lastHealth_ = health;
    if (secondsOfLull_ > kLongestLull)
        Report(*player, "and the enemies near him have hurt nobody for a minute");
}

void Watchdog::Report(const Agent& fighter, const std::string& fault) {
    const std::string what = Scenes::ActiveName() + ": " + fighter.Object().Name + " " + fault;
    if (!reported_.insert(what).second) return;
    violations_.push_back(what + " at " + Describe(fighter.Position()) + ", " + ToText(Time::SinceLevelLoad()) +
                          " s");
}

void Watchdog::Report(const std::string& violation) {
    if (reported_.insert(violation).second) violations_.push_back(violation);
}

// FNV-1a.
void Watchdog::Fold(const void* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        hash_ = (hash_ ^ static_cast<const unsigned char*>(bytes)[i]) * 0x100000001b3;
}

}  // namespace lanternfall
