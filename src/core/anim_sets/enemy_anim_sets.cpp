/*
 * Answers for each enemy type which clip to play and which attack record to use. A type's clip
 * names sit in a constant EnemyClips table, which its constructor hands to EnemyAnimSet, whose
 * shared getters pick from it by state, direction or random draw. The constructors also build the
 * attack records, and the sets' getters return pointers to these members. The OnCreate methods
 * then set layers and speeds on the Animation component. ClipsWith gathers the table, the records
 * and any extra names for AllClips, so a clip used outside these must be passed in or appended
 * there.
 */
#include "core/anim_sets/enemy_anim_sets.h"

#include <algorithm>
#include <array>
#include <string>

#include "overlay/achievements.h"
#include "platform/log.h"
#include "platform/random.h"

namespace lanternfall {

/// An enemy type's clip names. The defaults are the swordsman's.
struct EnemyClips {
    using Name = const char*;
    // Other answers for every move that is not forward, backward or a strafe to the right, so it
    // holds the left step in kCombatSteps.
    struct Moves {
        Name Forward, Backward, Right, Other;
    };
    // Without a weapon in hand the direction doesn't matter, so one name for each gait is enough;
    // armed gaits have a clip for each direction.
    struct Gaits {
        Name WalkUnarmed, RunUnarmed;
        Moves Walk, Run;
    };
    struct Turns {
        Name Left, Right;
    };
    // Other is the answer for any state without a field of its own, as in Knockdowns; for the
    // swordsman that is the end of the block.
    struct Blocks {
        Name Start, Loop, HitBlocked, Failed, Other;
    };
    struct Knockdowns {
        Name Down, Loop, Up, Fatality, Other;
    };
    /// One of them is drawn at random; the unused places are null.
    using Variants = std::array<Name, 4>;

    static constexpr Moves kCombatSteps = {"combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL"};

    Name Idle = "idle";
    Name IdleArmed = "idleSword";
    Name Taunt = "idleTount";
    Name TauntWithoutKatana = "idle";
    Gaits Move = {"walk", "run", kCombatSteps, {"runSword", "runSwordBackward", "idle", "idle"}};
    Turns Turn = {"rotationLeft", "rotationRight"};
    Turns TurnBlocking = {"blockStepLeft", "blockStepRight"};
    Blocks Block = {"blockStart", "blockLoop", "blockHit", "blockFailed", "blockEnd"};
    Knockdowns Knockdown = {"knockdown", "knockdownLoop", "knockdownUp", "knockdownDeath", ""};
    Name ShowWeapon = "showSword";
    Name HideWeapon = "hideSword";
    Variants Injury = {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04"};
    /// Null when a blow from behind looks like any other.
    Name InjuryBack = nullptr;
    // Only two places are named; the language fills the other two with null, and CountOf stops
    // there.
    Variants Death = {"death01", "death02"};
};

namespace {

using Name = EnemyClips::Name;

/// A row of the table in which one clip answers every case.
template <class Row>
constexpr Row Always(Name clip) {
    // Five names, so Row must have five fields, as Blocks and Knockdowns do. A row with fewer
    // would not compile.
    return {clip, clip, clip, clip, clip};
}

// One clip for walking and running, armed or not, in all directions.
constexpr EnemyClips::Gaits OneGait(Name clip) {
    return {clip, clip, {clip, clip, clip, clip}, {clip, clip, clip, clip}};
}

constexpr EnemyClips kSwordsmanClips;

// A table changes only the fields that it names and keeps the swordsman's defaults for the rest,
// so editing a default in EnemyClips also changes these types. The fields must be named in the
// order of their declaration.
constexpr EnemyClips kPeasantClips = {.Block = Always<EnemyClips::Blocks>("idle")};

// Walks even when asked to run unarmed, has no block clips at all, and draws its front injury from
// three clips, the fourth place being null.
constexpr EnemyClips kDoubleSwordsmanClips = {
    .Taunt = "idleTaunt",
    .Move = {"walk", "walk", EnemyClips::kCombatSteps, {"combatRunF", "combatRunB", "idle", "idle"}},
    .Turn = {"rotationL", "rotationR"},
    .TurnBlocking = {"blockStepL", "blockStepR"},
    .Block = Always<EnemyClips::Blocks>(nullptr),
    .Injury = {"injury01", "injury02", "injury03"},
    .InjuryBack = "injuryBack",
};

// Drawing and sheathing have no motion of their own: they answer with the armed and the unarmed
// idle clip.
constexpr EnemyClips kArcherClips = {
    .IdleArmed = "idleBow",
    .Move = {"walk", "walk", EnemyClips::kCombatSteps, EnemyClips::kCombatSteps},
    .Turn = {"rotateLeft", "rotateRight"},
    .TurnBlocking = {"rotateLeft", "rotateRight"},
    .Block = Always<EnemyClips::Blocks>("idle"),
    .ShowWeapon = "idleBow",
    .HideWeapon = "idle",
    .Injury = {"injuryFront"},
    .InjuryBack = "injuryBack",
};

/// For the heavy fighters, who never sheathe their sword and never fall.
constexpr EnemyClips HeavyClips(EnemyClips::Variants deaths) {
    // Idle is set to the name that IdleArmed has by default, so the weapon state makes no
    // difference. Blocks are not named and stay the swordsman's.
    return {
        .Idle = "idleSword",
        .TauntWithoutKatana = "idleTount",
        .Move = OneGait("walkSword"),
        .Turn = {"rotateLeft", "rotateRight"},
        .TurnBlocking = {"rotateBlockLeft", "rotateBlockRight"},
        .Knockdown = Always<EnemyClips::Knockdowns>(""),
        .ShowWeapon = "",
        .HideWeapon = "",
        .Injury = {"injury"},
        .Death = deaths,
    };
}

constexpr EnemyClips kMiniBossClips = HeavyClips({"death", "death02"});
constexpr EnemyClips kBoss02Clips = HeavyClips({"death"});

// Mixes null and empty names; both mean no clip, and ClipsWith drops both. Dying uses the clip
// knockdownDeath, while the knockdown row itself has none for Fatality.
constexpr EnemyClips kBoss01Clips = {
    .IdleArmed = "idle",
    .Taunt = "",
    .TauntWithoutKatana = "",
    .Move = OneGait("walk"),
    .Turn = {"rotateLeft", "rotateRight"},
    .TurnBlocking = {"rotateLeft", "rotateRight"},
    .Block = Always<EnemyClips::Blocks>(nullptr),
    .Knockdown = {"knockdown", "knockdownLoop", "knockdownUp", nullptr, nullptr},
    .ShowWeapon = nullptr,
    .HideWeapon = nullptr,
    .Injury = {"injury01"},
    .Death = {"knockdownDeath"},
};

// Injury is left empty on purpose of the phases: GetInjuryAnim answers null here, and the injury
// clips come from GetInjuryPhaseAnim.
constexpr EnemyClips kOrochiClips = {
    .IdleArmed = "idle",
    .Taunt = "tount",
    .TauntWithoutKatana = "tount",
    .Move = OneGait("walk"),
    .Turn = {"rotateL", "rotateR"},
    .TurnBlocking = {"rotateL", "rotateR"},
    .Block = Always<EnemyClips::Blocks>(""),
    .Knockdown = Always<EnemyClips::Knockdowns>(""),
    .ShowWeapon = "",
    .HideWeapon = "",
    .Injury = {},
    .Death = {"death"},
};

// Indexed by phase, from 0 to 3.
constexpr Name kOrochiInjuries[] = {"injury1", "injury2", "injury3", "injuryEnd"};
constexpr int kOrochiAchievement = 14;

// Counts the names before the first null, so a name placed after a null would never be drawn.
// Three names and a null give 3; a full array gives 4, since find then returns the end.
int CountOf(const EnemyClips::Variants& variants) {
    return static_cast<int>(std::find(variants.begin(), variants.end(), nullptr) - variants.begin());
}

// Groups the four numbers of the impact so that they stand apart in the calls: {0.3f, 7, 20, 1}
// hits at 0.3 for 7 damage, with angle 20 and momentum 1.
struct Hit {
    float Time, Damage, Angle, Momentum;
};

/// A blow whose step begins with its clip.
AnimAttackData Blow(Name clip, float step, float endTime, Hit hit) {
    // Chooses the shorter constructor, which takes no start or end for the step.
    return {
        clip, nullptr, step, hit.Time, endTime, hit.Damage, hit.Angle, hit.Momentum, E_CriticalHitType::None,
        false};
}

/// A blow that winds up on the spot and steps from `from` to `to`.
AnimAttackData Lunge(Name clip, float step, float from, float to, float endTime, Hit hit) {
    // For attackCounter the step of 1 runs from 0.4 to 0.68, the hit lands at 0.65, within the
    // step, and the attack ends at 0.7.
    return AnimAttackData(clip, nullptr, step, hit.Time, from, to, endTime, hit.Damage, hit.Angle, hit.Momentum,
                          E_CriticalHitType::None, 0, false, false, false, false);
}

}  // namespace

const char* EnemyAnimSet::GetIdleAnim(E_WeaponType, E_WeaponState weaponState) {
    return weaponState == E_WeaponState::NotInHands ? clips_.Idle : clips_.IdleArmed;
}

// Only the weapon decides. Any weapon other than the katana, or none, gets the second name.
const char* EnemyAnimSet::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
    return weapon == E_WeaponType::Katana ? clips_.Taunt : clips_.TauntWithoutKatana;
}

// A swordsman running backward with his sword drawn gets runSwordBackward; with the sword away he
// gets "run", whatever the direction. Any motion but Walk counts as running.
const char* EnemyAnimSet::GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                                      E_WeaponState weaponState) {
    const bool walks = motion == E_MotionType::Walk;
    if (weaponState == E_WeaponState::NotInHands)
        return walks ? clips_.Move.WalkUnarmed : clips_.Move.RunUnarmed;
    const EnemyClips::Moves& moves = walks ? clips_.Move.Walk : clips_.Move.Run;
    switch (move) {
        case E_MoveType::Forward: return moves.Forward;
        case E_MoveType::Backward: return moves.Backward;
        case E_MoveType::StrafeRight: return moves.Right;
        // Strafing left lands here, together with any move not named above.
        default: return moves.Other;
    }
}

// Turning while blocking has its own pair of clips. Any rotation that is not Left is answered as a
// right turn.
const char* EnemyAnimSet::GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) {
    const EnemyClips::Turns& turns = motionType == E_MotionType::Block ? clips_.TurnBlocking : clips_.Turn;
    return rotationType == E_RotationType::Left ? turns.Left : turns.Right;
}

const char* EnemyAnimSet::GetBlockAnim(E_BlockState block, E_WeaponType) {
    switch (block) {
        case E_BlockState::Start: return clips_.Block.Start;
        case E_BlockState::Loop: return clips_.Block.Loop;
        case E_BlockState::HitBlocked: return clips_.Block.HitBlocked;
        case E_BlockState::Failed: return clips_.Block.Failed;
        default: return clips_.Block.Other;
    }
}

// The parameter is called block but carries the knockdown state.
const char* EnemyAnimSet::GetKnockdowAnim(E_KnockdownState block, E_WeaponType) {
    switch (block) {
        case E_KnockdownState::Down: return clips_.Knockdown.Down;
        case E_KnockdownState::Loop: return clips_.Knockdown.Loop;
        case E_KnockdownState::Up: return clips_.Knockdown.Up;
        case E_KnockdownState::Fatality: return clips_.Knockdown.Fatality;
        default: return clips_.Knockdown.Other;
    }
}

const char* EnemyAnimSet::GetShowWeaponAnim(E_WeaponType) { return clips_.ShowWeapon; }

const char* EnemyAnimSet::GetHideWeaponAnim(E_WeaponType) { return clips_.HideWeapon; }

// The clip for a hit from behind, where the type has one, comes before any draw. Otherwise each
// call may draw another variant, so a caller that needs the name twice must keep it.
const char* EnemyAnimSet::GetInjuryAnim(E_WeaponType, E_DamageType type) {
    if (type == E_DamageType::Back && clips_.InjuryBack) return clips_.InjuryBack;
    const int count = CountOf(clips_.Injury);
    // With no more than one name nothing is drawn, and an empty row yields the null in place 0.
    // The draw relies on Range leaving out its upper end: with four variants an index of 4 would
    // lie outside the array.
    return clips_.Injury[count > 1 ? Random::Range(0, count) : 0];
}

const char* EnemyAnimSet::GetDeathAnim(E_WeaponType, E_DamageType) {
    const int count = CountOf(clips_.Death);
    // The remainder keeps the index below count: with two deaths an even draw gives the first and
    // an odd one the second. The test for more than one name also keeps the remainder from
    // dividing by zero.
    return clips_.Death[count > 1 ? Random::Range(0, 100) % count : 0];
}

// Puts gestures and injuries on layer 1 and deaths on layer 2, above them. The loops stop at
// CountOf, so the null places of a row never reach SetLayer.
void EnemyAnimSet::LayerReactions(std::initializer_list<const char*> gestures) const {
    SetLayer(1, gestures);
    for (int i = 0; i < CountOf(clips_.Injury); ++i) SetLayer(1, {clips_.Injury[i]});
    if (clips_.InjuryBack) SetLayer(1, {clips_.InjuryBack});
    for (int i = 0; i < CountOf(clips_.Death); ++i) SetLayer(2, {clips_.Death[i]});
}

// Collects every name first and filters afterwards, so the rows can be added whole, null places
// included. Names that occur more than once stay in the result: a heavy fighter's walkSword comes
// up ten times from the moves alone.
std::vector<std::string> EnemyAnimSet::ClipsWith(std::initializer_list<const AnimAttackData*> attacks,
                                                 std::initializer_list<const char*> others) const {
    const EnemyClips& c = clips_;
    const EnemyClips::Gaits& move = c.Move;
    // The fields are listed by hand. One added to EnemyClips must be added here too, or the check
    // at the start of the game won't know its clip.
    std::vector<Name> names = {c.Idle,           c.IdleArmed,     c.Taunt,      c.TauntWithoutKatana,
                               move.WalkUnarmed, move.RunUnarmed, c.ShowWeapon, c.HideWeapon,
                               c.InjuryBack};
    for (const EnemyClips::Moves& moves : {move.Walk, move.Run})
        names.insert(names.end(), {moves.Forward, moves.Backward, moves.Right, moves.Other});
    for (const EnemyClips::Turns& turns : {c.Turn, c.TurnBlocking})
        names.insert(names.end(), {turns.Left, turns.Right});
    names.insert(names.end(), {c.Block.Start, c.Block.Loop, c.Block.HitBlocked, c.Block.Failed, c.Block.Other});
    names.insert(names.end(),
                 {c.Knockdown.Down, c.Knockdown.Loop, c.Knockdown.Up, c.Knockdown.Fatality, c.Knockdown.Other});
    names.insert(names.end(), c.Injury.begin(), c.Injury.end());
    names.insert(names.end(), c.Death.begin(), c.Death.end());
    names.insert(names.end(), others);
    std::vector<std::string> clips;
    for (const Name name : names) {
        // The null test must come first, because the second one reads the first character.
        if (name && *name) clips.emplace_back(name);
    }
    for (const AnimAttackData* attack : attacks) {
        // A record may have no clip of its own, such as the mini boss's roll.
        if (!attack->AnimName.empty()) clips.push_back(attack->AnimName);
    }
    return clips;
}

AnimSetEnemySwordsMan::AnimSetEnemySwordsMan()
    : EnemyAnimSet(kSwordsmanClips),
      AnimAttacksSwordL(Blow("attackA", 0.7f, 0.68f, {0.3f, 7, 20, 1})),
      AnimAttacksSwordCounter(Lunge("attackCounter", 1, 0.4f, 0.68f, 0.7f, {0.65f, 15, 25, 2})) {}

void AnimSetEnemySwordsMan::OnCreate() { LayerReactions({"hideSword"}); }

// Every type but Counter gets the ordinary blow, so the result is never null.
AnimAttackData* AnimSetEnemySwordsMan::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    return attackType == E_AttackType::Counter ? &AnimAttacksSwordCounter : &AnimAttacksSwordL;
}

std::vector<std::string> AnimSetEnemySwordsMan::AllClips() const {
    return ClipsWith({&AnimAttacksSwordL, &AnimAttacksSwordCounter});
}

AnimSetEnemyPeasant::AnimSetEnemyPeasant()
    : EnemyAnimSet(kPeasantClips),
      AnimAttacksSwordL(Lunge("attackPeasant", 0.8f, 0.55f, 0.75f, 0.8f, {0.68f, 5, 20, 1})) {}

void AnimSetEnemyPeasant::OnCreate() {
    LayerReactions({"hideSword"});
    // The speed belongs to the clip, not to the record, so it is set here on the Animation
    // component.
    SetSpeed(1.1f, {"attackPeasant"});
}

std::vector<std::string> AnimSetEnemyPeasant::AllClips() const { return ClipsWith({&AnimAttacksSwordL}); }

// The two sword blows differ only in their clip; the whirl ends sooner, at 0.4, and has half their
// angle.
AnimSetEnemyDoubleSwordsman::AnimSetEnemyDoubleSwordsman()
    : EnemyAnimSet(kDoubleSwordsmanClips),
      AnimAttacksSword1(Blow("attackA", 1, 0.5f, {0.25f, 7, 20, 1})),
      AnimAttacksSword2(Blow("attackAA", 1, 0.5f, {0.25f, 7, 20, 1})),
      AnimAttackWhirl(Blow("attackWhirl", 1, 0.4f, {0.25f, 7, 10, 1})) {}

void AnimSetEnemyDoubleSwordsman::OnCreate() {
    LayerReactions({"idleTaunt", "hideSword"});
    SetSpeed(1.2f, {"attackA", "attackAA"});
}

AnimAttackData* AnimSetEnemyDoubleSwordsman::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    return attackType == E_AttackType::X ? &AnimAttacksSword1 : &AnimAttacksSword2;
}

// The whirl must be listed although GetFirstAttackAnim never returns it.
std::vector<std::string> AnimSetEnemyDoubleSwordsman::AllClips() const {
    return ClipsWith({&AnimAttacksSword1, &AnimAttacksSword2, &AnimAttackWhirl});
}

// The hit comes at 2.95, just before the end at 3, so nearly the whole clip passes before it
// counts.
AnimSetEnemyArcher::AnimSetEnemyArcher()
    : EnemyAnimSet(kArcherClips), AnimAttacksBow(Blow("bowFire", -1, 3, {2.95f, 10, 20, 1})) {}

// No gestures, but the call is still needed to put the injuries and deaths on their layers.
void AnimSetEnemyArcher::OnCreate() { LayerReactions({}); }

// Asking an archer for a taunt is logged as an error, yet the caller still gets the name from the
// table.
const char* AnimSetEnemyArcher::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState weaponState) {
    Log::Error("unssupported !!");
    return EnemyAnimSet::GetIdleActionAnim(weapon, weaponState);
}

std::vector<std::string> AnimSetEnemyArcher::AllClips() const { return ClipsWith({&AnimAttacksBow}); }

AnimSetEnemyMiniBoss::AnimSetEnemyMiniBoss()
    : EnemyAnimSet(kMiniBossClips),
      AnimAttacksSwordL(Lunge("attackA", 0.7f, 0.4f, 0.85f, 0.9f, {0.6f, 10, 20, 2.5f})),
      AnimAttacksSwordS(Lunge("attackB", 0.7f, 0.4f, 0.85f, 0.9f, {0.6f, 10, 20, 2.5f})),
      // The roll's state has its own three clips.
      AnimRollAttack(Blow("", 0, 1.5f, {0.5f, 30, 20, 3})) {}

// Sets speeds only; no clip is given a layer here. Index 1 is the middle clip of the roll, its
// loop.
void AnimSetEnemyMiniBoss::OnCreate() {
    SetSpeed(0.7f, {kRollClips[1]});
    SetSpeed(1.5f, {"idleTount"});
}

std::vector<std::string> AnimSetEnemyMiniBoss::AllClips() const {
    // The roll's record has an empty name and adds nothing, so its clips are passed as extras.
    // Unpacking into three names stops compiling if their number changes.
    const auto [start, loop, end] = kRollClips;
    return ClipsWith({&AnimAttacksSwordL, &AnimAttacksSwordS, &AnimRollAttack}, {start, loop, end});
}

AnimSetEnemyBoss01::AnimSetEnemyBoss01()
    : EnemyAnimSet(kBoss01Clips),
      AnimAttacksSwordL(Blow("attackA", -1, 0.9f, {0.5f, 10, 20, 1})),
      AnimAttacksSwordS(Blow("attackAA", -1, 1.5f, {0.5f, 30, 20, 1})),
      AnimAttacksBash(Blow("attackBash", -1, 1.5f, {0.5f, 30, 20, 5})),
      AnimAttacksAfterknockdown(Blow("attackAfterKnockdown", -1, 1.5f, {0.5f, 30, -1, 5})) {}

// Fatality selects the blow that follows a knockdown. Types without a case, O among them, fall
// back to attackAA.
AnimAttackData* AnimSetEnemyBoss01::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    switch (attackType) {
        case E_AttackType::Fatality: return &AnimAttacksAfterknockdown;
        case E_AttackType::BossBash: return &AnimAttacksBash;
        case E_AttackType::X: return &AnimAttacksSwordL;
        default: return &AnimAttacksSwordS;
    }
}

std::vector<std::string> AnimSetEnemyBoss01::AllClips() const {
    return ClipsWith({&AnimAttacksSwordL, &AnimAttacksSwordS, &AnimAttacksBash, &AnimAttacksAfterknockdown});
}

AnimSetEnemyBoss02::AnimSetEnemyBoss02()
    : EnemyAnimSet(kBoss02Clips),
      AnimAttacksSwordL(Blow("attackA", -1, 0.9f, {0.5f, 10, 20, 1})),
      AnimAttacksSwordS(Blow("attackB", -1, 1.5f, {0.5f, 30, 20, 1})) {}

// X gives the quicker blow, which ends at 0.9 for 10 damage; all others give the one that ends at
// 1.5 for 30.
AnimAttackData* AnimSetEnemyBoss02::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    return attackType == E_AttackType::X ? &AnimAttacksSwordL : &AnimAttacksSwordS;
}

std::vector<std::string> AnimSetEnemyBoss02::AllClips() const {
    return ClipsWith({&AnimAttacksSwordL, &AnimAttacksSwordS});
}

AnimSetEnemyBossOrochi::AnimSetEnemyBossOrochi()
    : EnemyAnimSet(kOrochiClips),
      AnimAttackX(Blow("attackX", 0, 1.7f, {0.6f, 10, 60, 2})),
      AnimAttackBerserk(Blow("attackO", 0, 3.5f, {0.9f, 30, 30, 3.5f})),
      AnimAttackInjury(Blow("attackInjury", 0, 1.5f, {0.5f, 30, 180, 4})) {}

// Type and clip names don't line up: Berserk plays attackO, while type O plays attackInjury.
// Unlike the other enemies here, a type without a case gets null, which the caller must handle.
AnimAttackData* AnimSetEnemyBossOrochi::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    switch (attackType) {
        case E_AttackType::Berserk: return &AnimAttackBerserk;
        case E_AttackType::O: return &AnimAttackInjury;
        case E_AttackType::X: return &AnimAttackX;
        default: return nullptr;
    }
}

std::vector<std::string> AnimSetEnemyBossOrochi::AllClips() const {
    std::vector<std::string> clips = ClipsWith({&AnimAttackX, &AnimAttackBerserk, &AnimAttackInjury});
    // The injury row of the table is empty, so ClipsWith can't find the phase clips and they are
    // added here.
    clips.insert(clips.end(), std::begin(kOrochiInjuries), std::end(kOrochiInjuries));
    return clips;
}

const char* AnimSetEnemyBossOrochi::GetInjuryPhaseAnim(int phase) {
    // Phases 0 to 3 are valid; -1 or 4 is logged and answered with null. std::ssize is signed, so
    // the comparison with an int mixes no signed and unsigned values.
    if (phase >= 0 && phase < std::ssize(kOrochiInjuries)) return kOrochiInjuries[phase];
    Log::Error("Orochi has no injury phase " + std::to_string(phase));
    return nullptr;
}

// This getter has a side effect: while orochiUnlock is set, each call unlocks the achievement.
// Call it only when Orochi really dies, not to look up the name; AllClips reads the table instead.
const char* AnimSetEnemyBossOrochi::GetDeathAnim(E_WeaponType weapon, E_DamageType type) {
    if (orochiUnlock) Achievements::UnlockAchievement(kOrochiAchievement);
    return EnemyAnimSet::GetDeathAnim(weapon, type);
}

}  // namespace lanternfall
