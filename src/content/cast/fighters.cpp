/*
 * Makes the templates of the player, the enemies and the bodies that a critical hit leaves.
 * ReadFighter turns a character's file into a Fighter once, and the template's function then sets
 * up each new object from it without reading the file again. The "kind" selects a row in KindOf,
 * which ties together the behaviours to add and the clips they may ask for. The agent has to be on
 * the object first, since later steps fill it in or look it up.
 */
#include "content/cast/fighters.h"

#include "ai/sensors.h"
#include "combatants/camera_offset_behaviour.h"
#include "combatants/component_chopped_body.h"
#include "combatants/component_player.h"
#include "combatants/enemy_components.h"
#include "content/cast/figure.h"
#include "content/cast/tuning.h"
#include "content/data/assets.h"
#include "core/agent.h"
#include "core/anim_component.h"
#include "core/anim_sets/anim_set_player.h"
#include "core/anim_sets/enemy_anim_sets.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

/// All that a fighter's file says, read once for all its copies.
struct Fighter {
    // Set from the "kind"; it is handed the fighter it belongs to, so that it can take the eye
    // range and the scream from there.
    void (*AddKind)(SceneObject& root, const Fighter& fighter) = nullptr;
    int Experience = 0;
    /// Radius and height.
    Vector2 Body;
    float EyeRange = 0;
    class Tuning Tuning;
    // Pairs of a list in Agent and the sounds to put there. Only lists that the file names are
    // present; the others keep what Agent starts with.
    std::vector<std::pair<Agent::Sounds Agent::*, Agent::Sounds>> Sounds;
    Ref<AudioClip> WeaponOff;
    Ref<AudioClip> Scream;
};

// He gets no fading material: death would hand him to a pool, and he would revive without his shadow.
void AddPlayer(SceneObject& root, const Fighter& fighter) {
    root.Add<AnimSetPlayer>();
    root.Add<AnimComponent>().TypeOfFSM = E_AnimFSMTypes::Player;
    root.Add<ComponentPlayer>();
    root.Add<CameraOffsetBehaviour>();
    root.Add<PlayerSensorEyes>().EyeRange = fighter.EyeRange;
}

template <class Set, E_AnimFSMTypes kMachine, class Type>
void AddEnemy(SceneObject& root, const Fighter& fighter) {
    // Needs the Agent that MakeFighter adds before it calls this. Each enemy gets a fading
    // material of his own, so that one can fade while the others stay solid.
    root.Get<Agent>()->TransparentMaterial = MakeFadingMaterial();
    root.Add<Set>();
    root.Add<AnimComponent>().TypeOfFSM = kMachine;
    [[maybe_unused]] Type& type = root.Add<Type>();
    // Only some enemy types have a `ScreamSound`. For the rest this line is left out at compile
    // time, and a "Scream" in the file has no effect.
    if constexpr (requires { type.ScreamSound; }) type.ScreamSound = fighter.Scream;
    SensorEyes& eyes = root.Add<SensorEyes>();
    eyes.EyeRange = fighter.EyeRange;
    // One who spawned with his back to the player would otherwise hold up the fight until he is struck.
    eyes.FieldOfView = 360;
}

constexpr std::pair<std::string_view, Agent::Sounds Agent::*> kSoundLists[] = {
    {"Spawn", &Agent::SpawnSounds},         {"PrepareAttack", &Agent::PrepareAttackSounds},
    {"Berserk", &Agent::BerserkSounds},     {"Step", &Agent::StepSounds},
    {"Roll", &Agent::RollSounds},           {"AttackMiss", &Agent::AttackMissSounds},
    {"AttackHit", &Agent::AttackHitSounds}, {"AttackBlock", &Agent::AttackBlockSounds}};

void ReadSounds(const DataNode& sounds, Fighter& fighter) {
    // The keys of `kSoundLists` are repeated here: a list added to only the table would be refused
    // as an unknown member.
    sounds.AllowOnly({"Spawn", "PrepareAttack", "Berserk", "Step", "Roll", "AttackMiss", "AttackHit",
                      "AttackBlock", "WeaponOff", "Scream"});
    for (const auto& [key, list] : kSoundLists) {
        if (sounds[key]) fighter.Sounds.emplace_back(list, Assets::Sounds(sounds[key].Text()));
    }
    if (sounds["WeaponOff"]) fighter.WeaponOff = Assets::Sound(sounds["WeaponOff"].Text());
    if (sounds["Scream"]) fighter.Scream = Assets::Sound(sounds["Scream"].Text());
}

/// What a character's "kind" gives a fighter: his behaviours, and the clips that they may ask for.
struct Kind {
    // AddPlayer or one form of AddEnemy; Fighter keeps this pointer.
    void (*Add)(SceneObject& root, const Fighter& fighter);
    std::vector<std::string> (*Clips)();
};

template <class Set>
std::vector<std::string> ClipsOf() {
    // A set made just for this question, so the clips can be listed without a scene or a fighter.
    return Set().AllClips();
}

template <class Set, E_AnimFSMTypes kMachine, class Type>
constexpr Kind Enemy() {
    return {&AddEnemy<Set, kMachine, Type>, &ClipsOf<Set>};
}

Kind KindOf(const DataNode& kind) {
    using enum E_AnimFSMTypes;
    // Animation set, state machine and component in a row belong to the same enemy. A new kind
    // needs only a row here, and both its fighter and its list of clips follow from it.
    return kind.Choice<Kind>({
        {"Player", {&AddPlayer, &ClipsOf<AnimSetPlayer>}},
        {"Peasant", Enemy<AnimSetEnemyPeasant, Peasant, ComponentEnemyPeasant>()},
        {"Swordsman", Enemy<AnimSetEnemySwordsMan, Swordsman, ComponentEnemySwordsman>()},
        {"DoubleSwordsman",
         Enemy<AnimSetEnemyDoubleSwordsman, DoubleSwordsman, ComponentEnemyDoubleSwordsman>()},
        {"Archer", Enemy<AnimSetEnemyArcher, Archer, ComponentEnemyArcher>()},
        {"MiniBoss", Enemy<AnimSetEnemyMiniBoss, MiniBoss01, ComponentEnemyMiniBoss>()},
        {"BossOrochi", Enemy<AnimSetEnemyBossOrochi, BossOrochi, ComponentEnemyBossOrochi>()},
    });
}

Fighter ReadFighter(const Character& character) {
    Fighter fighter;
    fighter.AddKind = KindOf(character["kind"]).Add;
    // Looked up through the character, so one that is "like" another may set its own value;
    // without any it is 0.
    fighter.Experience = character["experience"] ? character["experience"].IntIn(0, 100000) : 0;
    // A body of no width or height has no side to slide along, and its sweeps divide by zero.
    fighter.Body = character["body"].Vec2In({0.1f, 0.5f}, {5, 20});
    // There is no fallback here, unlike for the experience.
    fighter.EyeRange = character["eyes"].FloatIn(1, 100);
    fighter.Tuning = Tuning(character.Tuning());
    ReadSounds(character["sounds"], fighter);
    return fighter;
}

void AddBody(SceneObject& root, Vector2 size) {
    CharacterBody& body = root.Add<CharacterBody>();
    body.Radius = size.x;
    body.Height = size.y;
    // The centre is half the height up, so the body stands on the object's origin: a height of 1.8
    // puts it at 0.9.
    body.Center = {0, size.y / 2, 0};
}

}  // namespace

std::vector<std::string> ClipsOfKind(const DataNode& kind) { return KindOf(kind).Clips(); }

// The result is dropped; the call is made for the errors it throws.
void ReadFighterOf(const Character& character) { ReadFighter(character); }

Ref<Template> MakeFighter(std::string name, const Ref<const Character>& character) {
    // ReadFighter runs here, while the template is made, so bad data throws now and not when the
    // first copy appears. The lambda also keeps the character alive for as long as the template
    // exists.
    return std::make_shared<Template>(std::move(name),
                                      [character, fighter = ReadFighter(*character)](SceneObject& root) {
                                          Agent& agent = root.Add<Agent>();
                                          // Dress makes a new material for each object, and the
                                          // agent keeps hold of it next to the fading one.
                                          agent.DiffuseMaterial = Dress(root, *character).Material;
                                          agent.Experience = fighter.Experience;
                                          agent.WeaponOff = fighter.WeaponOff;
                                          for (const auto& [list, clips] : fighter.Sounds) agent.*list = clips;
                                          fighter.Tuning.ApplyTo(agent.BlackBoard);
                                          AddBody(root, fighter.Body);
                                          root.Add<AudioSource>();
                                          // Comes last, as AddEnemy looks up the agent that was
                                          // added above.
                                          fighter.AddKind(root, fighter);
                                      });
}

Ref<Template> MakeDeadBody(std::string name, const CutBody& body) {
    // Copying the body copies only its three references, so all dead bodies from this template
    // share mesh, skeleton and clip. The sound is looked up once, with the template.
    return std::make_shared<Template>(std::move(name), [body, sound = Assets::Sound("cut")](SceneObject& root) {
        SkinnedMeshRenderer& skin = AddSkin(root);
        skin.Mesh = body.Mesh;
        skin.SetSkeleton(body.Skeleton);
        root.Add<Animation>().AddClip(body.Fall);
        root.Add<AudioSource>().Clip = sound;
        ComponentChoppedBody& chopped = root.Add<ComponentChoppedBody>();
        // The very material that the skin is drawn with, not a copy, together with a fading one
        // made for this body.
        chopped.DiffuseMaterial = skin.Material;
        chopped.TransparentMaterial = MakeFadingMaterial();
    });
}

}  // namespace lanternfall
