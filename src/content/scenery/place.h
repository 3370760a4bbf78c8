#pragma once

#include "content/scenery/prop.h"
#include "platform/graphics/atmosphere.h"

namespace lanternfall {

class Camera;

/// Band names, each hashed to a bit. Two names may share one, so it can only rule a name out.
using BandSet = std::uint64_t;

/// A strip of ground at some distance inside the border of a floor or a land.
struct Band {
    /// What scatter rules know it by.
    std::string Name;
    BandSet Bit = 0;
    /// Each pair holds the values at the band's outer and inner side.
    Vector2 Depth;
    Vector2 Height;
    Vector2 Rough;
    Color Outer;
    Color Inner;
    /// Replaces the colour in patches.
    std::optional<Color> Mottle;
    float Shade = 0;
    float Glow = 0;
};

/// The cross-section of a kind of ground, from its border inward. The last band never ends.
struct Profile {
    std::vector<Band> Bands;
    /// How far the border wanders, in metres.
    float Wobble = 0;
    bool Rises = false;

    const Band& BandAt(float depth) const;
};

/// What stands along the edge of a floor: spans between posts, or loose props.
struct EdgeStyle {
    const Prop* Post = nullptr;
    const Prop* Span = nullptr;
    std::vector<const Prop*> Loose;
    float Every = 2;
    float Offset = 0;
    /// Takes over where this one would hide the player.
    const EdgeStyle* Low = nullptr;
};

/// Flagstones or planks. A width of 0 makes planks that span their path.
struct Paving {
    Vector2 Size;
    float Gap = 0;
    float Missing = 0;
    float Margin = 0;
    float Ragged = 0;
    Color Tint;
};

struct FloorStyle {
    Profile Paint;
    std::optional<Paving> Paved;
    const EdgeStyle* Edge = nullptr;
    /// A bridge or a deck: the land passes beneath it.
    bool Raised = false;
};

struct ScatterRule {
    std::vector<std::string> On;
    BandSet OnBits = 0;
    std::vector<const Prop*> Props;
    /// Planted rows stand this far apart; anything else strays within a cell of this size.
    Vector2 Spacing;
    bool InRows = false;
    float Clump = 0;
    Vector2 Scale;
    std::optional<float> Turn;
};

/// Leaves, snow or sparks adrift around the player.
struct Weather {
    Color Tint;
    float Rate = 0;
    float Size = 0;
    Vector3 Wind;
    bool Glows = false;
};

/// One of assets/places/: the colours, light, music, kinds of ground and props that its levels share.
class Place {
public:
    /// Reads the place that a level or a stage names, with that file's own additions to it.
    explicit Place(const DataNode& user, const PropSources& sources = {});
    Place(const Place&) = delete;

    PropLibrary Props;
    std::string Music;
    Atmosphere Sky;
    /// What a shadow leaves of the light.
    Color Shadow;
    std::optional<Weather> Drift;

    /// The level ground between the floors and the lands.
    Profile Verge;
    float VergeWidth = 0;
    std::vector<ScatterRule> Scatter;
    const FloorStyle* AreaFloor = nullptr;
    const FloorStyle* PathFloor = nullptr;
    const Profile* OpenLand = nullptr;

    const FloorStyle& FloorNamed(const DataNode& name) const;
    const Profile& LandNamed(const DataNode& name) const;
    /// Null for "none".
    const EdgeStyle* EdgeNamed(const DataNode& name) const;
    void ApplySky(Camera& camera) const;
    /// These replace `Sky` with `Shadow`, and `Drift`.
    void ReadSky(const DataNode& data);
    void ReadWeather(const DataNode& data);

private:
    void ReadStyles(const DataNode& data);
    void ReadEdges(const DataNode& edges);
    FloorStyle ReadFloor(const DataNode& data) const;
    ScatterRule ReadScatter(const DataNode& data);

    std::map<std::string, FloorStyle> floors_;
    std::map<std::string, Profile> lands_;
    std::map<std::string, EdgeStyle> edges_;
};

}  // namespace lanternfall
