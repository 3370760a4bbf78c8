#pragma once

#include "content/scenery/ground.h"
#include "content/scenery/place.h"

namespace lanternfall {

/// A stretch of water, cliff or field. It gives way to the floors and to the lands listed after it.
struct Land {
    Polygon Outline;
    const Profile* Kind = nullptr;
    /// The height that its profile counts from; without one it follows the floors nearby.
    std::optional<float> Level;
    /// The level ground left between it and the floors.
    float Verge = 0;
};

/// A prop that was put somewhere by hand.
struct PlacedProp {
    const Prop* Model = nullptr;
    Vector2 At;
    float Yaw = 0;
    float Scale = 1;
    /// Above whatever it stands on.
    float Lift = 0;
    /// Its entry in the file.
    DataNode Source;
    /// Somebody else makes an object of it, so the scenery only keeps its place free.
    bool Separate = false;
    /// Props of one name are one object in a level, which a lever can show or hide; a brief one hides again
    /// by itself.
    std::string Name;
    bool Brief = false;

    Patch Footprint() const { return {At, Model->Solid * Scale, Yaw}; }
    /// A member of an entry written as an object; absent for one written as a list.
    DataNode Option(std::string_view key) const { return Source.IsObject() ? Source[key] : DataNode{}; }
};

/// A fence or a wall that stands apart from the floors.
struct EdgeLine {
    std::vector<Vector2> Points;
    const EdgeStyle* Style = nullptr;
};

/// Everything that the scenery is generated from.
struct Landscape {
    /// Reads the place, and the lands, lines and props that `file` lists at its top.
    explicit Landscape(const DataNode& file, const PropSources& sources = {});

    /// Adds ["name", x, z, turn, scale] or {"prop": ...} entries whose places count from `origin`.
    void AddProps(const DataNode& list, Vector2 origin);
    /// Gives the floor the "floor" and "edge" that `data` names.
    void Style(Floor& floor, const DataNode& data) const;

    std::shared_ptr<Place> Setting;
    Ground Floors;
    std::vector<Land> Lands;
    std::vector<EdgeLine> Lines;
    std::vector<PlacedProp> Props;
    /// Shadows and light that come from no prop, such as a posed figure's and its lantern's.
    std::vector<Facet> Casters;
    std::vector<Prop::Lamp> Lamps;
    /// For a stage, which is seen from any side: the land goes on this far around the origin. Without it the
    /// land is made for the game's camera: as far as that sees, and never between it and the player.
    std::optional<float> StageRadius;
};

}  // namespace lanternfall
