/*
 * Flies a fixed stock of arrows at the player. `SpawnArrow` takes a free arrow from the cache and
 * lists it as in the air; each `Update` moves the listed ones and tests them against the player. A
 * finished arrow stays in the list, inert, until `PhysicsUpdate` hands it back to the cache.
 */
#include "combatants/projectile_manager.h"

#include "combatants/component_player.h"
#include "core/agent.h"

namespace lanternfall {

namespace {

constexpr int kArrowCount = 10;
constexpr float kFlightSeconds = 3;
constexpr float kHitRadius = 0.4f;
constexpr float kSecondsUntilFree = 0.1f;

}  // namespace

void ArrowProjectile::Init(Agent* owner, Vector3 pos, Vector3 dir, float speed, float damage) {
    Owner = owner;
    Transform->SetPosition(pos);
    Transform->SetForward(dir);
    Damage = damage;
    Speed = speed;
    // Arrows are reused: with the old time or hit left in place, this one would count as finished
    // before it flew.
    Timer = 0;
    Hit = false;
}

bool ArrowProjectile::IsFinished() const { return Timer > kFlightSeconds || Hit; }

void ArrowProjectile::Update() {
    // An arrow that has hit may still be listed for some frames; without this it could strike
    // again.
    if (IsFinished()) return;
    const Vector3 from = Transform->Position();
    Transform->SetPosition(from + Transform->Forward() * (Speed * Time::Delta()));
    Agent* player = Player::Instance ? Player::Instance->Owner : nullptr;
    if (player && Reaches(*player, from)) {
        Hit = true;
        player->ReceiveRangeDamage(Owner, Damage, Transform->Forward());
        Transform->Object().SetActiveRecursively(false);
    }
    Timer += Time::Delta();
}

// The whole of the frame's flight counts: on a slow device an arrow covers more than the player's width.
bool ArrowProjectile::Reaches(const Agent& player, Vector3 from) const {
    if (player.IsInvulnerable() || player.BlackBoard.MotionType == E_MotionType::Roll) return false;
    const Vector3 flight = (Transform->Position() - from).Flat();
    const Vector3 toPlayer = (player.Position() - from).Flat();
    // The point of the flight nearest to the player, as a share from 0 to 1. For a flight of 1 and
    // a player 0.5 along and 0.3 aside it is 0.5, which leaves 0.3 and hits, though both ends are
    // about 0.58 away.
    const float share = flight.IsZero() ? 0 : Clamp01(Dot(toPlayer, flight) / flight.SqrLength());
    const Vector3 nearest = flight * share;
    return SqrDistance(nearest, toPlayer) < kHitRadius * kHitRadius;
}

void ArrowProjectileCache::Init(const Template& arrow, int count) {
    for (int i = 0; i < count; ++i) Cache.emplace_back(objects_.Add(arrow, i));
}

ArrowProjectile* ArrowProjectileCache::Get() {
    const SceneObject* object = objects_.Get();
    for (ArrowProjectile& arrow : Cache) {
        if (&arrow.Transform->Object() == object) return &arrow;
    }
    return nullptr;
}

bool ArrowProjectileCache::Return(ArrowProjectile& arrow) {
    return objects_.Return(arrow.Transform->Object(), kSecondsUntilFree);
}

void ProjectileManager::OnCreate() {
    Instance = this;
    if (Arrow) Cache.Init(*Arrow, kArrowCount);
}

void ProjectileManager::SpawnArrow(Agent* attacker, Vector3 pos, Vector3 dir, float speed, float damage) {
    ArrowProjectile* arrow = Cache.Get();
    if (!arrow) return;
    arrow->Init(attacker, pos, dir, speed, damage);
    ArrowsInAir.push_back(arrow);
}

void ProjectileManager::Update() {
    for (ArrowProjectile* arrow : ArrowsInAir) arrow->Update();
}

void ProjectileManager::PhysicsUpdate() {
    // Takes back one arrow a step at most; further finished ones wait for the next steps.
    const auto finished = std::find_if(ArrowsInAir.begin(), ArrowsInAir.end(),
                                       [](const ArrowProjectile* arrow) { return arrow->IsFinished(); });
    if (finished == ArrowsInAir.end()) return;
    Cache.Return(**finished);
    ArrowsInAir.erase(finished);
}

}  // namespace lanternfall
