/*
 * Small behaviours that dress a level: two animate their object's transform and rest while its
 * mesh is not visible, one copies the camera's rotation, one removes its object on weak hardware
 * and one writes an inventory to the log.
 */
#include "game/world/decorations.h"

#include "game/game.h"
#include "platform/clock.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers.h"
#include "platform/log.h"

namespace lanternfall {
namespace {

// An object without a mesh of its own counts as seen, so it keeps moving.
bool IsOutOfSight(const MeshRenderer* mesh) { return mesh && !mesh->IsVisible(); }

}  // namespace

void RotateObject::Start() { Mesh = Object().Get<MeshRenderer>(); }

void RotateObject::Update() {
    if (IsOutOfSight(Mesh)) return;
    GetTransform().Rotate(Vector3{RotationSpeedX, RotationSpeedY, RotationSpeedZ} * Time::Delta());
}

void ScaleAnimationOnObject::Start() { Mesh = Object().Get<MeshRenderer>(); }

void ScaleAnimationOnObject::Update() {
    if (IsOutOfSight(Mesh)) return;
    // Time stands still while the object is unseen, so the pulse goes on from where it stopped. At
    // `Speed` 1 a full swing takes 2 seconds.
    ScaleTime += Speed * Time::Delta();
    const float swing = Type == Scaletype::Sinerp ? std::sin(ScaleTime * kPi) : std::cos(ScaleTime * kPi);
    // A centre of 3 and a peek of 2 swing between 1 and 5. Sinerp sets out from the centre, Coserp
    // from the centre plus the peek.
    GetTransform().SetLocalScale(Center + ScalePeek * swing);
}

void AudioListenerBehaviour::Start() {
    if (const Camera* camera = Camera::Main()) CameraTransform = &camera->GetTransform();
}

void AudioListenerBehaviour::AfterUpdate() {
    if (CameraTransform) GetTransform().SetRotation(CameraTransform->Rotation());
}

void DestroyOn3G::OnCreate() {
    if (Game::IsLowEndHardware()) Object().Destroy();
}

void LogResources::Log() {
    // Holds the references until the end, which keeps the bare texture pointers below valid.
    const std::vector<Ref<Resource>> assets = Resources::Loaded();
    std::vector<const Texture*> textures;
    for (const Ref<Resource>& asset : assets) {
        if (const auto* texture = dynamic_cast<const Texture*>(asset.get())) textures.push_back(texture);
    }
    Log::Info("number of textures " + std::to_string(textures.size()));
    for (const Texture* texture : textures) {
        Log::Info(texture->Name + " " + std::to_string(texture->Width) + "x" + std::to_string(texture->Height));
    }
    const std::vector<SceneObject*> objects = SceneObject::All();
    // Counts assets and scene objects together: 300 assets and 200 objects give 500, textures
    // included.
    Log::Info("number of objects " + std::to_string(assets.size() + objects.size()));
    for (const Ref<Resource>& asset : assets) Log::Info(asset->Name);
    for (const SceneObject* object : objects) Log::Info(object->Name);
}

}  // namespace lanternfall
