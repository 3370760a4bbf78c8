/*
 * Holds the building blocks that the screens share: sprite materials, the lasting objects, a main
 * camera, and sources for interface sounds and music. The materials are registered by name and
 * loaded by that name later, so `InstallScreenResources` has to run before a scene asks for one.
 */
#include "content/screens/scene_basics.h"

#include "content/data/assets.h"
#include "core/layers.h"
#include "game/game.h"
#include "overlay/ads_manager.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"

namespace lanternfall {
namespace {

// Sheets on the ground are drawn as decals and take the scene's fog; those for the screen use
// neither depth nor fog.
Ref<Material> SpriteMaterial(std::string_view atlas, bool onGround) {
    return std::make_shared<Material>(Surface{.MainTexture = Assets::Picture(atlas),
                                              .Blend = BlendMode::Alpha,
                                              .Depth = onGround ? DepthMode::Decal : DepthMode::Off,
                                              .Lit = false,
                                              .Fogged = onGround,
                                              .TwoSided = true});
}

}  // namespace

void InstallScreenResources() {
    Resources::Add("Gui/Gui4G", SpriteMaterial("atlas_gui", false));
    Resources::Add("Gui/Score", SpriteMaterial("atlas_score", false));
    Resources::Add("Gui/Ground", SpriteMaterial("atlas_ground", true));
}

void AddLastingObjects() {
    SceneObject::Create("Game").Add<Game>();
    SceneObject::Create("Ads").Add<AdsManager>();
}

Camera& AddScreenCamera() {
    SceneObject& object = SceneObject::Create("Camera");
    object.Add<AudioListener>();
    auto& camera = object.Add<Camera>();
    camera.IsMain = true;
    camera.Background = Color::FromHex(0x1d1a2b);
    // Every layer but the sprite interface's, so this camera does not draw those sprites.
    camera.CullingMask = ~MaskOf(kSpriteGuiLayer);
    return camera;
}

AudioSource& AddInterfaceSound(SceneObject& object, std::string_view sound) {
    auto& source = object.Add<AudioSource>();
    source.Spatial = false;
    // Without a name the clip is left unset, for callers that choose one later, as `AddMusic`
    // does.
    if (!sound.empty()) source.Clip = Assets::Sound(sound);
    return source;
}

AudioSource& AddMusic(SceneObject& object, std::string_view piece) {
    AudioSource& source = AddInterfaceSound(object);
    // Music is looked up among the resources, so "menu" becomes "Music/menu".
    source.Clip = Resources::Load<AudioClip>("Music/" + std::string(piece));
    source.Loop = true;
    return source;
}

}  // namespace lanternfall
