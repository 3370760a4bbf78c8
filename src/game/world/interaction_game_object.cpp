/*
 * The shared course of a use: Use starts the camera, the sounds and the clip, and AnimationDone
 * follows after the clip's length to hide objects and, if so set, the object itself. Subclasses
 * call Use from DoInteraction, and Rewind followed by the base Restart to make the object ready
 * again.
 */
#include "game/world/interaction_game_object.h"

#include "combatants/camera_behaviour.h"
#include "game/world/prop_animation.h"
#include "platform/animation/animation_clip.h"

namespace lanternfall {
namespace {

constexpr std::string_view kAnimationDone = "AnimationDone";

// The setter is passed in because a use switches objects singly, while Restart switches them with
// their children. Null entries are skipped.
void SwitchAll(const std::vector<SceneObject*>& objects, void (SceneObject::*set)(bool), bool active) {
    for (SceneObject* object : objects) {
        if (object) (object->*set)(active);
    }
}

}  // namespace

void InteractionGameObject::Start() { PropAnimation(InteractionObject).WrapOnce(); }

void InteractionGameObject::Enable(bool enable) {
    Enabled = enable;
    // `Enabled` records the wish even when a spent object stays hidden.
    Object().SetActive(enable && !spent_);
}

float InteractionGameObject::Use(const Ref<const AnimationClip>& clip) {
    OnInteractionStart();
    const float length = PropAnimation(InteractionObject).Play(clip);
    // Goes through a virtual method, so a subclass's override runs. Without a clip the length is 0
    // and the end follows with no wait.
    CallLater(kAnimationDone, &InteractionGameObject::AnimationDone, length);
    return length;
}

void InteractionGameObject::AnimationDone() {
    OnInteractionEnd();
    spent_ = DisableAfterUse;
    if (spent_) Object().SetActiveRecursively(false);
}

void InteractionGameObject::OnInteractionStart() {
    if (CameraAnimation) CameraBehaviour::Instance->PlayCameraAnim(CameraAnimation->Name, true, true);
    StartTimedSounds(Sounds);
    SwitchAll(ObjectsToShow, &SceneObject::SetActive, true);
}

void InteractionGameObject::OnInteractionEnd() { SwitchAll(ObjectsToHide, &SceneObject::SetActive, false); }

void InteractionGameObject::Rewind(const Ref<const AnimationClip>& clip) {
    // The end of an interrupted use would otherwise hide the object again after the restart.
    CancelCalls(kAnimationDone);
    spent_ = false;
    Object().SetActiveRecursively(true);
    PropAnimation(InteractionObject).Rewind(clip);
}

void InteractionGameObject::Restart() {
    SwitchAll(ObjectsToShow, &SceneObject::SetActiveRecursively, false);
    SwitchAll(ObjectsToHide, &SceneObject::SetActiveRecursively, true);
    InteractionObjectUsable = true;
    // A fight that the player did not survive has left it switched off.
    Enabled = true;
}

}  // namespace lanternfall
