/*
 * Builds the record of one attack and looks up the scene parts that belong to its trail. The short
 * constructor fills in defaults and delegates to the long one, which copies the values and then
 * resolves the trail once. The parts found are kept as plain pointers, so later changes to the
 * scene hierarchy are not followed.
 */
#include "core/anim_attack_data.h"

#include "platform/animation/animation.h"
#include "platform/graphics/renderers.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

// Null when no mesh renderer is found, which callers must allow for.
Ref<Material> MaterialOf(const SceneObject& object) {
    const auto* renderer = object.GetInChildren<MeshRenderer>();
    return renderer ? renderer->Material : nullptr;
}

}  // namespace

// The step starts at 0, so an attack that ends at 1 second moves until 0.7. The critical modifier
// is 1, and block breaking, impulse and slow motion are off.
AnimAttackData::AnimAttackData(std::string animName, SceneObject* trail, float moveDistance, float hitTime,
                               float attackEndTime, float hitDamage, float hitAngle, float hitMomentum,
                               E_CriticalHitType criticalType, bool areaKnockDown)
    : AnimAttackData(std::move(animName), trail, moveDistance, hitTime, 0, attackEndTime * 0.7f, attackEndTime,
                     hitDamage, hitAngle, hitMomentum, criticalType, 1, areaKnockDown, false, false, false) {}

AnimAttackData::AnimAttackData(std::string animName, SceneObject* trail, float moveDistance, float hitTime,
                               float moveStartTime, float moveEndTime, float attackEndTime, float hitDamage,
                               float hitAngle, float hitMomentum, E_CriticalHitType criticalType,
                               float criticalMod, bool areaKnockDown, bool breakBlock, bool useImpuls,
                               bool sloMotion)
    : AnimName(std::move(animName)),
      MoveDistance(moveDistance),
      AttackMoveStartTime(moveStartTime),
      AttackMoveEndTime(moveEndTime),
      AttackEndTime(attackEndTime),
      HitTime(hitTime),
      HitDamage(hitDamage),
      HitAngle(hitAngle),
      HitMomentum(hitMomentum),
      HitCriticalType(criticalType),
      HitAreaKnockdown(areaKnockDown),
      BreakBlock(breakBlock),
      UseImpuls(useImpuls),
      CriticalModificator(criticalMod),
      SloMotion(sloMotion),
      Trail(trail) {
    // Without a trail, the parent, dust, animations and materials all stay null.
    if (Trail) ResolveTrail();
}

void AnimAttackData::ResolveTrail() {
    Parent = Trail->GetTransform().Parent();
    // The attack's animation is sought on the trail's parent, not on the trail itself.
    if (Parent) Animation = Parent->Object().Get<class Animation>();
    Dust = Trail->FindChild("dust");
    // Dust is optional and its absence is silent, whereas a trail without a material is logged
    // below.
    if (Dust) {
        AnimationDust = Dust->Get<class Animation>();
        MaterialDust = MaterialOf(*Dust);
    }
    Material = MaterialOf(*Trail);
    if (!Material) Log::Error("Trail - no Material");
}

}  // namespace lanternfall
