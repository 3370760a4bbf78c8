/*
 * Builds an uneven triangle grid over a landscape and tells what surface lies at a point. The
 * constructor ranks floor styles and lands as regions, lays the grid, marks the corners a camera
 * can see and surveys those for height and for depth inside each region. `ForEachFacet` cuts the
 * surveyed triangles by region and band into coloured facets, while `At` works out region, band
 * and height for one point. Both take the regions in the same order and let the first with a
 * positive depth win, so they must change together. Visiting facets also leaves band bits on the
 * corners for `BandsNear`.
 */
#include "content/scenery/terrain.h"

#include <algorithm>

#include "content/shapes/noise.h"

namespace lanternfall {
namespace {

constexpr float kCell = 1.3f;
constexpr float kStray = 0.27f * kCell;
// The surface lies a little under the fighters' feet, which leaves room for paving and for blood.
constexpr float kSink = 0.05f;
// A floor's paint reaches this far past its outline, under the edging.
constexpr float kPaintSpread = 0.45f;
// The rails of a lift lie this deep, so that its car comes flush with the floors.
constexpr float kTrackBed = 0.5f;
constexpr float kToneRange = 0.09f;
// At this distance a floor's weight in `Survey` is 1/19⁴, under a hundred-thousandth, so the
// rougher distance hardly shifts the height beside a floor near by.
constexpr float kFarFromFloor = 19;
constexpr float kFarFromLand = 14;
// The depth of a point that is inside nothing. Negated, it stands for a headroom or an inset
// without limit.
constexpr float kOutside = -100;

// What the game's camera sees around the player at 21:9, pulled back, over ground a few metres below him.
constexpr float kSeenBehind = 10;
constexpr float kSeenAhead = 18;
constexpr float kSeenAside = 19;
// The view widens with distance: 18 metres ahead it reaches 19 + 9 = 28 metres aside, and 10
// metres behind only 19 - 5 = 14. `LayGrid` grows the floors' extent by the same 28.
constexpr float kSeenAsidePerMetreAhead = 0.5f;

// Negated twice, as in `-Highest(-values)`, it gives the lowest of the three.
float Highest(Vector3 values) { return std::max({values.x, values.y, values.z}); }

/// Beyond `far` the distance to the outline's box serves, which is much quicker to find.
float DepthNear(const Polygon& outline, const Patch& box, Vector2 point, float far) {
    // How far the point is outside the box on each axis, and zero on an axis where it is within.
    const Vector2 away{std::max(0.0f, std::abs(point.x - box.Centre.x) - box.Size.x / 2),
                       std::max(0.0f, std::abs(point.y - box.Centre.y) - box.Size.y / 2)};
    return away.SqrLength() > far * far ? -away.Length() : DepthInside(outline, point);
}

// Zero at the band's outer side and one at its inner side: in a band from 1 to 3, a depth of 2
// gives 0.5. The two sides must differ, or this divides by zero.
float ShareOf(const Band& band, float depth) { return (depth - band.Depth.x) / (band.Depth.y - band.Depth.x); }

}  // namespace

/// A convex part of a triangle; at first the whole of it.
struct Terrain::Piece {
    // Corners are kept as weights, not positions, so any value known at the triangle's corners can
    // be read at a cut with one dot product.
    std::array<Weights, 10> Corners{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::size_t Count = 3;

    /// The part in which a value, given at the triangle's corners, is not negative.
    Piece Where(Vector3 values) const {
        // No corner is negative, so nothing is cut away.
        if (Highest(-values) <= 0) return *this;
        Piece kept{.Count = 0};
        // One step can add two corners, so the loop goes on only while the array has room for
        // both.
        for (std::size_t i = 0; i < Count && kept.Count + 2 <= Corners.size(); ++i) {
            const Weights next = Corners[(i + 1) % Count];
            const float here = Dot(Corners[i], values);
            const float there = Dot(next, values);
            if (here >= 0) kept.Corners[kept.Count++] = Corners[i];
            // The edge crosses zero here. With 3 at this end and -1 at the other, the cut lies at
            // 3 / 4 of the way. The signs differ, so the divisor is never zero.
            if ((here >= 0) != (there >= 0))
                kept.Corners[kept.Count++] = Lerp(Corners[i], next, here / (here - there));
        }
        return kept;
    }
};

// The landscape is kept by reference and the regions point into it, so it must outlive the terrain
// and its lands must not move. The order of the steps matters: the size of `depths_` needs both
// regions and corners, and the survey needs the marks. Unseen corners stay unsurveyed, and
// `TriangleOf` refuses triangles that touch them.
Terrain::Terrain(const Landscape& landscape) : landscape_(landscape) {
    ListRegions();
    LayGrid();
    MarkSeen();
    depths_.assign(corners_.size() * regions_.size(), kOutside);
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        if (corners_[i].Seen) Survey(static_cast<int>(i));
    }
}

Patch Terrain::Extent() const {
    const Vector2 size = Vector2{columns_ - 1.0f, rows_ - 1.0f} * kCell;
    return {origin_ + size / 2, size};
}

// The order is the precedence: floor styles first, then the lands from last to first, so that a
// later land covers an earlier one, and open land under them all.
void Terrain::ListRegions() {
    for (const Floor& floor : landscape_.Floors.Floors()) {
        // Every floor gets a box, even one that adds no region, because `Survey` steps through
        // boxes and floors side by side.
        floorBoxes_.push_back(Patch::Around(floor.Outline));
        const auto same = [&](const Region& region) { return region.Style == floor.Style; };
        if (floor.IsWalkable() && !floor.Style->Raised &&
            std::none_of(regions_.begin(), regions_.end(), same)) {
            regions_.push_back({.Kind = &floor.Style->Paint, .Style = floor.Style});
        }
    }
    for (auto land = landscape_.Lands.rbegin(); land != landscape_.Lands.rend(); ++land) {
        regions_.push_back({.Kind = land->Kind, .Source = &*land, .Box = Patch::Around(land->Outline)});
    }
    // Having no style, this entry also ends the loop over styled regions in `Survey`, even when
    // there are no lands.
    regions_.push_back({.Kind = landscape_.Setting->OpenLand});
}

void Terrain::LayGrid() {
    const Patch extent =
        landscape_.StageRadius
            ? Patch{}.Grown(*landscape_.StageRadius)
            : landscape_.Floors.Extent().Grown(kSeenAside + kSeenAhead * kSeenAsidePerMetreAhead);
    origin_ = extent.Centre - extent.Size / 2;
    // Counts corners, one more than the squares: a width of 14 makes 11 squares and 12 columns.
    columns_ = CeilToInt(extent.Size.x / kCell) + 1;
    rows_ = CeilToInt(extent.Size.y / kCell) + 1;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Vector2 stray{Jitter(column, row, 1), Jitter(column, row, 2)};
            const Vector2 at = origin_ + Vector2{column * kCell, row * kCell} + stray * kStray;
            corners_.push_back({.At = at,
                                .Seen = at.Length() < landscape_.StageRadius.value_or(0),
                                .FoldsOtherWay = Jitter(column, row, 7) > 0,
                                .Bump = Jitter(column, row, 3)});
        }
    }
}

// Puts the player at every second metre along each floor's outline and marks the corners in view
// from there. The view is a trapezoid that widens towards higher rows.
void Terrain::MarkSeen() {
    if (landscape_.StageRadius) return;
    const auto indexOf = [](float offset, int count) {
        // Clamping keeps a view that reaches past the grid on its outermost corners.
        return std::clamp(RoundToInt(offset / kCell), 0, count - 1);
    };
    const auto markAround = [&](Vector2 player) {
        const Vector2 at = player - origin_;
        for (int row = indexOf(at.y - kSeenBehind, rows_); row <= indexOf(at.y + kSeenAhead, rows_); ++row) {
            const float aside = kSeenAside + (row * kCell - at.y) * kSeenAsidePerMetreAhead;
            const int last = indexOf(at.x + aside, columns_);
            for (int column = indexOf(at.x - aside, columns_); column <= last; ++column)
                corners_[row * columns_ + column].Seen = true;
        }
    };
    for (const Floor& floor : landscape_.Floors.Floors()) {
        for (float along = LengthOf(floor.Outline); along >= 0; along -= 2)
            markAround(StationAt(floor.Outline, along).At);
    }
}

// Fills in one corner: its base height, blended from the floors around it, and its depths inside
// floors and regions. `InFloor` must be set before `SurveyLands`, which reads it.
void Terrain::Survey(int index) {
    Corner& corner = corners_[index];
    float* depths = &depths_[index * regions_.size()];
    const float paint = kPaintSpread + Noise(corner.At / 1.9f, 4) * 0.25f;
    float inSolidFloor = corner.InBridge = kOutside;
    float inTrack = kOutside;
    float heights = 0;
    float weights = 0;
    const Patch* box = floorBoxes_.data();
    for (const Floor& floor : landscape_.Floors.Floors()) {
        const float depth = DepthNear(floor.Outline, *box++, corner.At, kFarFromFloor);
        // The small addition avoids a division by zero inside a floor. Where a path overlaps
        // another floor, the weights are 10⁴ against 10⁸, so the other floor sets the height.
        const float gap = std::max(0.0f, -depth) + (floor.IsPath() ? 0.1f : 0.01f);
        const float weight = 1 / (gap * gap * gap * gap);
        heights += floor.HeightNear(corner.At) * weight;
        weights += weight;
        float& deepest = floor.IsWalkable() && !floor.Style->Raised ? inSolidFloor : corner.InBridge;
        deepest = std::max(deepest, depth);
        if (!floor.IsWalkable()) inTrack = std::max(inTrack, depth);
        // Styled regions come first in the list, so the first one without a style ends the search.
        for (std::size_t i = 0; regions_[i].Style; ++i) {
            if (regions_[i].Style == floor.Style) depths[i] = std::max(depths[i], depth + paint);
        }
    }
    corner.Base = (weights > 0 ? heights / weights : 0) - kSink;
    // The bed is at full depth inside a track, fades out over a metre around it and vanishes
    // inside solid floor. Half a metre outside the track and well away from solid floor, the
    // ground sinks by 0.25.
    corner.Base -= kTrackBed * Clamp01(inTrack + 1) * Clamp01(-inSolidFloor);
    corner.InFloor = std::max(inSolidFloor, corner.InBridge);
    corner.InPaint = corner.InFloor + paint;
    corner.Tone = 1 + Noise(corner.At / 4.6f, 10) * kToneRange;
    const float headroom = landscape_.StageRadius ? -kOutside : landscape_.Floors.Headroom(corner.At) - 0.6f;
    // The ceiling never drops below the base, so capping a height in `HeightAt` cannot push the
    // ground under its own base.
    corner.Ceiling = std::clamp(headroom, corner.Base, corner.Base - kOutside);
    SurveyLands(index, inSolidFloor);
}

void Terrain::SurveyLands(int index, float inSolidFloor) {
    const Corner& corner = corners_[index];
    float* depths = &depths_[index * regions_.size()];
    const float broad = Noise(corner.At / 8, 5) + Noise(corner.At / 3.1f, 6) * 0.25f;
    float taken = kOutside;
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        const Region& region = regions_[i];
        if (!region.Style) {
            // A land that rises keeps off bridges too; one that falls passes beneath them.
            const float verge = region.Source ? region.Source->Verge : landscape_.Setting->VergeWidth;
            // Positive once the corner is farther from the floors than the verge: 5 metres away
            // with a verge of 2 gives 3.
            const float offFloors = -(region.Kind->Rises ? corner.InFloor : inSolidFloor) - verge;
            const float wobble = broad * region.Kind->Wobble;
            // The wobble is held to 15 percent at the verge and reaches its full size 6 metres
            // beyond it, which keeps the border near floors steady.
            depths[i] = offFloors + wobble * Lerp(0.15f, 1, offFloors / 6);
            if (region.Source)
                depths[i] = std::min(
                    depths[i], DepthNear(region.Source->Outline, region.Box, corner.At, kFarFromLand) + wobble);
        }
        const float own = depths[i];
        // A land counts its depth from whatever it gives way to, so that their heights meet.
        if (!region.Style) depths[i] = std::min(own, -taken);
        // Takes the depth before it was capped, so that later lands measure from the real border
        // of this one.
        taken = std::max(taken, own);
    }
}

std::optional<Terrain::Triangle> Terrain::TriangleOf(int column, int row, int half) const {
    if (column < 0 || row < 0 || column + 1 >= columns_ || row + 1 >= rows_) return std::nullopt;
    const int first = row * columns_ + column;
    const int clockwise[] = {first, first + columns_, first + columns_ + 1, first + 1};
    // Half 0 starts at corner 0 or 1 and half 1 at the corner opposite. Starting at 0 and 2 splits
    // the square from `first` to its far corner; starting at 1 and 3 splits it along the other
    // diagonal.
    const int start = corners_[first].FoldsOtherWay + half * 2;
    const Triangle triangle{clockwise[start], clockwise[(start + 1) & 3], clockwise[(start + 2) & 3]};
    if (!corners_[triangle[0]].Seen || !corners_[triangle[1]].Seen || !corners_[triangle[2]].Seen)
        return std::nullopt;
    return triangle;
}

Vector3 Terrain::DepthsOf(const Triangle& triangle, std::size_t region) const {
    const auto of = [&](int corner) { return depths_[triangle[corner] * regions_.size() + region]; };
    return {of(0), of(1), of(2)};
}

// Only the bands of a floor style use the joint paint depth. Which part of a triangle belongs to
// the style still comes from `DepthsOf`.
Vector3 Terrain::BandDepthsOf(const Triangle& triangle, std::size_t region) const {
    return regions_[region].Style ? ValuesOf(triangle, &Corner::InPaint) : DepthsOf(triangle, region);
}

Vector3 Terrain::ValuesOf(const Triangle& triangle, float Corner::*value) const {
    return {corners_[triangle[0]].*value, corners_[triangle[1]].*value, corners_[triangle[2]].*value};
}

float Terrain::HeightAt(const Triangle& triangle, Weights weights, const Region* region, const Band& band,
                        float depth) const {
    float height = Dot(weights, ValuesOf(triangle, &Corner::Base));
    if (!region) return height;
    // A land with a level leads the ground from the base to that level across its first band,
    // whatever band is being filled.
    if (region->Source && region->Source->Level)
        height = Lerp(height, *region->Source->Level, ShareOf(region->Kind->Bands[0], depth));
    const float share = ShareOf(band, depth);
    height += Lerp(band.Height.x, band.Height.y, share);
    height += Lerp(band.Rough.x, band.Rough.y, share) * Dot(weights, ValuesOf(triangle, &Corner::Bump));
    return std::min(height, Dot(weights, ValuesOf(triangle, &Corner::Ceiling)));
}

std::optional<Terrain::Spot> Terrain::At(Vector2 point) const {
    // Corners stray, so the point may belong to the neighbour on the side that it is nearer to.
    const Vector2 cell = (point - origin_) / kCell;
    const int column = static_cast<int>(std::floor(cell.x));
    const int row = static_cast<int>(std::floor(cell.y));
    const int otherColumn = cell.x - column < 0.5f ? column - 1 : column + 1;
    const int otherRow = cell.y - row < 0.5f ? row - 1 : row + 1;
    // Bit 0 of `i` picks the half, bit 1 the column and bit 2 the row, so the point's own square
    // is tried first.
    for (int i = 0; i < 8; ++i) {
        const auto triangle = TriangleOf(i & 2 ? otherColumn : column, i & 4 ? otherRow : row, i & 1);
        if (!triangle) continue;
        const Vector2 a = corners_[(*triangle)[0]].At - point;
        const Vector2 b = corners_[(*triangle)[1]].At - point;
        const Vector2 c = corners_[(*triangle)[2]].At - point;
        // Twice the area facing each corner, positive inside because the corners run clockwise.
        // Divided by their sum they become weights: 1, 1 and 2 give 0.25, 0.25 and 0.5.
        const Vector3 areas{Cross(c, b), Cross(a, c), Cross(b, a)};
        // The slack keeps a point on a shared edge from being missed by both triangles through
        // rounding.
        if (std::min({areas.x, areas.y, areas.z}) > -1e-4f)
            return SpotIn(*triangle, areas / (areas.x + areas.y + areas.z));
    }
    return std::nullopt;
}

BandSet Terrain::BandsNear(Vector2 point) const {
    // Whichever triangle holds the point, it has a corner among those of the point's square.
    const Vector2 cell = (point - origin_) / kCell;
    // Written as a negation so that a NaN is turned away too. The upper limits keep the corners to
    // the right and above inside the grid.
    if (!(cell.x >= 0 && cell.y >= 0 && cell.x < columns_ - 1 && cell.y < rows_ - 1)) return 0;
    const Corner* first = &corners_[static_cast<int>(cell.y) * columns_ + static_cast<int>(cell.x)];
    return first[0].Bands | first[1].Bands | first[columns_].Bands | first[columns_ + 1].Bands;
}

Terrain::Spot Terrain::SpotIn(const Triangle& triangle, Weights weights) const {
    Spot spot{.Surface = &landscape_.Setting->Verge.Bands[0],
              .Inset = -kOutside,
              .InFloor = Dot(weights, ValuesOf(triangle, &Corner::InFloor)),
              .InBridge = Dot(weights, ValuesOf(triangle, &Corner::InBridge))};
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        if (Dot(weights, DepthsOf(triangle, i)) <= 0) continue;
        const float depth = Dot(weights, BandDepthsOf(triangle, i));
        spot.Surface = &regions_[i].Kind->BandAt(depth);
        // The distance to the nearer side: a depth of 1.5 in a band from 1 to 3 gives 0.5.
        spot.Inset = std::min(depth - spot.Surface->Depth.x, spot.Surface->Depth.y - depth);
        spot.Height = HeightAt(triangle, weights, &regions_[i], *spot.Surface, depth);
        return spot;
    }
    spot.Height = HeightAt(triangle, weights, nullptr, *spot.Surface, 0);
    return spot;
}

void Terrain::ForEachFacet(const Visitor& visit) {
    // Two halves for each corner. Those in the last column and row have no square, and
    // `TriangleOf` returns nothing for them.
    for (int i = 0; i < columns_ * rows_ * 2; ++i) {
        if (const auto triangle = TriangleOf(i / 2 % columns_, i / 2 / columns_, i % 2))
            CutTriangle(visit, *triangle);
    }
}

void Terrain::CutTriangle(const Visitor& visit, const Triangle& triangle) {
    Piece rest;
    for (std::size_t i = 0; i < regions_.size() && rest.Count > 0; ++i) {
        const Vector3 inRegion = DepthsOf(triangle, i);
        if (Highest(inRegion) <= 0) continue;
        const Piece inside = rest.Where(inRegion);
        const Vector3 depths = BandDepthsOf(triangle, i);
        const Profile& profile = *regions_[i].Kind;
        const Band* last = &profile.BandAt(Highest(depths));
        // Walks from the band at the lowest depth to the one at the highest, which needs a
        // profile's bands to lie in one array in order of depth.
        for (const Band* band = &profile.BandAt(-Highest(-depths)); band <= last; ++band) {
            const Piece strip = inside.Where(depths - Vector3::One() * band->Depth.x)
                                    .Where(Vector3::One() * band->Depth.y - depths);
            FillPiece(visit, triangle, strip, &regions_[i], *band, depths);
        }
        // What this region took is removed, so later regions share only the remainder and no
        // facets overlap.
        rest = rest.Where(-inRegion);
    }
    FillPiece(visit, triangle, rest, nullptr, landscape_.Setting->Verge.Bands[0], {});
}

void Terrain::FillPiece(const Visitor& visit, const Triangle& triangle, const Piece& piece,
                        const Region* region, const Band& band, Vector3 depths) {
    if (piece.Count < 3) return;
    const Vector2 a = corners_[triangle[0]].At;
    const Vector2 b = corners_[triangle[1]].At;
    const Vector2 c = corners_[triangle[2]].At;
    // Drawn once per triangle, so that all facets cut from it share one shade and mottling.
    const float fold = Jitter(triangle[0], triangle[1], 8);
    const float mottle = band.Mottle ? 0.45f + Noise((a + b + c) / 3 / 3.7f, 9) * 1.1f + fold * 0.12f : 0;
    // Marks all three corners even if the piece touches none of them, so `BandsNear` may report
    // too much but does not miss a band.
    for (const int corner : triangle) corners_[corner].Bands |= band.Bit;
    const Vector3 tones = ValuesOf(triangle, &Corner::Tone);
    Facet facet{.Glow = band.Glow};
    const auto setCorner = [&](int corner, Weights weights) {
        const float depth = Dot(weights, depths);
        const Color color = Lerp(band.Outer, band.Inner, ShareOf(band, depth));
        facet.Points[corner] = AtHeight(a * weights.x + b * weights.y + c * weights.z,
                                        HeightAt(triangle, weights, region, band, depth));
        facet.Colors[corner] =
            Lerp(color, band.Mottle.value_or(color), mottle).Shaded(Dot(weights, tones) + fold * band.Shade);
    };
    setCorner(0, piece.Corners[0]);
    // A fan around the first corner, which works because pieces are convex: five corners give
    // three facets.
    for (std::size_t i = 2; i < piece.Count; ++i) {
        setCorner(1, piece.Corners[i - 1]);
        setCorner(2, piece.Corners[i]);
        // A cut through a corner can leave a sliver without area, which has no normal.
        if (!facet.Normal().IsZero()) visit(facet);
    }
}

}  // namespace lanternfall
