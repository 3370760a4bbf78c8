// The parts of `Scenery` that decide where paving, edging and scattered props go.
#include <algorithm>

#include "content/scenery/scenery.h"
#include "content/shapes/noise.h"

namespace lanternfall {
namespace {

// Both the height of stones above the terrain and the depth of their sides, which thus reach down
// to it.
constexpr float kTileRise = 0.04f;
// Multiplied by 0.5 to 1.3 for each plank, so lengths run from 1.5 to 3.9 before the deck's edge
// cuts them.
constexpr float kPlankLength = 3;
// How far inside another floor a row of planks may still be laid.
constexpr float kBridgeLap = 0.6f;
// Posts stand on every corner that turns by more than about 25 degrees; spans cut across gentler ones.
constexpr float kGentleTurn = 0.9f;
// What the player walks through without it looking wrong.
constexpr float kUnderfoot = 0.45f;

/// Evenly spaced points along a line, its sharp corners among them.
std::vector<Vector2> PostsAlong(const std::vector<Vector2>& line, float spacing) {
    // The line needs at least one point. Its first is the first post, so each run below adds only
    // the posts after its start.
    std::vector<Vector2> posts{line[0]};
    std::vector<Vector2> run{line[0]};
    for (std::size_t i = 1; i < line.size(); ++i) {
        run.push_back(line[i]);
        const bool goesOn = i + 1 < line.size();
        // A gentle corner stays in the run: the posts are spaced along the bent line, and none is
        // forced onto the corner.
        if (goesOn &&
            Dot((line[i] - line[i - 1]).Normalized(), (line[i + 1] - line[i]).Normalized()) > kGentleTurn)
            continue;
        const float length = LengthOf(run);
        // The spacing gives way so that the run divides evenly: 10 long at 3 apart makes three
        // sections of 3.33. A very short run still gets one, so its end has a post.
        const int count = std::max(1, RoundToInt(length / spacing));
        for (int k = 1; k <= count; ++k) posts.push_back(StationAt(run, length * k / count).At);
        // The corner that ended this run starts the next, and its post is already set.
        run = {line[i]};
    }
    return posts;
}

// Counts points up to half a metre outside such a floor as well, since the depth is negative
// there.
bool CrossesLiftTrack(const Ground& ground, Vector2 point) {
    return std::any_of(ground.Floors().begin(), ground.Floors().end(), [&](const Floor& floor) {
        return !floor.IsWalkable() && DepthInside(floor.Outline, point) > -0.5f;
    });
}

/// The outline of a stone, clockwise: out of true, and without its corners if it is very ragged.
Polygon Worn(Polygon stone, float ragged, RandomSource& random) {
    // Turns the outline clockwise, the order that `AddTile` takes.
    std::reverse(stone.begin(), stone.end());
    for (Vector2& corner : stone)
        corner += Vector2{random.Range(-ragged, ragged), random.Range(-ragged, ragged)};
    // The share of an edge lost at a corner. A raggedness of 0.03 gives 0.075 and leaves the
    // corners on, 0.05 gives 0.125 and cuts them, and from 0.12 on it stays at 0.3.
    const float cut = std::min(0.3f, ragged * 2.5f);
    if (cut < 0.1f) return stone;
    Polygon worn;
    for (std::size_t i = 0; i < stone.size(); ++i) {
        // Each corner becomes two points, the one towards the previous corner first, which keeps
        // the order clockwise: four corners make eight. A cut takes at most 0.36 of an edge, so
        // the cuts from its two ends cannot meet.
        for (const std::size_t neighbour : {i + stone.size() - 1, i + 1}) {
            worn.push_back(Lerp(stone[i], stone[neighbour % stone.size()], cut * random.Range(0.4f, 1.2f)));
        }
    }
    return worn;
}

// The list must not be empty, and the integer `Range` must leave out its upper bound, which is one
// past the last index.
template <class T>
const T& PickFrom(const std::vector<T>& list, RandomSource& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

}  // namespace

// Paving without a stone width is laid as planks, as is any raised floor. An area is covered in
// one go, a path piece by piece along its spine.
void Scenery::Pave(const Floor& floor) {
    const bool planked = floor.Style->Raised || floor.Style->Paved->Size.x == 0;
    if (!floor.IsPath())
        return planked ? LayPlanks(floor, floor.Outline, 0) : LayStones(floor, Patch::Around(floor.Outline));
    std::vector<Vector2> middle;
    for (const Vector3 point : floor.Spine) middle.push_back(OnMap(point));
    if (planked) {
        const std::vector<Vector2> right = Shifted(middle, floor.Width / 2);
        const std::vector<Vector2> left = Shifted(middle, -floor.Width / 2);
        for (std::size_t i = 1; i < middle.size(); ++i) {
            // Neighbouring pieces share their corner points, so the deck has no gap at a bend.
            LayPlanks(floor, {right[i - 1], right[i], left[i], left[i - 1]}, YawOf(middle[i] - middle[i - 1]));
        }
        return;
    }
    const float depth = floor.Style->Paved->Size.y;
    // Rows go from the far end back to the start, each by its centre: a path 5 long with stones 1
    // deep gets rows at 4.5, 3.5 and so on to 0.5.
    for (float along = LengthOf(middle) - depth / 2; along > 0; along -= depth) {
        // Looking a little to either side fans the rows out round a bend.
        const Vector2 heading =
            StationAt(middle, along + floor.Width / 2).At - StationAt(middle, along - floor.Width / 2).At;
        LayStones(floor, {StationAt(middle, along).At, {floor.Width, depth}, YawOf(heading)});
    }
}

void Scenery::LayPlanks(const Floor& floor, const Polygon& deck, float yaw) {
    const Paving& paving = *floor.Style->Paved;
    // Turned with the deck, so that the rows run across it.
    const Patch box = Patch::Around(deck, yaw);
    // From the deck's left side to its right, at that distance ahead of its centre.
    const auto across = [&](float ahead, float share) {
        // Reaches a full width to either side of the centre, twice as far as the box, so that the
        // line surely passes both edges of the deck. Where it meets none, `across` falls back to
        // the middle.
        const Vector2 west = box.Centre + Turned({-box.Size.x, ahead}, yaw);
        const Vector2 east = box.Centre + Turned({box.Size.x, ahead}, yaw);
        const std::vector<float> sides = Crossings(deck, west, east);
        return sides.empty() ? (west + east) / 2 : Lerp(west, east, Lerp(sides.front(), sides.back(), share));
    };
    // Rounded up, so rows are never deeper than the paving asks: 5 by 0.6 makes 9 rows of 0.56.
    const int rows = CeilToInt(box.Size.y / paving.Size.y);
    const float depth = box.Size.y / rows;
    for (int row = 0; row < rows; ++row) {
        // Half the gap lies on each side of a plank. The extra millimetre at both ends keeps the
        // lines off the very edge of the deck, where they might miss its outline.
        const float near = row * depth - box.Size.y / 2 + paving.Gap / 2 + 0.001f;
        const float far = near + depth - paving.Gap - 0.002f;
        // A bridge starts a little inside its areas, so that no water shows between them.
        const Vector2 centre = across((near + far) / 2, 0.5f);
        // The row is judged by its middle alone, and dropped whole if that lies too deep in
        // another floor.
        const Floor* owner = landscape_.Floors.FloorAt(centre);
        if (owner && owner != &floor && DepthInside(owner->Outline, centre) > kBridgeLap) continue;
        // `left` and `right` are shares of the deck's width at that row, so planks follow slanted
        // sides. On a path one plank spans it all; on an area 10 wide, each takes between 0.15 and
        // 0.39.
        for (float left = 0; left < 1;) {
            const float right =
                floor.IsPath() ? 1
                               : std::min(1.0f, left + random_.Range(0.5f, 1.3f) * kPlankLength / box.Size.x);
            // Near left, far left, far right, near right: clockwise.
            AddTile(floor, {across(near, left), across(far, left), across(far, right), across(near, right)});
            left = right + paving.Gap / box.Size.x;
        }
    }
}

// Also lays the single rows of a path: with a strip as deep as one stone, z starts at 0 and the
// loop runs once.
void Scenery::LayStones(const Floor& floor, Patch strip) {
    const Paving& paving = *floor.Style->Paved;
    for (float z = (paving.Size.y - strip.Size.y) / 2; z < strip.Size.y / 2; z += paving.Size.y) {
        // Every row starts up to one stone's width outside the strip, so the joints of
        // neighbouring rows do not line up.
        for (float x = -strip.Size.x / 2 - random_.Range(0.0f, paving.Size.x); x < strip.Size.x / 2;) {
            const float width = paving.Size.x * random_.Range(0.7f, 1.3f);
            const Patch stone{
                strip.Centre + Turned({x + width / 2, z}, strip.Yaw), {width, paving.Size.y}, strip.Yaw};
            x += width;
            // Where floors overlap, only the one that `FloorAt` names is paved, so stones do not
            // lie on top of each other.
            if (random_.Range(0.0f, 1.0f) < paving.Missing || landscape_.Floors.FloorAt(stone.Centre) != &floor)
                continue;
            // The wider the stone, the further in its centre must be: 1 wide with a margin of 0.1
            // needs a depth of 0.4.
            if (DepthInside(floor.Outline, stone.Centre) < paving.Margin + width * 0.3f) continue;
            // Shrinking each stone by half the gap leaves the full gap between two.
            AddTile(floor, Worn(stone.Grown(-paving.Gap / 2).Outline(), paving.Ragged, random_));
        }
    }
}

void Scenery::AddTile(const Floor& floor, const Polygon& clockwise) {
    const bool raised = floor.Style->Raised;
    std::vector<Vector3> top;
    for (const Vector2 corner : clockwise) {
        // Stones follow the terrain under each corner. Raised floors, and corners with no terrain
        // below, take the floor's height instead.
        const auto under = raised ? std::nullopt : terrain_.At(corner);
        // Paths sink by 0.005 and areas by 0.02, so at equal heights a path's tiles lie above an
        // area's and the two do not share a plane.
        top.push_back(AtHeight(corner, under ? under->Height + kTileRise
                                             : floor.HeightNear(corner) - (floor.IsPath() ? 0.005f : 0.02f)));
    }
    const Color color = floor.Style->Paved->Tint.Shaded(random_.Range(0.88f, 1.1f));
    MeshBuilder tile;
    // A fan from the first corner, which needs a convex outline.
    for (std::size_t i = 2; i < top.size(); ++i) tile.Triangle(top[0], top[i - 1], top[i], color);
    const Vector3 down = Vector3::Down() * (raised ? 0.2f : kTileRise);
    for (std::size_t i = 0; i < top.size(); ++i) {
        const Vector3 a = top[i];
        // In clockwise order an edge runs towards lower x on the side of low z.
        const Vector3 b = top[(i + 1) % top.size()];
        // Of a stone, only the sides that face the camera are worth their triangles.
        if (raised || a.x - b.x > 0.15f) tile.Quad(b, a, a + down, b + down, color.Shaded(0.5f));
    }
    for (const Facet& facet : tile.Facets) AddGround(facet);
}

void Scenery::AddEdging(const std::vector<Vector2>& line, const EdgeStyle& style, const Floor* floor) {
    const std::vector<Vector2> posts = PostsAlong(line, style.Every);
    const auto standing = [&](Vector2 point) {
        return AtHeight(point, floor ? floor->HeightNear(point) : HeightAt(point));
    };
    // Tells whether the section that ends at this post is left out. Past the last post it is true,
    // which makes the final section the last of its row. Edging without spans also stops at placed
    // props.
    const auto isOpen = [&](std::size_t end) {
        if (end >= posts.size()) return true;
        const Vector2 middle = (posts[end - 1] + posts[end]) / 2;
        return CrossesLiftTrack(landscape_.Floors, middle) || (!style.Span && IsTaken(middle, 0));
    };
    for (std::size_t i = 1; i < posts.size(); ++i) {
        if (isOpen(i)) continue;
        const Vector3 from = standing(posts[i - 1]);
        const Vector3 to = standing(posts[i]);
        const Prop* tallest = style.Span ? style.Span : style.Post;
        // The lower style is used only where the tall one would hide the player, tested at the
        // middle of the section.
        const bool lowered = style.Low && tallest && Hides(*tallest, (from + to) / 2, 1);
        // A gap after this section means no later piece will set the post at its end, so this one
        // has to.
        AddEdgePiece(from, to, lowered ? *style.Low : style, isOpen(i + 1));
    }
}

// Sets the post at its start, and the one at its end only if it is the last: three sections in a
// row get four posts, none of them double.
void Scenery::AddEdgePiece(Vector3 from, Vector3 to, const EdgeStyle& style, bool last) {
    if (style.Span && Distance(from, to) > 0.3f) AddSpan(*style.Span, from, to);
    // Turns the post's x axis along the edge, the way a span runs.
    const Quaternion turn = Quaternion::FromYaw(YawOf(OnMap(to - from)) - 90);
    if (style.Post) Add(*style.Post, Matrix4::Compose(from, turn));
    if (style.Post && last) Add(*style.Post, Matrix4::Compose(to, turn));
    if (style.Loose.empty()) return;
    const Prop& prop = *PickFrom(style.Loose, random_);
    // Loose pieces are sunk a little and moved off the line.
    const Vector3 at =
        (from + to) / 2 + Vector3{random_.Range(-0.15f, 0.15f), -0.04f, random_.Range(-0.15f, 0.15f)};
    const float scale = random_.Range(0.7f, 1.2f);
    const Quaternion yaw = Quaternion::FromYaw(random_.Range(0.0f, 360.0f));
    if (!Hides(prop, at, scale))
        Add(prop, Matrix4::Compose(at, yaw, Vector3::One() * scale), random_.Range(0.88f, 1.1f));
}

// A stage has a `StageRadius` and skips the test, and whatever is under 1 high passes. Otherwise
// the top is compared with the headroom at the centre and at 0.4 of the narrower side to the left
// and right.
bool Scenery::Hides(const Prop& prop, Vector3 at, float scale) const {
    if (landscape_.StageRadius || prop.Height() * scale < 1) return false;
    const float radius = std::min(prop.Extent.Size.x, prop.Extent.Size.z) * scale * 0.4f;
    for (const float aside : {-radius, 0.0f, radius}) {
        if (at.y + prop.Height() * scale > landscape_.Floors.Headroom(OnMap(at) + Vector2{aside, 0}))
            return true;
    }
    return false;
}

bool Scenery::IsTaken(Vector2 point, float radius) const {
    return std::any_of(landscape_.Props.begin(), landscape_.Props.end(), [&](const PlacedProp& prop) {
        const Vector2 solid = prop.Model->Solid;
        // Solid props count by their longer side, so 2 by 1 keeps 1.2 clear at scale 1. Overhead
        // ones without a solid count as a point, which lets things grow beneath them.
        const float own = solid.x > 0            ? std::max(solid.x, solid.y) * 0.6f
                          : prop.Model->Overhead ? 0
                                                 : prop.Model->Radius();
        const float reach = own * prop.Scale + radius;
        return (prop.At - point).SqrLength() < reach * reach;
    });
}

// Walks a grid over the terrain's extent and moves each point off its node, less so for rows.
// `Jitter` depends on the cell and the seed alone, so the points stay put whatever was drawn from
// `random_` before.
void Scenery::Scatter(const ScatterRule& rule, int seed) {
    const Patch extent = terrain_.Extent();
    const Vector2 origin = extent.Centre - extent.Size / 2;
    const float stray = rule.InRows ? 0.09f : 0.48f;
    for (int row = 0; row * rule.Spacing.y < extent.Size.y; ++row) {
        for (int column = 0; column * rule.Spacing.x < extent.Size.x; ++column) {
            const Vector2 at = origin + Vector2{(column + Jitter(column, row, seed) * stray) * rule.Spacing.x,
                                                (row + Jitter(column, row, -seed) * stray) * rule.Spacing.y};
            // A first test by bits, which skips most of the work where no wanted band is near;
            // `ScatterOne` then checks the surface at the point itself.
            if (!(terrain_.BandsNear(at) & rule.OnBits)) continue;
            // A clump of 0 covers everything. Higher values raise the bar for the noise, from -0.3
            // at 0.5 to 0.3 at 0.9, and leave fewer, denser patches.
            if (rule.Clump == 0 ||
                Noise(at / 3.3f, seed) + Jitter(row, column, seed) * 0.4f > (rule.Clump - 0.7f) * 1.5f)
                ScatterOne(rule, at);
        }
    }
}

// The tests run from the ground to the prop: surface and inset come before a model is drawn, the
// rest need its size.
void Scenery::ScatterOne(const ScatterRule& rule, Vector2 at) {
    const auto spot = terrain_.At(at);
    if (!spot || std::find(rule.On.begin(), rule.On.end(), spot->Surface->Name) == rule.On.end()) return;
    if (rule.InRows && spot->Inset < 0.18f) return;
    const Prop& prop = *PickFrom(rule.Props, random_);
    const float scale = random_.Range(rule.Scale.x, rule.Scale.y);
    const float radius = prop.Radius() * scale;
    const Vector3 position = AtHeight(at, spot->Height);
    // The depths are negative outside, so a prop of radius 0.5 must stand at least 0.5 away from a
    // bridge. For other floors this holds only above `kUnderfoot`; lower ones may stand on them.
    if (spot->InBridge > -radius || (prop.Height() * scale > kUnderfoot && spot->InFloor > -radius)) return;
    // Uses 0.8 of the radius, so a scattered prop may slightly overlap a placed one. Other
    // scattered props are not considered.
    if (IsTaken(at, radius * 0.8f) || Hides(prop, position, scale)) return;
    // The argument is evaluated even when the rule fixes the turn, so a fixed turn does not shift
    // the random numbers that follow.
    const Quaternion turn = Quaternion::FromYaw(rule.Turn.value_or(random_.Range(0.0f, 360.0f)));
    Add(prop, Matrix4::Compose(position, turn, Vector3::One() * scale), random_.Range(0.88f, 1.12f));
}

}  // namespace lanternfall
