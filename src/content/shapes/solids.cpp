/*
 * Turns a tree of solids into placed, coloured facets in a builder. AddSolids starts a
 * SolidReader, whose Add and AddList call each other through groups and used models, handing down
 * style and placement, until AddShape cuts the faces of a plain solid into facets. A running count
 * limits the whole call and also seeds shade and roughness, so the order of the solids affects
 * their look.
 */
#include "content/shapes/solids.h"

#include "content/shapes/noise.h"
#include "content/shapes/solid_shapes.h"

namespace lanternfall {
namespace {

// A model that uses itself, or repeats within repeats, would otherwise never end.
constexpr int kMaxDepth = 12;
constexpr int kMaxRepeat = 64;
// Each copy costs one, plus one for each face of its shape. Three groups nested with 64 repeats
// each would already make 262144 innermost copies.
constexpr int kMaxWork = 200000;
/// Metres of a placement from its parent: beyond any place's far fog.
constexpr float kFarthest = 1000;
/// Degrees of a turn, with room for a turn written past a whole one.
constexpr float kMostDegrees = 720;
constexpr float kLargestScale = 100;

/// What a group hands down to its members.
struct Style {
    // Borrowed from AddSolids, its caller or an Add that is still running, so a style must not
    // outlive them.
    const Palette* Colors = nullptr;
    Color Base;
    std::optional<Color> Top;
    float Shade = 0.04f;
    float Rough = 0;
    float Glow = 0;
    DataNode Joint;
    // Whether an odd number of "mirror" reflections lies between the root and this solid.
    bool Mirrored = false;
    int Depth = 0;
};

/// One of the places where a solid appears through "repeat" and "mirror".
struct Copy {
    Matrix4 Placement;
    bool Mirrored = false;
};

std::vector<Copy> ReadRepeats(const DataNode& solid) {
    std::vector<Copy> copies{{ReadPlacement(solid)}};
    const DataNode repeat = solid["repeat"];
    if (!repeat) return copies;
    repeat.AllowOnly({"count", "step", "turn", "scale"});
    const Matrix4 step = Matrix4::Compose(repeat["step"].Vec3In(-kFarthest, kFarthest, {}),
                                          ReadTurn(repeat["turn"]), ReadScale(repeat["scale"]));
    // The count includes the solid itself. Each copy is the one before it moved by the step in the
    // parent's space: from x = 1, a step of 2 and a count of 3 give 1, 3 and 5.
    for (int i = repeat["count"].IntIn(1, kMaxRepeat); i > 1; --i)
        copies.push_back({step * copies.back().Placement});
    return copies;
}

std::vector<Copy> ReadCopies(const DataNode& solid) {
    std::vector<Copy> copies = ReadRepeats(solid);
    if (!solid["mirror"]) return copies;
    const auto addMirrored = [&](Vector3 scale) {
        const Matrix4 mirror = Matrix4::Compose({}, {}, scale);
        // Walks a copy of the list, because adding to a vector invalidates its iterators. With
        // "xz" the second pass doubles the first, giving four places, and the one reflected twice
        // counts as unmirrored.
        for (const Copy& copy : std::vector(copies))
            copies.push_back({mirror * copy.Placement, !copy.Mirrored});
    };
    const int axes = solid["mirror"].Choice<int>({{"x", 1}, {"z", 2}, {"xz", 3}});
    if (axes & 1) addMirrored({-1, 1, 1});
    if (axes & 2) addMirrored({1, 1, -1});
    return copies;
}

Style Restyled(Style style, const DataNode& solid) {
    if (solid["color"]) {
        style.Base = style.Colors->Read(solid["color"]);
        // A new colour also ends a blend inherited from the group. "top" is read afterwards, so a
        // solid can still set both.
        style.Top.reset();
    }
    if (solid["top"]) style.Top = style.Colors->Read(solid["top"]);
    if (solid["joint"]) style.Joint = solid["joint"];
    // Shares of the light that a surface takes or gives.
    style.Shade = solid["shade"].FloatIn(0, 1, style.Shade);
    style.Rough = solid["rough"].FloatIn(0, 1, style.Rough);
    style.Glow = solid["glow"].FloatIn(0, 1, style.Glow);
    // The style is passed by value, so this counts the nesting along one branch and not the solids
    // beside it. A model that uses itself ends here.
    if (++style.Depth > kMaxDepth) solid.Fail("groups and uses nested at most 12 deep");
    return style;
}

/// The lowest and the highest y.
Vector2 HeightRange(const SolidShape& shape) {
    Vector2 range{shape.Faces[0][0].y, shape.Faces[0][0].y};
    for (const auto& face : shape.Faces) {
        for (const Vector3 point : face) range = {std::min(range.x, point.y), std::max(range.y, point.y)};
    }
    return range;
}

/// Depends on the point alone, so that the faces that share a corner stay joined.
Vector3 Roughness(Vector3 point, int seed) {
    // Rounds to a grid of 97 steps a metre, so corners that differ by a trace of rounding mostly
    // get the same offset. The added 1e5 keeps the number positive, since the cast cuts toward
    // zero and would make the cell around 0 twice as wide.
    const auto snap = [](float value) {
        return static_cast<int>(std::clamp(value, -1e3f, 1e3f) * 97 + 1e5f + 0.37f);
    };
    const int a = snap(point.x) + seed * 131;
    const int b = snap(point.y) * 31 + snap(point.z);
    return {Jitter(a, b, 1), Jitter(a, b, 2), Jitter(a, b, 3)};
}

// Serves one call of AddSolids. It keeps references to the builder and the context, so both must
// outlive it.
class SolidReader {
public:
    SolidReader(MeshBuilder& builder, const SolidContext& context) : builder_(builder), context_(context) {}

    void AddList(const DataNode& solids, const Style& style, const Matrix4& placement) {
        for (const DataNode& solid : solids.Items()) Add(solid, style, placement);
    }

private:
    void Add(const DataNode& solid, Style style, const Matrix4& placement) {
        solid.AllowOnly({"box",    "prism", "lathe", "loft",  "ball",  "extrude", "blade",  "sheet",
                         "group",  "use",   "sides", "taper", "lean",  "pleat",   "arc",    "depth",
                         "ridge",  "curve", "tip",   "at",    "turn",  "scale",   "color",  "top",
                         "colors", "shade", "rough", "glow",  "joint", "mirror",  "repeat", "centred"});
        Palette recoloured;
        // The new names go into a copy, so that solids beside this one do not see them. This comes
        // before Restyled, so the solid's own "color" may use them, and the copy lasts until the
        // members are done.
        if (solid["colors"]) {
            recoloured = *style.Colors;
            recoloured.Add(solid["colors"]);
            style.Colors = &recoloured;
        }
        const Style own = Restyled(std::move(style), solid);
        DataNode members = MembersOf(solid);
        // Read once and shared by all copies. A group has no faces of its own.
        const SolidShape shape = members ? SolidShape{} : ReadSolidShape(solid);
        for (const Copy& copy : ReadCopies(solid)) {
            // The count moves on with every copy, so repeated solids differ in shade and
            // roughness.
            work_ += 1 + static_cast<int>(shape.Faces.size());
            if (work_ > kMaxWork) solid.Fail("a model of fewer faces");
            Style copied = own;
            // Two mirrorings cancel out: a mirrored copy within a mirrored group is unmirrored
            // again.
            copied.Mirrored = own.Mirrored != copy.Mirrored;
            if (members) {
                AddList(members, copied, placement * copy.Placement);
            } else {
                AddShape(shape, solid["centred"].Bool(false), copied, placement * copy.Placement);
            }
        }
    }

    // "use" goes before "group". An absent result tells Add to read a plain shape, while an
    // unknown model fails, as does any "use" without a library.
    DataNode MembersOf(const DataNode& solid) const {
        const DataNode name = solid["use"];
        if (!name) return solid["group"];
        DataNode members = context_.Library ? context_.Library(name) : DataNode{};
        if (!members) name.Fail("the name of a model");
        return members;
    }

    int JointOf(const Style& style) const {
        if (!style.Joint) return 0;
        if (!context_.Joint) style.Joint.Fail("no joint in a model without a skeleton");
        return context_.Joint(style.Joint, style.Mirrored);
    }

    void AddShape(const SolidShape& shape, bool centred, const Style& style, const Matrix4& placement) {
        const Vector2 range = HeightRange(shape);
        // "centred" puts the middle of the height at y = 0: a solid from 0 to 3 moves down by 1.5.
        // Its x and z stay.
        const Vector3 shift{0, centred ? -(range.x + range.y) / 2 : 0, 0};
        Facet facet{.Glow = style.Glow, .Joint = JointOf(style)};
        for (const auto& face : shape.Faces) {
            // The number of facets grows from face to face and so varies the shade: 0.04 gives
            // from 0.96 to 1.04 times the colour.
            const float shade = 1 + style.Shade * Jitter(work_, static_cast<int>(builder_.Facets.size()));
            const auto setCorner = [&](int corner, Vector3 point) {
                const float height = (point.y - range.x) / (range.y - range.x);
                facet.Points[corner] = point + shift + Roughness(point, work_) * style.Rough;
                facet.Colors[corner] = Lerp(style.Base, style.Top.value_or(style.Base), height).Shaded(shade);
            };
            setCorner(0, face[0]);
            // A fan around the first corner, which stays set throughout; a face of four corners
            // gives 0, 1, 2 and 0, 2, 3. This works because faces are convex.
            for (std::size_t i = 2; i < face.size(); ++i) {
                setCorner(1, face[i - 1]);
                setCorner(2, face[i]);
                AddFacet(facet.Placed(placement), shape.TwoSided);
            }
        }
    }

    void AddFacet(const Facet& facet, bool twoSided) {
        // Drops facets without area, such as those where a ball's walls close at its poles. The
        // facet is already placed, so a scale of 0 removes a solid here.
        if (facet.Normal().IsZero()) return;
        builder_.Facets.push_back(facet);
        if (twoSided) builder_.Facets.push_back(facet.Flipped());
    }

    MeshBuilder& builder_;
    const SolidContext& context_;
    /// Also seeds each solid's roughness.
    int work_ = 0;
};

}  // namespace

// Without a palette, an empty one stands in, so that "#rrggbb" still works and names fail with a
// message.
void AddSolids(MeshBuilder& builder, const DataNode& solids, const SolidContext& context,
               const Matrix4& placement) {
    const Palette unnamed;
    SolidReader(builder, context)
        .AddList(solids, {.Colors = context.Colors ? context.Colors : &unnamed}, placement);
}

// A list holds three angles; a single number is a turn about the upright axis, and 0 when absent.
Quaternion ReadTurn(const DataNode& turn) {
    return turn.IsList() ? Quaternion::Euler(turn.Vec3In(-kMostDegrees, kMostDegrees))
                         : Quaternion::FromYaw(turn.FloatIn(-kMostDegrees, kMostDegrees, 0));
}

Vector3 ReadScale(const DataNode& scale) {
    // A scale below zero mirrors the solid, and its faces are turned back to face outward.
    return scale.IsList() ? scale.Vec3In(-kLargestScale, kLargestScale)
                          : Vector3::One() * scale.FloatIn(-kLargestScale, kLargestScale, 1);
}

Matrix4 ReadPlacement(const DataNode& object) {
    return Matrix4::Compose(object["at"].Vec3In(-kFarthest, kFarthest, {}), ReadTurn(object["turn"]),
                            ReadScale(object["scale"]));
}

}  // namespace lanternfall
