#pragma once

#include <array>

#include "content/data/data_node.h"
#include "platform/math/quaternion.h"

namespace lanternfall {

/// A figure's attitude in an animator's terms, for a figure 1.8 m tall that faces +z. The rig solves the limbs.
/// Each field is read from the JSON member named beside it; angles are degrees.
struct Pose {
    enum Side { kLeft, kRight };

    struct Limbs {
        /// "handL", "handR": from the point between the shoulders.
        Vector3 Hand;
        /// "bladeL", "bladeR": [tilt, angle]. The angle is taken from straight ahead, towards the direction
        /// that the tilt names: 0 up, 90 right, -90 left, 180 down. The edge faces the way of a falling angle.
        /// "cutL" and "cutR" also put the hand on the arc of that swing, so a blow is one tilt and a few
        /// angles.
        Quaternion Blade;
        /// "footL", "footR": [x, y, z, yaw] of the sole.
        Vector3 Foot;
        float FootYaw = 0;
    };

    Vector3 Hips;  ///< "hips"
    Vector3 Body;  ///< "body": lean forward, twist right, bend left; pelvis and chest share it.
    Vector3 Head;  ///< "head": the same three, whatever the body does.
    std::array<Limbs, 2> Sides;

    float Grip = 0;     ///< "grip": 1 puts the left hand on the hilt in the right.
    float Breath = 0;   ///< "breath": 1 is breathed out.
    float Wind = 0;     ///< "wind": 1 makes the scarf stream.
    float Drawn = 0;    ///< "drawn": 1 shows the weapons in the hands, 0 the stowed ones.
    float Lantern = 0;  ///< "lantern": 1 moves it from the sash to the left hand.

    /// These move the finished figure. Angles count whole turns, so a later key must not take them back.
    float Spin = 0;  ///< "spin": yaw.
    Vector2 Tumble;  ///< "tumble": [forward, left].
    Vector3 Shift;   ///< "shift": never into the ground, so a large drop lays the figure down.
};

/// Hands and blades travel on arcs, by the shorter way.
Pose Blend(const Pose& from, const Pose& to, float factor);

/// Named poses: the shared library, and a character's own, which hide those of the same name.
class PoseLibrary {
public:
    PoseLibrary(DataNode shared, DataNode own) : shared_(std::move(shared)), own_(std::move(own)) {}

    /// Applies the poses of a text such as "lunge ~windR" in order; "~" mirrors one.
    void ApplyNamed(Pose& pose, const DataNode& names, int depth = 0) const;
    /// Sets the fields that the object names, after those of the poses in its "like".
    void ApplyFields(Pose& pose, const DataNode& fields, int depth = 0) const;

private:
    DataNode shared_;
    DataNode own_;
};

}  // namespace lanternfall
