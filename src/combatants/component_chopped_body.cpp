/*
 * Runs one chopped body from its spawn to its return to the mission. `Activate` places it,
 * restarts its animation and sound and starts the `Fadeout` routine, which bleeds, waits, fades
 * and hands the object back.
 */
#include "combatants/component_chopped_body.h"

#include "combatants/combat_effects_manager.h"
#include "combatants/sprite_effects_manager.h"
#include "game/mission.h"
#include "gui/gui_manager.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/graphics/renderers.h"

namespace lanternfall {

void ComponentChoppedBody::OnCreate() {
    Anims = Object().Get<Animation>();
    Audio = Object().Get<AudioSource>();
    renderer_ = Object().GetInChildren<SkinnedMeshRenderer>();
    // Holds the last frame, so the body stays down until it fades.
    Anims->DefaultWrap = WrapMode::ClampForever;
    Anims->SetWrapMode(Anims->DefaultClip(), WrapMode::ClampForever);
}

void ComponentChoppedBody::Activate(const Transform& spawn) {
    constexpr float kLyingSeconds = 5;
    GetTransform().SetPosition(spawn.Position());
    GetTransform().SetRotation(spawn.Rotation());
    Anims->Play();
    if (Audio) Audio->Play();
    // An earlier fade left the transparent material on the renderer.
    renderer_->Material = DiffuseMaterial;
    StartRoutine(Fadeout(kLyingSeconds));
    GuiManager::Instance->ShowBloodSplash();
}

Routine ComponentChoppedBody::Fadeout(float delay) {
    constexpr float kAlphaPerSecond = 4;
    // Leaving before the first wait also skips the blood on the ground and the disappear effect.
    if (!TransparentMaterial) co_return;
    co_await WaitForSeconds(0.1f);
    SpriteEffectsManager::Instance->CreateBloodSlatter(GetTransform(), 2, 3);
    co_await WaitForSeconds(delay);

    CombatEffectsManager::Instance->PlayDisappearEffect(GetTransform().Position(), GetTransform().Forward());
    renderer_->Material = TransparentMaterial;
    // At 4 per second the fade takes about a quarter of a second.
    for (float alpha = 1; alpha > 0; alpha -= kAlphaPerSecond * Time::Delta()) {
        TransparentMaterial->SetColor("_Color", Color::White(alpha));
        co_await WaitForEndOfFrame();
    }
    // The last alpha set in the loop was above zero.
    TransparentMaterial->SetColor("_Color", Color::White(0));
    Mission::Instance->ReturnDeadBody(Object());
}

}  // namespace lanternfall
