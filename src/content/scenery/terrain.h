#pragma once

#include "content/scenery/landscape.h"

namespace lanternfall {

/// The faceted surface of a landscape.
///
/// Every corner of an uneven grid knows how deep it lies inside each floor and land. Each triangle is cut where
/// those depths pass from one band to the next, which gives shores, banks and terraces crisp edges however
/// narrow they are.
class Terrain {
public:
    struct Spot {
        float Height = 0;
        const Band* Surface = nullptr;
        /// How far it is from the sides of its band.
        float Inset = 0;
        /// How deep it lies inside any floor, and inside a bridge or a lift's track; negative outside.
        float InFloor = 0;
        float InBridge = 0;
    };

    using Visitor = std::function<void(const Facet&)>;

    explicit Terrain(const Landscape& landscape);

    Patch Extent() const;
    /// Empty where there is no terrain because nobody would see it.
    std::optional<Spot> At(Vector2 point) const;
    void ForEachFacet(const Visitor& visit);
    /// At least the bands that are at the point; far quicker than `At`. Known once the facets have been
    /// visited.
    BandSet BandsNear(Vector2 point) const;

private:
    /// The floors of one style, or one land.
    struct Region {
        const Profile* Kind = nullptr;
        const FloorStyle* Style = nullptr;
        const Land* Source = nullptr;
        Patch Box;
    };

    struct Corner {
        Vector2 At;
        bool Seen = false;
        /// Which diagonal splits the square north-east of it.
        bool FoldsOtherWay = false;
        float Base = 0;
        float Ceiling = 0;
        float Bump = 0;
        float InFloor = 0;
        float InBridge = 0;
        /// The depth inside the paint of all floors together, so that no rim runs across the mouth of a path.
        float InPaint = 0;
        /// Broad patches of lighter and darker ground.
        float Tone = 1;
        /// Of the triangles that meet here.
        BandSet Bands = 0;
    };

    using Triangle = std::array<int, 3>;
    /// A point in a triangle as the weights of its corners.
    using Weights = Vector3;
    struct Piece;

    void ListRegions();
    void LayGrid();
    void MarkSeen();
    void Survey(int index);
    void SurveyLands(int index, float inSolidFloor);

    std::optional<Triangle> TriangleOf(int column, int row, int half) const;
    Vector3 DepthsOf(const Triangle& triangle, std::size_t region) const;
    Vector3 BandDepthsOf(const Triangle& triangle, std::size_t region) const;
    Vector3 ValuesOf(const Triangle& triangle, float Corner::*value) const;
    float HeightAt(const Triangle& triangle, Weights weights, const Region* region, const Band& band,
                   float depth) const;
    Spot SpotIn(const Triangle& triangle, Weights weights) const;
    void CutTriangle(const Visitor& visit, const Triangle& triangle);
    void FillPiece(const Visitor& visit, const Triangle& triangle, const Piece& piece, const Region* region,
                   const Band& band, Vector3 depths);

    const Landscape& landscape_;
    /// The earlier ones come first where they overlap.
    std::vector<Region> regions_;
    std::vector<Patch> floorBoxes_;
    Vector2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Corner> corners_;
    /// For each corner, its depth inside each region.
    std::vector<float> depths_;
};

}  // namespace lanternfall
