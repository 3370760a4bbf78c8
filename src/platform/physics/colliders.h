#pragma once

#include <limits>
#include <optional>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace lanternfall {

/// Anything that bodies or rays can meet.
class Collider : public Component {};

/// A collider of the level: solid, or a trigger volume that bodies enter and leave. Volumes stand upright:
/// only the yaw of their rotation counts. Shape and place are read when the volume is switched on.
class Volume : public Collider {
public:
    enum class Shape { Box, Ramp, Sphere };

    Vector3 Center;
    bool IsTrigger = false;
    /// Has the place read again every physics step. Such a volume is tested against every body.
    bool Moves = false;

    Shape GetShape() const { return shape_; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Volume(Shape shape) : shape_(shape) {}

private:
    friend class PhysicsWorld;

    virtual Vector3 LocalSize() const = 0;

    Shape shape_;
    int slot_ = -1;
};

/// Bodies stand on its top and slide along its sides. A top less than half a metre up is stepped onto.
class BoxCollider : public Volume {
public:
    BoxCollider() : Volume(Shape::Box) {}

    Vector3 Size = Vector3::One();

private:
    Vector3 LocalSize() const override { return Size; }
};

/// A wedge in a box of `Size`: its surface rises from the box's bottom at -z to the box's top at +z.
class RampCollider : public Volume {
public:
    RampCollider() : Volume(Shape::Ramp) {}

    Vector3 Size = Vector3::One();

private:
    Vector3 LocalSize() const override { return Size; }
};

/// A round trigger volume; it is never solid.
class SphereTrigger : public Volume {
public:
    SphereTrigger() : Volume(Shape::Sphere) { IsTrigger = true; }

    float Radius = 0.5f;

private:
    Vector3 LocalSize() const override { return Vector3::One() * (2 * Radius); }
};

/// What a body touched during a move.
struct Contacts {
    bool Below = false;
    bool Sides = false;

    bool Any() const { return Below || Sides; }
};

/// A character's body: an upright cylinder standing at its transform.
class CharacterBody : public Collider {
public:
    float Radius = 0.4f;
    float Height = 1.8f;
    /// Kept for the game to move and restore; the body stands on its own feet wherever this is.
    Vector3 Center{0, 0.9f, 0};
    /// Off: it blocks no other body and sets off no trigger, but still meets the ground and the walls.
    bool DetectCollisions = true;

    /// Sweeps the body, sliding along walls and other bodies. A body at rest on the ground has contact below.
    /// A move that presses down, however little, steps down onto ground as far below as it would step up.
    Contacts Move(Vector3 displacement);

    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Vector3 Point;
    float Distance = 0;
    class Collider* Collider = nullptr;
};

namespace Physics {

/// The nearest solid box or ramp on one of the layers. Triggers and bodies are not hit. The direction need
/// not be normalised.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction,
                              float maxDistance = std::numeric_limits<float>::infinity(),
                              LayerMask layers = kAllLayers);

}  // namespace Physics

}  // namespace lanternfall
