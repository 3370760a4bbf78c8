#pragma once

#include "platform/math/color.h"
#include "platform/scene/routine.h"

namespace lanternfall {

class AudioSource;
class SceneObject;
class Sprite;

/// The gradual changes that the screens share. All run in scaled time.
namespace Fades {

/// Shows the sprite and raises its opacity from nothing.
Routine ShowSprite(Sprite* s, float time);
/// Lowers the sprite's opacity from full and hides it; a transparent one goes at once.
Routine DisappearSprite(Sprite* s, float time);

/// Moves the source's volume from one level to the other; a speed of 1 takes a second.
Routine Volume(AudioSource& source, float from, float to, float speed);

/// The count of waits of `interval` that have ended since `began`, and at least one more than `done`. A
/// routine's waits count from when the last was due, so a frame longer than the interval ends several at once:
/// a fade that took one step a frame would last twice as long at 20 frames a second as at 60.
int WaitsEnded(float began, float interval, int done);

/// Switches a canvas panel on and raises the alpha of its image a step after every interval. The alpha runs on
/// past opaque, so that the panel has been whole for a while when this ends.
Routine InPanel(SceneObject& panel, Color& color, float interval, float step);
/// The quick form with which the menu's loading picture comes in.
Routine InLoadingPicture(SceneObject& panel, Color& color);

}  // namespace Fades

}  // namespace lanternfall
