/*
 * Plain shapes for points and areas, whose containment tests count the border as inside.
 */
#pragma once

#include "platform/math/vector.h"

namespace lanternfall {

/// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float Width = 0;
    float Height = 0;

    constexpr Vector2 Center() const { return {x + Width / 2, y + Height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + Width && p.y >= y && p.y <= y + Height;
    }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 Center;
    Vector3 Size;

    // `low` must not exceed `high` on any axis, or the size turns negative and contains nothing.
    // From -1 to 3 gives centre 1 and size 4.
    static constexpr Bounds Between(Vector3 low, Vector3 high) { return {(low + high) / 2, high - low}; }
    constexpr Vector3 Low() const { return Center - Size / 2; }
    constexpr Vector3 High() const { return Center + Size / 2; }
    constexpr bool Contains(Vector3 point) const {
        // Doubles the distance instead of halving the size: with centre 1 and size 4, a point at 3
        // gives 4 and is just inside.
        const Vector3 away = Abs(point - Center) * 2;
        return away.x <= Size.x && away.y <= Size.y && away.z <= Size.z;
    }
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction;
};

}  // namespace lanternfall
