#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace lanternfall {

class Sprite;
class SpriteManager;

/// Blood and blob shadows on the ground, drawn by the `SpriteManager` on the same object.
class SpriteEffectsManager : public Behaviour {
public:
    static inline Handle<SpriteEffectsManager> Instance;

    /// Above this many blood decals the oldest go.
    int MaxSprites = 30;

    void CreateBlood(const Transform& under);
    /// A pool of blood that spreads to a random width between the two.
    void CreateBloodSlatter(const Transform& under, float minLen, float maxLen);
    void ReleaseBloodSprites();

    void CreateShadow(SceneObject& parent, float width, float height);
    /// Hides the object's shadows; they wait for the next `CreateShadow`.
    void ReleaseShadow(const SceneObject& parent);
    void ReleaseShadows();

    /// The blood decals that have settled, oldest first.
    const std::vector<Sprite*>& BloodSprites() const { return Sprites; }
    const std::vector<Sprite*>& ShadowSprites() const { return Shadows; }

    void OnCreate() override;
    void PhysicsUpdate() override;
    void AfterUpdate() override;

private:
    struct Cell;

    Sprite* AddSprite(SceneObject& client, float width, float height, const Cell& cell);
    SceneObject& PlaceDecalObject(const char* name, const Transform& under);
    void RemoveDecal(Sprite* decal);
    Routine UpdateSplatter(Sprite* sprite, float size, float maxSize, float speed);

    std::vector<Sprite*> Sprites;
    std::vector<Sprite*> Shadows;
    /// The objects of decals that are gone. Without their reuse every blow would grow the scene.
    std::vector<SceneObject*> spareObjects_;
    class SpriteManager* SpriteManager = nullptr;
};

}  // namespace lanternfall
