#pragma once

#include "content/scenery/chunks.h"
#include "content/scenery/light_map.h"
#include "content/scenery/terrain.h"
#include "platform/random.h"

namespace lanternfall {

/// Generates all that stands still in a landscape and merges it into a few meshes. It has no part in the game.
class Scenery {
public:
    /// The landscape must outlive it.
    explicit Scenery(const Landscape& landscape);

    /// The height of the floor at the point, or else of the terrain.
    float HeightAt(Vector2 point) const;
    Vector3 PositionOf(const PlacedProp& prop) const {
        return AtHeight(prop.At, HeightAt(prop.At) + prop.Lift);
    }
    /// An empty object that stands where the prop does.
    SceneObject& CreateAnchor(const PlacedProp& prop, SceneObject* parent) const;
    /// The area, seen from above, of those parts of the prop that would hide the player from the game's camera.
    float HidingArea(const PlacedProp& prop) const;

    void Add(const Prop& prop, const Matrix4& placement, float shade = 1);
    /// Stretches a span, which runs along x from -1 to 1, between two points. Its uprights stay upright.
    void AddSpan(const Prop& prop, Vector3 from, Vector3 to);

    /// Once, at the end: lights it all and creates the meshes, as the children of a new object. The lamps'
    /// halos face the view.
    SceneObject& Build(Vector3 view);

private:
    struct Instance {
        const Prop* Model;
        Matrix4 Placement;
        float Shade;
    };

    Matrix4 PlacementOf(const PlacedProp& prop) const;
    void AddGround(const Facet& facet);
    void CastLight();
    bool Hides(const Prop& prop, Vector3 at, float scale) const;
    bool IsTaken(Vector2 point, float radius) const;
    void Pave(const Floor& floor);
    void LayPlanks(const Floor& floor, const Polygon& deck, float yaw);
    void LayStones(const Floor& floor, Patch strip);
    void AddTile(const Floor& floor, const Polygon& clockwise);
    void AddEdging(const std::vector<Vector2>& line, const EdgeStyle& style, const Floor* floor);
    void AddEdgePiece(Vector3 from, Vector3 to, const EdgeStyle& style, bool last);
    void Scatter(const ScatterRule& rule, int seed);
    void ScatterOne(const ScatterRule& rule, Vector2 at);

    const Landscape& landscape_;
    Terrain terrain_;
    RandomSource random_{1};
    LightMap lightMap_;
    /// What takes the light map: terrain, paving and low props.
    Chunks ground_;
    Chunks props_;
    /// The tall props, which wait until all the shadows are known.
    std::vector<Instance> instances_;
};

/// A patch of a place around the origin, for a backdrop: {"place", "look", "radius", "floors", "lands",
/// "lines", "props"}. A floor is an outline with "y", "floor" and "edge".
Landscape ReadStage(const DataNode& stage, const PropSources& sources = {});
/// The camera, if given, gets the place's sky.
SceneObject& BuildStage(const Landscape& stage, Camera* camera = nullptr);

/// Leaves, snow or sparks that drift around the object, if the place has any.
void AddWeather(const Place& place, SceneObject& centre);

}  // namespace lanternfall
