#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace lanternfall {

class Animation;
class Camera;
class CameraOffsetBehaviour;

/// Sits on the rig that carries the main camera. It trails the player, shakes, plays cut-scene clips and,
/// while the game state is `Game`, owns the time scale and the field of view.
class CameraBehaviour : public Behaviour {
public:
    static inline Handle<CameraBehaviour> Instance;
    /// The shakes of the combo levels 0 to 2, then that of a big injury: clips that the camera's eye carries.
    static constexpr std::string_view kShakeClips[] = {"shakeCombo1", "shakeCombo2", "shakeCombo3",
                                                       "shakeInjury"};

    /// The player's character; it must carry a `CameraOffsetBehaviour`.
    SceneObject* Target = nullptr;

    /// Snaps to the place behind the target.
    void Reset();
    /// Jumps there and resumes following.
    void Activate(Vector3 position, Vector3 lookAt);

    /// The level runs from 0 to 2.
    void ComboShake(int comboLevel);
    void BigInjuryShake();
    /// Plays a clip of the rig. With `overrideBehaviour` it is a cut scene: following stops, and fades to
    /// black hide both cuts.
    void PlayCameraAnim(std::string_view animName, bool overrideBehaviour, bool fade);

    /// The player cannot be hurt from here until `InterpolateScaleFovBack`.
    void InterpolateTimeScale(float newTimeScale, float inTime);
    void InterpolateFov(float newFov, float inTime);
    void InterpolateScaleFovBack();
    /// Calls `InterpolateScaleFovBack` after that much scaled time, unless another easing starts first.
    void InterpolateScaleFovBackAfter(float delay);

    void OnCreate() override;
    void Start() override;
    void AfterUpdate() override;

private:
    /// A value on its way to another.
    struct Easing {
        float Current = 0;
        float From = 0;
        float To = 0;
        float Duration = 0;
        float Elapsed = 0;
        bool Finished = true;

        void Begin(float from, float to, float duration);
        float Step();
    };

    void Follow();
    Vector3 LookDirection() const;
    void Shake(std::string_view clip);
    Routine FadeInOutAndCameraPlay(std::string animName);
    Routine FadeInOutAndCameraPlayEnd(float delay);

    /// The main camera's player has the shakes, the rig's own the cut scenes.
    class Animation* Animation = nullptr;
    class Animation* ParentAnimation = nullptr;
    CameraOffsetBehaviour* Offset = nullptr;
    Camera* camera_ = nullptr;
    /// Until then a cut scene moves the rig.
    float DisabledTime = 0;
    float BaseFov = 0;
    Easing fov_;
    Easing timeScale_{.Current = 1};
};

}  // namespace lanternfall
