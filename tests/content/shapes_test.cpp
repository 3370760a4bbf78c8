/*
 * Builds solids and clips from short JSON texts and checks the resulting geometry, colours, joints
 * and keys, or the error a mistake gives. Shapes are judged by their enclosed volume, which shows
 * up missing and wrongly turned faces without listing vertices.
 */
#include <gmock/gmock.h>

#include "content/shapes/object_clips.h"
#include "content/shapes/solids.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Wraps the text in a list, which is why the errors below name the first solid as [0].
MeshBuilder Model(const std::string& solids, const SolidContext& context = {}) {
    MeshBuilder builder;
    AddSolids(builder, DataNode::Parse("[" + solids + "]", "model.json"), context);
    return builder;
}

/// Off the origin, so that a missing or inside-out face changes the sum.
float VolumeOf(const MeshBuilder& model) {
    const Vector3 from{3, -2, 5};
    float volume = 0;
    // Adds the signed volume of the tetrahedron between `from` and the triangle; a face turned
    // inward counts with the opposite sign.
    for (const Facet& facet : model.Facets)
        volume += Dot(facet.Points[0] - from, Cross(facet.Points[1] - from, facet.Points[2] - from)) / 6;
    return volume;
}

TEST(Solids, AreClosedAndFaceOutward) {
    // The volumes can be worked out by hand. The 2 x 3 x 2 box tapered to 0 is a pyramid of 12 / 3
    // = 4, and its lean changes nothing. The scaled group holds 2 and its half-size repeat adds 2
    // / 8, hence 2.25; the negative factor must not turn the faces inward.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [2, 3, 2], "taper": 0, "lean": [1, 0]})", 4},
        {R"({"prism": [1, 2], "sides": 4})", 4},
        {R"({"lathe": [[1, 0], [1, 1], [0, 4]], "sides": 4})", 4},
        {R"({"loft": [[0, 1, 2], [-3, 1, 2, 1, 1]]})", 6},
        {R"({"ball": 1, "sides": 4})", 4.0f / 3},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
        {R"({"extrude": [[0, 0], [1, 0], [1, 1], [0, 1]], "depth": 1, "ridge": 3})", 3},
        {R"({"blade": [4, 1, 1], "tip": 0.75})", 1},
        {R"({"sheet": [[0, 0, 0], [1, 0, 0], [0, 1, 1]]})", 0},
        {R"({"box": [1, 1, 1], "at": [2, 0, 1], "turn": [10, 20, 30], "mirror": "xz"})", 4},
        {R"({"group": [{"box": [1, 1, 1]}], "scale": [1, -2, 1], "repeat": {"count": 2, "scale": 0.5}})",
         2.25f},
    };
    for (const auto& [solid, volume] : cases) EXPECT_NEAR(VolumeOf(Model(solid)), volume, 1e-3f) << solid;
}

TEST(Solids, HandColoursAndJointsDownToUsedAndMirroredParts) {
    Palette palette;
    palette.Add(DataNode::Parse(R"({"cloth": "#ff0000", "trim": "#0000ff"})", "colors.json"));
    const DataNode sleeve = DataNode::Parse(R"([{"box": [1, 1, 1], "color": "cloth*0.5"}])", "parts.json");
    const MeshBuilder model = Model(
        R"({"use": "sleeve", "at": [2, 0, 0], "mirror": "x", "joint": "arm", "shade": 0, "colors": {"cloth": "trim"}})",
        {&palette, [](const DataNode&, bool mirrored) { return mirrored ? 7 : 3; },
         [&](const DataNode&) { return sleeve; }});
    // Two boxes, the part and its mirror image, of 12 triangles each.
    ASSERT_EQ(model.Facets.size(), 24u);
    for (const Facet& facet : model.Facets) {
        EXPECT_EQ(facet.Joint, facet.Centre().x < 0 ? 7 : 3);
        // The use maps cloth to trim, so the part's "cloth*0.5" becomes half of blue instead of
        // half of red.
        EXPECT_EQ(facet.Colors[0], (Color{0, 0, 0.5f}));
    }
}

TEST(Solids, RefuseMistakesWithTheirPlace) {
    // The library answers with this same list again, so reading must stop at a nesting limit
    // instead of recursing forever.
    const DataNode endless = DataNode::Parse(R"([{"use": "itself"}])", "parts.json");
    const SolidContext context{.Library = [&](const DataNode&) { return endless; }};
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": [0, 0, 0]})", "model.json: [0]: expected a box"},
        {R"({"box": [1, 1, 1], "color": "mauve"})", "[0].color"},
        {R"({"box": [1, 1, 1], "color": "#ffffff*much"})", "a brightness"},
        {R"({"box": [1, 1, 1], "joint": "arm"})", "[0].joint"},
        {R"({"lathe": [[1, 0]]})", "[0].lathe"},
        {R"({"use": "itself"})", "nested"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Model(mistake.first, context); },
                    ThrowsMessage<DataError>(HasSubstr(mistake.second)));
}

TEST(ObjectClips, KeyOnlyTheNamedChannelsAndNeedRisingTimes) {
    const auto read = [](const std::string& keys) {
        return ReadObjectClip("open", DataNode::Parse(R"({"tracks": {"lid": )" + keys + "}}", "clip.json"));
    };
    const auto clip = read(R"([{"t": 0, "at": [0, 0, 0]}, {"t": 1, "turn": 90}, {"t": 2, "at": [0, 4, 0]}])");
    EXPECT_EQ(clip->Length, 2);
    // The key at 1 names only a turn, so it adds no position: halfway between 0 at time 0 and 4 at
    // time 2 the height is 2.
    EXPECT_TRUE(IsNear(Sample(clip->Tracks[0].Position, 1), {0, 2, 0}));
    EXPECT_TRUE(clip->Tracks[0].Scale.Values.empty());
    // Equal times are refused as well as falling ones, and the error points at the second key.
    EXPECT_THAT([&] { read(R"([{"t": 1, "turn": 0}, {"t": 1, "turn": 9}])"); },
                ThrowsMessage<DataError>(HasSubstr("tracks.lid[1].t")));
}

}  // namespace
}  // namespace lanternfall
