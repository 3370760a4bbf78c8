/*
 * Assembles fighters from components in code, with clips that carry a name, a length and a wrap
 * mode. The player and the enemies both go through `AddFighter`, which puts on the common parts
 * and returns the agent; its `BlackBoard` is then tuned with the numbers of the type.
 * `EnemyTemplate` wraps the enemy builder for later use, and `AddEnemyResources` registers such
 * templates, with those of the cut bodies, under the paths that the caches give. Tuning comes
 * after assembly, because it writes to components that must already be there.
 */
#include "support/fighters.h"

#include <sstream>

#include "ai/sensors.h"
#include "combatants/camera_offset_behaviour.h"
#include "combatants/component_chopped_body.h"
#include "combatants/component_player.h"
#include "combatants/enemy_components.h"
#include "combatants/human_caches.h"
#include "core/agent.h"
#include "core/anim_component.h"
#include "core/anim_sets/anim_set_player.h"
#include "core/anim_sets/enemy_anim_sets.h"
#include "platform/animation/animation.h"
#include "platform/graphics/renderers.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

/// The names are separated by spaces.
struct Clips {
    const char* Names;
    float Length;
    WrapMode Wrap = WrapMode::Once;
};

// Each row gives one length and wrap mode to all its names, so the first adds six looping clips of
// a second. Adjacent literals join without a gap: a row broken over two lines needs a space before
// the closing quote, or two names would merge into one.
const std::vector<Clips> kPlayerClips = {
    {"idle idleSword walk run walkSword runSword", 1, WrapMode::Loop},
    {"deathFront deathBack", 1, WrapMode::ClampForever},
    {"showSwordRun hidSwordRun injuryFrontSword injuryBackSword", 0.5f},
    {"evadeSword", 0.6f},
    {"attackX attackXX attackXXX attackXXXX attackXXXXX attackO attackOO attackOX", 0.6f},
    {"attackOOO attackOOOX attackOOOXX attackXOO attackXOOXX attackXXO attackXXOX attackXXOXX attackOOX "
     "attackOOXO attackOXO attackOXOX",
     0.8f},
    {"useLever attackJump attackXO attackXOOX", 1},
    {"attackKnockdown attackOOXOO attackOXOXO", 1.25f},
};

// Each word becomes a child of the trail rig, such as "trail_XXO".
constexpr const char* kTrails =
    "X XX XXX XXXX XXXXX O OO OOO OOOX OOOXX XO XOO XOOX XOOXX XXO XXOX XXOXX OOX OOXX OOXXX OX OXO OXOO OXOOO";

/// Every enemy gets the clips of all types.
const std::vector<Clips> kEnemyClips = {
    {"idle idleSword idleBow walk run walkSword runSword runSwordBackward combatMoveF combatMoveB combatMoveL "
     "combatMoveR combatRunF combatRunB blockLoop knockdownLoop attackRollLoop",
     1, WrapMode::Loop},
    {"rotationLeft rotationRight rotationL rotationR rotateLeft rotateRight rotateL rotateR blockStepLeft "
     "blockStepRight blockStepL blockStepR rotateBlockLeft rotateBlockRight",
     0.5f, WrapMode::Loop},
    {"death death01 death02 knockdown knockdownDeath", 1, WrapMode::ClampForever},
    {"showSword hideSword idleTount idleTaunt tount knockdownUp blockFailed attackPeasant attackCounter "
     "attackB "
     "attackRollStart attackRollEnd spawnDrop spawnRise",
     1},
    {"injury injury01 injury02 injury03 injuryFront injuryBack injuryFront01 injuryFront02 injuryFront03 "
     "injuryFront04 injury1 injury2 injury3 injuryEnd",
     0.6f},
    {"blockStart blockHit blockEnd", 0.3f},
    {"attackAA", 0.6f},
    {"attackX attackInjury", 2},
    {"attackWhirl", 3},
    {"bowFire", 3.4f},
    {"attackO", 4},
};

// Extraction skips any run of whitespace, so extra spaces produce no empty names.
std::vector<std::string> Words(const char* text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

void AddClips(SceneObject& object, const std::vector<Clips>& table) {
    // An animation that is already there is extended, so a second table can add to the first, as
    // `AddEnemy` does with `attackA`.
    Animation& animation = object.Get<Animation>() ? *object.Get<Animation>() : object.Add<Animation>();
    for (const Clips& row : table) {
        for (const std::string& name : Words(row.Names)) {
            auto clip = std::make_shared<AnimationClip>();
            clip->Name = name;
            clip->Length = row.Length;
            clip->Wrap = row.Wrap;
            animation.AddClip(clip);
        }
    }
}

// The returned material is the very one that the renderer holds, so a change made through an
// agent's `DiffuseMaterial` also shows on the renderer.
Ref<Material> AddRenderer(SceneObject& object) {
    return object.Add<SkinnedMeshRenderer>().Material = std::make_shared<Material>();
}

void BuildTrailRig(SceneObject& rig) {
    for (const std::string& buttons : Words(kTrails)) {
        SceneObject& trail = rig.CreateChild("trail_" + buttons);
        AddRenderer(trail);
        // Only the trail for a single O has a dust child, with a renderer and a clip of its own.
        if (buttons != "O") continue;
        SceneObject& dust = trail.CreateChild("dust");
        AddRenderer(dust);
        AddClips(dust, {{"Anim_Dust", 1}});
    }
}

// `Set` is the component with the animation set and `Type` the one for the kind of fighter. `Type`
// is added last, when the agent, its clips, body, sound source and animation component are all on
// the object. The material comes from a child called "root", not from the object passed in.
template <class Set, class Type>
Agent& AddFighter(SceneObject& root, E_AnimFSMTypes machine, const std::vector<Clips>& clips) {
    Agent& agent = root.Add<Agent>();
    agent.DiffuseMaterial = AddRenderer(root.CreateChild("root"));
    AddClips(root, clips);
    root.Add<CharacterBody>();
    root.Add<AudioSource>();
    root.Add<Set>();
    root.Add<AnimComponent>().TypeOfFSM = machine;
    root.Add<Type>();
    return agent;
}

// The returned board is part of the agent on `root`, so the tuning functions change the fighter
// itself. Values set here are defaults for all enemies, and a tuning function that runs later may
// override them.
template <class Set, class Type>
BlackBoard& AddEnemy(SceneObject& root, E_AnimFSMTypes machine, float health, float attackALength = 1) {
    Agent& agent = AddFighter<Set, Type>(root, machine, kEnemyClips);
    agent.TransparentMaterial = std::make_shared<Material>();
    // `attackA` is missing from the common table because its length depends on the type: one
    // second, or 0.6 for the fighter with two swords.
    AddClips(root, {{"attackA", attackALength}});
    root.Add<SensorEyes>().EyeRange = 14;

    BlackBoard& board = agent.BlackBoard;
    board.MaxHealth = health;
    board.SpeedSmooth = board.RotationSmooth = 4;
    board.RageMax = board.FearMax = 100;
    board.RageModificator = 40;
    return board;
}

void TuneBerserk(BlackBoard& board, float perSecond) {
    board.BerserkMax = 100;
    board.BerserkModificator = perSecond;
}

// Berserk gets its maximum but a general rate of 0, which leaves the 40 for blocking as the only
// berserk rate above zero set here.
void TuneSwordsman(BlackBoard& board) {
    board.DodgeMax = 100;
    board.DodgeModificator = 10;
    board.BerserkBlockModificator = 40;
    TuneBerserk(board, 0);
}

void TuneBowman(BlackBoard& board) {
    board.WeaponRange = 12;
    board.CombatRange = 13;
    // This scales the common value that `AddEnemy` set, from 40 to 0.8, so it must run after it
    // and only once.
    board.RageModificator *= 0.02f;
}

// The combat range is two more than the weapon's: 2.5 gives 4.5. The body must already be on
// `root`, which holds because the board passed in comes from `AddEnemy`.
void TuneBoss(BlackBoard& board, float weaponRange, float bodyRadius, SceneObject& root) {
    board.KnockDown = board.CriticalAllowed = false;
    board.WeaponRange = weaponRange;
    board.CombatRange = weaponRange + 2;
    TuneBerserk(board, 6);
    root.Get<CharacterBody>()->Radius = bodyRadius;
}

// One builder serves all enemy types and cuts. Its fall clip clamps, so the body stays at the end
// of the fall and does not return to the start.
void BuildCutBody(SceneObject& root) {
    auto& body = root.Add<ComponentChoppedBody>();
    body.TransparentMaterial = std::make_shared<Material>();
    body.DiffuseMaterial = AddRenderer(root.CreateChild("root"));
    AddClips(root, {{"fall", 1, WrapMode::ClampForever}});
    root.Add<AudioSource>();
}

}  // namespace

void BuildPlayer(SceneObject& root) {
    // The trail rig is on offer before the first player component is added.
    Resources::Add("trails_combo01", std::make_shared<Template>("trails_combo01", BuildTrailRig));
    BlackBoard& board =
        AddFighter<AnimSetPlayer, ComponentPlayer>(root, E_AnimFSMTypes::Player, kPlayerClips).BlackBoard;
    root.Add<PlayerSensorEyes>();
    root.Add<CameraOffsetBehaviour>();

    board.MaxHealth = 50;
    board.MaxRunSpeed = 5.5f;
    board.RotationSmooth = 12;
    board.SpeedSmooth = 8;
    board.GOAP_KillTargetDelay = board.GOAP_GoToDelay = board.GOAP_UseWorlObjectDelay =
        board.GOAP_TeleportDelay = 0;
}

void BuildEnemy(SceneObject& root, E_EnemyType type) {
    using Machine = E_AnimFSMTypes;
    // In each case the inner `AddEnemy` call builds the fighter first, and the tuning function
    // then works on the board it returns.
    switch (type) {
        case E_EnemyType::SwordsMan:
        case E_EnemyType::SwordsManLow:
            TuneSwordsman(
                AddEnemy<AnimSetEnemySwordsMan, ComponentEnemySwordsman>(root, Machine::Swordsman, 40));
            break;
        case E_EnemyType::TwoSwordsMan:
            TuneBerserk(AddEnemy<AnimSetEnemyDoubleSwordsman, ComponentEnemyDoubleSwordsman>(
                            root, Machine::DoubleSwordsman, 50, 0.6f),
                        6);
            break;
        case E_EnemyType::Bowman:
            TuneBowman(AddEnemy<AnimSetEnemyArcher, ComponentEnemyArcher>(root, Machine::Archer, 20));
            break;
        case E_EnemyType::MiniBoss01:
            TuneBoss(AddEnemy<AnimSetEnemyMiniBoss, ComponentEnemyMiniBoss>(root, Machine::MiniBoss01, 150),
                     2.5f, 0.7f, root);
            break;
        case E_EnemyType::BossOrochi:
            TuneBoss(AddEnemy<AnimSetEnemyBossOrochi, ComponentEnemyBossOrochi>(root, Machine::BossOrochi, 300),
                     3.5f, 1.1f, root);
            // His blows carry no step: he must walk into reach before he thinks of striking.
            root.Get<Agent>()->BlackBoard.CombatRange = 3.5f;
            break;
        // Peasants and every type without a case of its own get the peasant's parts and 20 health.
        default: AddEnemy<AnimSetEnemyPeasant, ComponentEnemyPeasant>(root, Machine::Peasant, 20); break;
    }
    // The requested type is recorded even where the parts are shared, so a `SwordsManLow` differs
    // from a `SwordsMan` here and nowhere else in this builder.
    root.Get<Agent>()->EnemyType = type;
}

Ref<Template> EnemyTemplate(E_EnemyType type) {
    // The type is captured by value, because the template can be used after this call has
    // returned.
    return std::make_shared<Template>("Enemy", [type](SceneObject& root) { BuildEnemy(root, type); });
}

// Walks every pair of enemy type and cut, and skips those for which a cache gives no path. The
// casts rely on both enums counting up from zero to `Max`.
void AddEnemyResources() {
    for (int i = 0; i < static_cast<int>(E_EnemyType::Max); ++i) {
        const auto type = static_cast<E_EnemyType>(i);
        if (const char* path = LiveHumanCache::TemplatePath(type)) Resources::Add(path, EnemyTemplate(type));
        for (int cut = 0; cut < static_cast<int>(E_DeadBodyType::Max); ++cut) {
            const char* path = DeadHumanCache::TemplatePath(type, static_cast<E_DeadBodyType>(cut));
            if (path) Resources::Add(path, std::make_shared<Template>(path, BuildCutBody));
        }
    }
}

}  // namespace lanternfall
