#pragma once

#include <string_view>

namespace lanternfall {

class AudioSource;
class Camera;
class SceneObject;

/// Offers the sprite batches' materials "Gui/Gui4G", "Gui/Score" and "Gui/Ground".
void InstallScreenResources();

/// The game object and the ad manager, so that a run can begin in this scene. Only the first of each stays.
void AddLastingObjects();
/// A main camera with ears, on a background of ink.
Camera& AddScreenCamera();
/// A source that sounds the same wherever the listener is, with that sound as its clip if one is named.
AudioSource& AddInterfaceSound(SceneObject& object, std::string_view sound = {});
/// Loops, once it is played.
AudioSource& AddMusic(SceneObject& object, std::string_view piece);

}  // namespace lanternfall
