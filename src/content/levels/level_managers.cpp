/*
 * Creates the scene objects that hold a level's shared managers: the sprite interface, the combat
 * effects, the arrows and the sprites drawn on the ground. One table of effects drives both the
 * loading of their prefabs and the list of their names, so the two cannot drift apart.
 */
#include "content/levels/level_managers.h"

#include "combatants/combat_effects_manager.h"
#include "combatants/projectile_manager.h"
#include "combatants/sprite_effects_manager.h"
#include "content/screens/scene_basics.h"
#include "core/layers.h"
#include "gui/gui_manager.h"
#include "gui/sprites/sprite_ui.h"
#include "platform/graphics/material.h"
#include "platform/scene/template.h"

namespace lanternfall {

void BuildGui() {
    auto& sprites = SceneObject::Create("SpriteUI").Add<SpriteUI>();
    sprites.UILayer = MaskOf(kSpriteGuiLayer);
    SceneObject& object = SceneObject::Create("GuiManager");
    AddInterfaceSound(object);
    // Takes the address of the component made above, so the sprite object has to be created first.
    object.Add<GuiManager>().DefaultSpriteUI = &sprites;
}

namespace {

using Effects = CombatEffectsManager;

// Pairs each prefab's name with the member that receives it. An effect without a row here gets no
// prefab from the loop below and is missing from the list of names.
constexpr std::pair<const char*, Effects::CombatEffect Effects::*> kKinds[] = {
    {"Blood", &Effects::Blood},       {"BloodBig", &Effects::BloodBig},
    {"BlockHit", &Effects::BlockHit}, {"BlockBreak", &Effects::BlockBreak},
    {"Critical", &Effects::Critical}, {"Knockdown", &Effects::Knockdown},
    {"Spawn", &Effects::Spawn},       {"Disappear", &Effects::Disappear},
    {"Whirl", &Effects::Whirl},       {"Roll", &Effects::Roll}};

}  // namespace

std::vector<std::string> CombatEffectNames() {
    std::vector<std::string> names;
    for (const auto& kind : kKinds) names.emplace_back(kind.first);
    return names;
}

void BuildEffects() {
    auto& effects = SceneObject::Create("CombatEffects").Add<Effects>();
    // The row "Blood", for example, loads "Effects/Blood" into `effects.Blood.Prefab`.
    for (const auto& kind : kKinds)
        (effects.*kind.second).Prefab = Resources::Load<Template>(std::string("Effects/") + kind.first);
    SceneObject::Create("Projectiles").Add<ProjectileManager>().Arrow = Resources::Load<Template>("Arrow");

    SceneObject& decals = SceneObject::Create("GroundSprites");
    // Before its batch, or the shadows would trail their fighters by a frame.
    decals.Add<SpriteEffectsManager>();
    auto& batch = decals.Add<SpriteManager>();
    batch.material = Resources::Load<Material>("Gui/Ground");
    batch.plane = SpriteManager::SPRITE_PLANE::XZ;
}

}  // namespace lanternfall
