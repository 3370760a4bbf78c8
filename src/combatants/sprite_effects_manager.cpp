/*
 * Puts blood decals and blob shadows on the ground as sprites of one `SpriteManager`. Each decal
 * lies on a scene object of its own, which goes back to a spare list when the decal is removed,
 * while a shadow is tied to the object that casts it. Settled blood is held to a cap in
 * `PhysicsUpdate`, and shadows are laid on the ground anew in `AfterUpdate`. `OnCreate` has to run
 * first, since it finds the sprite manager that the rest uses.
 */
#include "combatants/sprite_effects_manager.h"

#include "gui/sprites/sprite_manager.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace lanternfall {

/// A square of the ground atlas, in texels; its bottom row is counted from the top.
struct SpriteEffectsManager::Cell {
    int Left;
    int Bottom;
    int Size;
};

void SpriteEffectsManager::OnCreate() {
    Instance = this;
    SpriteManager = Object().Get<class SpriteManager>();
}

void SpriteEffectsManager::PhysicsUpdate() {
    // Only one decal goes in a step, so 33 with a cap of 30 take three steps. The test for empty
    // keeps `front()` valid even under a negative cap.
    if (Sprites.empty() || static_cast<int>(Sprites.size()) <= MaxSprites) return;
    RemoveDecal(Sprites.front());
    Sprites.erase(Sprites.begin());
}

void SpriteEffectsManager::AfterUpdate() {
    for (Sprite* shadow : Shadows) {
        if (!shadow->hidden()) shadow->TransformToGround();
    }
    SpriteManager->UpdatePositions();
}

void SpriteEffectsManager::CreateBlood(const Transform& under) {
    constexpr Cell kOddSplash{0, 256, 128};
    constexpr Cell kEvenSplash{128, 128, 128};
    const float size = Random::Range(0.9f, 1.3f);
    SceneObject& splash = PlaceDecalObject("splash", under);
    Sprites.push_back(AddSprite(splash, size, size, Random::Range(0, 10) % 2 ? kOddSplash : kEvenSplash));
}

void SpriteEffectsManager::CreateBloodSlatter(const Transform& under, float minLen, float maxLen) {
    constexpr Cell kSplatter{0, 128, 128};
    constexpr float kDropSize = 0.2f;
    constexpr float kFirstSize = 0.5f;
    constexpr float kSpreadPerSecond = 0.8f;
    const float maxSize = Random::Range(minLen, maxLen);
    Sprite* sprite = AddSprite(PlaceDecalObject("splatter", under), kDropSize, kDropSize, kSplatter);
    // Spreading starts from 0.5, not from the size the sprite is made with; at 0.8 a second a pool
    // of 1.3 is full after about one second.
    StartRoutine(UpdateSplatter(sprite, kFirstSize, maxSize, kSpreadPerSecond));
}

// A splatter counts toward the cap only once it has settled, so none is removed under this routine.
Routine SpriteEffectsManager::UpdateSplatter(Sprite* sprite, float size, float maxSize, float speed) {
    while (size < maxSize) {
        size = std::min(size + speed * Time::Delta(), maxSize);
        sprite->SetSizeXZ(size, size);
        co_await WaitForEndOfFrame();
    }
    Sprites.push_back(sprite);
}

void SpriteEffectsManager::ReleaseBloodSprites() {
    for (Sprite* decal : Sprites) RemoveDecal(decal);
    Sprites.clear();
}

void SpriteEffectsManager::CreateShadow(SceneObject& parent, float width, float height) {
    constexpr Cell kShadow{172, 213, 85};
    constexpr float kLift = 0.2f;
    const auto spare = std::find_if(Shadows.begin(), Shadows.end(), [](Sprite* s) { return s->hidden(); });
    if (spare != Shadows.end()) {
        (*spare)->SetClient(&parent);
        (*spare)->SetSizeXZ(width, height);
        SpriteManager->ShowSprite(*spare);
        return;
    }
    Sprite* shadow = Shadows.emplace_back(AddSprite(parent, width, height, kShadow));
    // Raised only when the sprite is made: a reused shadow still has its offset, and adding the
    // lift again would raise it by 0.2 each time.
    shadow->offset.y += kLift;
    shadow->SetSizeXZ(width, height);
}

void SpriteEffectsManager::ReleaseShadow(const SceneObject& parent) {
    for (Sprite* shadow : Shadows) {
        if (shadow->client() == &parent) SpriteManager->HideSprite(shadow);
    }
}

void SpriteEffectsManager::ReleaseShadows() {
    for (Sprite* shadow : Shadows) {
        // A freed quad keeps these, and the next blood on it would float or stay unseen.
        shadow->offset = {};
        SpriteManager->ShowSprite(shadow);
        SpriteManager->RemoveSprite(shadow);
    }
    Shadows.clear();
}

Sprite* SpriteEffectsManager::AddSprite(SceneObject& client, float width, float height, const Cell& cell) {
    return SpriteManager->AddSprite(&client, width, height, cell.Left, cell.Bottom, cell.Size, cell.Size,
                                    false);
}

SceneObject& SpriteEffectsManager::PlaceDecalObject(const char* name, const Transform& under) {
    if (spareObjects_.empty()) spareObjects_.push_back(&SceneObject::Create(name));
    SceneObject& object = *spareObjects_.back();
    spareObjects_.pop_back();
    // A spare object may have served the other kind of decal, so it is named anew.
    object.Name = name;
    object.GetTransform().SetPosition(under.Position());
    object.GetTransform().SetRotation(Quaternion::FromYaw(static_cast<float>(Random::Range(0, 360))));
    return object;
}

void SpriteEffectsManager::RemoveDecal(Sprite* decal) {
    // The object is fetched while the sprite is still in use, because `RemoveSprite` gives the
    // sprite up.
    spareObjects_.push_back(decal->client());
    SpriteManager->RemoveSprite(decal);
}

}  // namespace lanternfall
