#pragma once

#include "platform/physics/colliders.h"

namespace lanternfall {

/// A body's shape at one place.
struct Cylinder {
    Vector3 Feet;
    float Radius;
    float Height;
};

/// A volume's shape in the world.
struct UprightShape {
    /// A top up to this far above the feet is ground to step onto; a higher one is a wall.
    static constexpr float kStepHeight = 0.5f;
    /// Surfaces this close count as touching.
    static constexpr float kSkin = 0.02f;

    Volume::Shape Kind = Volume::Shape::Box;
    Vector3 Center;
    Vector3 Half;
    /// The direction of its own z axis.
    float Sine = 0;
    float Cosine = 1;

    /// Half the size of the axis-aligned box around it.
    Vector3 Reach() const;
    bool Overlaps(const Cylinder& body) const;
    /// The height of its top under the feet, if they can stand on it.
    std::optional<float> Support(Vector3 feet) const;
    /// The shortest horizontal move that frees the body, if the shape is a wall to it and they overlap.
    std::optional<Vector3> PushOut(const Cylinder& body) const;
    /// The distance along a ray of unit direction to where it enters.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    Vector3 ToLocalDirection(Vector3 v) const {
        return {v.x * Cosine - v.z * Sine, v.y, v.x * Sine + v.z * Cosine};
    }
    Vector3 ToWorldDirection(Vector3 v) const {
        return {v.x * Cosine + v.z * Sine, v.y, v.z * Cosine - v.x * Sine};
    }
    Vector3 ToLocal(Vector3 point) const { return ToLocalDirection(point - Center); }
    /// From the nearest point of its footprint to a local point, horizontally.
    Vector3 Outside(Vector3 local) const { return (local - Max(-Half, Min(local, Half))).Flat(); }
    float TopAt(float localZ) const;
};

}  // namespace lanternfall
