#pragma once

#include "content/scenery/outlines.h"

namespace lanternfall {

struct EdgeStyle;
struct FloorStyle;

/// A level area, or a path whose height follows its spine.
struct Floor {
    Polygon Outline;
    float Height = 0;
    /// The middle of a path, with a point wherever it turns or its slope changes. Empty for an area.
    std::vector<Vector3> Spine;
    float Width = 0;
    /// A floor without a style is the track of a lift: the land makes way for it, but nobody walks on it.
    const FloorStyle* Style = nullptr;
    const EdgeStyle* Edge = nullptr;

    bool IsPath() const { return !Spine.empty(); }
    bool IsWalkable() const { return Style != nullptr; }
    /// At the nearest point, for one outside.
    float HeightNear(Vector2 point) const;
};

/// A stretch of the border of all that is walkable. The walkable side is on its left.
struct Border {
    std::vector<Vector2> Points;
    int Floor = 0;
};

/// All the floors of a level, taken together.
class Ground {
public:
    Ground() = default;
    explicit Ground(std::vector<Floor> floors);

    const std::vector<Floor>& Floors() const { return floors_; }
    const std::vector<Border>& Borders() const { return borders_; }
    Patch Extent() const { return extent_; }

    /// Null off the walkable ground. An area comes before the paths that start in it.
    const Floor* FloorAt(Vector2 point) const;
    /// The distance to the nearest border: positive on walkable ground, negative off it.
    float Clearance(Vector2 point) const;
    /// The height up to which something at this point leaves the player in the camera's sight, wherever he
    /// stands.
    float Headroom(Vector2 point) const;

private:
    /// Where a line from south to north meets a border.
    struct Crossing {
        float z;
        float Height;
        bool Enters;
    };

    void TraceBorders(int floor);
    void IndexBorder(const Border& border);
    int ColumnOf(float x) const;

    std::vector<Floor> floors_;
    std::vector<Border> borders_;
    Patch extent_;
    std::vector<std::vector<Crossing>> columns_;
};

}  // namespace lanternfall
