/*
 * Holds the player's blows as a constant table and turns them into attack records when the set is
 * created. OnCreate first builds the rig of trails, then passes the rows to Prepare, which sets
 * the clip's layer and speed and ties the record to its trail in the rig. The getters answer from
 * fixed names or point at those records, so an attack record is worth using only after OnCreate.
 * AllClips and AllTrails read the table itself and need no rig.
 */
#include "core/anim_sets/anim_set_player.h"

#include "platform/animation/animation.h"
#include "platform/scene/template.h"

namespace lanternfall {
namespace {

using enum E_CriticalHitType;

// The traits of a blow: it knocks down all around, breaks a guard, pushes bystanders, is worth slow motion.
constexpr int kDowns = 1, kBreaks = 2, kPushes = 4, kSlow = 8;

/// A row of the table below; see `AnimAttackData` for the meanings.
struct Blow {
    const char* Clip;
    // Null for a blow without a trail, such as the finisher.
    const char* Trail;
    float ClipSpeed;
    float Step, HitTime, StepFrom, StepTo, EndTime;
    float Damage, Arc, Momentum;
    E_CriticalHitType Cut;
    float CriticalFactor;
    // The flags above, joined by bits: kPushes | kSlow is 4 + 8 = 12. Prepare takes them apart
    // again.
    int Traits;
};

// A clip's name spells the buttons that lead to it.
// clang-format off
constexpr Blow kFinisher = {"attackKnockdown", nullptr, 1, 1.5f, 0.65f, 0.2f, 0.6f, 1, 20, 0, 0, None, 0, kSlow};
// A row's place is its index in AttackData, by which the combo table picks it: attackX is 0,
// attackO is 5, attackOXOXO is 23. Moving or inserting a row therefore changes which blow a combo
// deals. The trail has its own column because it can't be derived from the clip: attackOOXO shows
// trail_OOXX.
constexpr Blow kComboBlows[] = {
//   clip               trail          speed step   hit    from   to      end     dmg arc  push   cut         crit   traits
    {"attackX",         "trail_X",     0.9f, 0.6f,  0.23f, 0.05f, 0.366f, 0.366f, 3,  15,  0.6f,  Vertical,   0.2f,  0},
    {"attackXX",        "trail_XX",    0.8f, 0.6f,  0.22f, 0.15f, 0.35f,  0.4f,   5,  15,  0.6f,  Vertical,   0.25f, 0},
    {"attackXXX",       "trail_XXX",   0.8f, 0.7f,  0.25f, 0.2f,  0.3f,   0.366f, 10, 45,  0.75f, Horizontal, 0.3f,  0},
    {"attackXXXX",      "trail_XXXX",  0.8f, 0.8f,  0.28f, 0.22f, 0.35f,  0.366f, 12, 90,  0.8f,  Horizontal, 0.5f,  kPushes},
    {"attackXXXXX",     "trail_XXXXX", 0.8f, 0.8f,  0.3f,  0.15f, 0.35f,  0.366f, 16, 45,  1.5f,  Vertical,   0.6f,  kPushes | kSlow},
    {"attackO",         "trail_O",     1.2f, 0.7f,  0.38f, 0.3f,  0.4f,   0.45f,  6,  45,  0.8f,  Horizontal, 0.1f,  kBreaks},
    {"attackOO",        "trail_OO",    1.5f, 0.7f,  0.34f, 0.1f,  0.35f,  0.4f,   10, 45,  0.8f,  Vertical,   0.15f, kBreaks},
    {"attackOOO",       "trail_OOO",   1.1f, 1,     0.5f,  0.36f, 0.55f,  0.6f,   15, 15,  1,     None,       0,     kBreaks},
    {"attackOOOX",      "trail_OOOX",  1,    1,     0.45f, 0.15f, 0.45f,  0.533f, 20, 45,  0.5f,  Vertical,   0.8f,  kBreaks},
    {"attackOOOXX",     "trail_OOOXX", 1.4f, 1,     0.51f, 0.15f, 0.6f,   0.7f,   25, 20,  1.8f,  Vertical,   1,     kBreaks | kPushes | kSlow},
    {"attackXO",        "trail_XO",    1,    0.85f, 0.45f, 0.1f,  0.8f,   0.833f, 15, 25,  0.8f,  None,       0,     0},
    {"attackXOO",       "trail_XOO",   1.2f, 0.8f,  0.45f, 0.2f,  0.5f,   0.55f,  20, 15,  0.8f,  None,       0,     0},
    {"attackXOOX",      "trail_XOOX",  1.2f, 0.7f,  0.4f,  0.3f,  0.7f,   0.8f,   20, 180, 1,     Vertical,   0.8f,  kPushes},
    {"attackXOOXX",     "trail_XOOXX", 1.2f, 1.5f,  0.35f, 0.1f,  0.3f,   0.48f,  25, 20,  1.5f,  Vertical,   1,     kPushes | kSlow},
    {"attackXXO",       "trail_XXO",   1,    0.7f,  0.3f,  0.15f, 0.4f,   0.6f,   15, 90,  1,     None,       0,     kDowns | kPushes | kSlow},
    {"attackXXOX",      "trail_XXOX",  1.2f, 1,     0.41f, 0.11f, 0.55f,  0.6f,   20, 15,  0.7f,  Vertical,   1,     kPushes},
    {"attackXXOXX",     "trail_XXOXX", 1.3f, 1,     0.5f,  0.1f,  0.4f,   0.6f,   20, 180, 1.2f,  None,       0,     kDowns | kPushes | kSlow},
    {"attackOOX",       "trail_OOX",   1,    0.8f,  0.45f, 0.25f, 0.5f,   0.66f,  15, 25,  0.7f,  Vertical,   1.2f,  kPushes | kSlow},
    {"attackOOXO",      "trail_OOXX",  1,    0.7f,  0.6f,  0.2f,  0.6f,   0.7f,   20, 45,  0.7f,  Vertical,   1.4f,  0},
    {"attackOOXOO",     "trail_OOXXX", 1.3f, 1,     0.45f, 0.05f, 0.65f,  1.03f,  25, 30,  1.5f,  Vertical,   1.6f,  kPushes | kSlow},
    {"attackOX",        "trail_OX",    1.1f, 0.7f,  0.25f, 0.15f, 0.44f,  0.45f,  20, 25,  0.8f,  Vertical,   0.4f,  kPushes | kSlow},
    {"attackOXO",       "trail_OXO",   1.2f, 1,     0.35f, 0.25f, 0.4f,   0.55f,  20, 90,  1,     Horizontal, 0.5f,  kPushes},
    {"attackOXOX",      "trail_OXOO",  1,    1,     0.35f, 0.15f, 0.3f,   0.5f,   20, 180, 1.2f,  Horizontal, 0.7f,  kPushes},
    {"attackOXOXO",     "trail_OXOOO", 1,    1,     0.35f, 0.15f, 0.5f,   1.1f,   25, 180, 1.8f,  Horizontal, 0.9f,  kPushes | kSlow},
};
// clang-format on

AnimAttackData Prepare(const Blow& blow, Animation& animation, const SceneObject* rig) {
    // Blows go one layer above the idle and move clips, which stay on layer 0.
    animation.SetLayer(blow.Clip, 1);
    animation.SetSpeed(blow.Clip, blow.ClipSpeed);
    // Without a rig, or without a trail name, the record simply carries a null trail.
    SceneObject* trail = rig && blow.Trail ? rig->FindChild(blow.Trail) : nullptr;
    // Each mask leaves zero or the flag's own value: traits of 12 give 0, 0, 4 and 8, so the blow
    // pushes and is slow but neither downs nor breaks. The order of the four must match the
    // constructor's.
    return AnimAttackData(blow.Clip, trail, blow.Step, blow.HitTime, blow.StepFrom, blow.StepTo, blow.EndTime,
                          blow.Damage, blow.Arc, blow.Momentum, blow.Cut, blow.CriticalFactor,
                          blow.Traits & kDowns, blow.Traits & kBreaks, blow.Traits & kPushes,
                          blow.Traits & kSlow);
}

// Builds the rig with all its trails hidden. Returns null if the template can't be loaded, and the
// blows are then prepared without trails.
SceneObject* InstantiateTrails() {
    const auto recipe = Resources::Load<Template>("trails_combo01");
    if (!recipe) return nullptr;
    SceneObject& rig = recipe->Instantiate();
    // The rig itself stays on: under an inactive parent no trail could show.
    for (const Transform* trail : rig.GetTransform().Children()) trail->Object().SetActiveRecursively(false);
    return &rig;
}

}  // namespace

void AnimSetPlayer::OnCreate() {
    Animation& animation = *Object().Get<Animation>();
    animation.DefaultWrap = WrapMode::Once;
    // Injuries and the roll share layer 1 with the blows; the deaths further down get layer 2,
    // above them all.
    SetLayer(1, {"injuryFrontSword", "injuryBackSword", "evadeSword"});
    SetSpeed(0.9f, {"injuryFrontSword", "injuryBackSword"});
    SetLayer(2, {"deathBack", "deathFront"});

    // This must come before the calls of Prepare, which look up each trail in the rig and store
    // the pointer in the record.
    Trails = InstantiateTrails();
    AttackKnockdown = Prepare(kFinisher, animation, Trails);
    // The loop below runs over the array but reads the table with the same index. A table that is
    // too short would be read past its end, and one that is too long would lose its last rows, so
    // a new row also needs a larger array in the header.
    static_assert(std::size(kComboBlows) == std::tuple_size_v<decltype(AttackData)>);
    for (std::size_t i = 0; i < AttackData.size(); ++i)
        AttackData[i] = Prepare(kComboBlows[i], animation, Trails);
}

// Any state but NotInHands counts as armed, so states between drawn and sheathed get the sword
// clip too.
const char* AnimSetPlayer::GetIdleAnim(E_WeaponType, E_WeaponState weaponState) {
    return weaponState == E_WeaponState::NotInHands ? "idle" : "idleSword";
}

const char* AnimSetPlayer::GetMoveAnim(E_MotionType motion, E_MoveType, E_WeaponType,
                                       E_WeaponState weaponState) {
    // Every motion except Walk, Block included, ends up with a run clip.
    const bool walks = motion == E_MotionType::Walk;
    if (weaponState == E_WeaponState::NotInHands) return walks ? "walk" : "run";
    return walks ? "walkSword" : "runSword";
}

// Objects without a clip of their own answer "idle", so the result is never null.
const char* AnimSetPlayer::GetUseAnim(E_InteractionObjects objectType, E_InteractionType) {
    if (objectType == E_InteractionObjects::UseLever) return "useLever";
    return objectType == E_InteractionObjects::UseExperience ? "attackJump" : "idle";
}

// Null for every type but Fatality, so the caller must be ready for it. The record belongs to this
// set and lives as long as it does.
AnimAttackData* AnimSetPlayer::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    return attackType == E_AttackType::Fatality ? &AttackKnockdown : nullptr;
}

// Only a hit of type Back has its own clip; all other damage types share the front one.
const char* AnimSetPlayer::GetInjuryAnim(E_WeaponType, E_DamageType type) {
    return type == E_DamageType::Back ? "injuryBackSword" : "injuryFrontSword";
}

const char* AnimSetPlayer::GetDeathAnim(E_WeaponType, E_DamageType type) {
    return type == E_DamageType::Back ? "deathBack" : "deathFront";
}

// The names listed here repeat by hand what the getters return, so a new name in a getter must be
// added here as well. The blows come from the table and follow it by themselves: 16 names and 24
// rows give 40 clips.
std::vector<std::string> AnimSetPlayer::AllClips() const {
    // clang-format off
    std::vector<std::string> clips = {
        "idle", "idleSword", "walk", "run", "walkSword", "runSword", "evadeSword", "showSwordRun", "hidSwordRun",
        "useLever", "attackJump", "injuryFrontSword", "injuryBackSword", "deathBack", "deathFront", kFinisher.Clip};
    // clang-format on
    for (const Blow& blow : kComboBlows) clips.emplace_back(blow.Clip);
    return clips;
}

// Needs no instance, since it reads only the table. The finisher is left out because it has no
// trail.
std::vector<std::string> AnimSetPlayer::AllTrails() {
    std::vector<std::string> trails;
    for (const Blow& blow : kComboBlows) {
        if (blow.Trail) trails.emplace_back(blow.Trail);
    }
    return trails;
}

}  // namespace lanternfall
