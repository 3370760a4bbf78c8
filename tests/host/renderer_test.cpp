/*
 * Draws small scenes off the screen and compares single pixels with colours worked out by hand. A
 * test fills List, through Add for meshes in the world or directly for pictures on the screen,
 * then calls Draw, which renders the list and keeps the result for Seen to look up. The list stays
 * as it is between draws, so a second Draw repeats the scene with whatever the test has changed
 * since. Screen areas are in units of 1280 by 720 from the bottom left, four to a pixel here.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "content/data/assets.h"
#include "host/offscreen/offscreen.h"
#include "platform/graphics/draw_list.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares in bytes and lets each channel differ by 3 of 255, for rounding on the way; alpha is
// not compared. The plus signs make the bytes print as numbers and not as characters.
MATCHER_P(Shows, color, "") {
    const PackedColor wanted = color;
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b << " and not " << +wanted.r
                     << ", " << +wanted.g << ", " << +wanted.b;
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 &&
           std::abs(arg.b - wanted.b) <= 3;
}

/// A square two metres wide that faces the camera.
Ref<Mesh> Square(float glow = 0) {
    auto mesh = std::make_shared<Mesh>();
    // The corners run clockwise as the camera sees them, and that order makes this side the front.
    // Turning the square around reverses it.
    mesh->Positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // The glow is packed together with the normal, so a mesh without normals carries none.
    mesh->Normals.assign(4, PackedNormal({0, 0, -1}, glow));
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Matrix4 At(Vector3 position, Vector3 scale = Vector3::One()) { return Matrix4::Compose(position, {}, scale); }

Ref<Texture> Row(std::vector<PackedColor> pixels) {
    auto texture = std::make_shared<Texture>();
    texture->Width = static_cast<int>(pixels.size());
    texture->Height = 1;
    texture->Pixels = std::move(pixels);
    return texture;
}

/// Looks along +z from the origin at a blue background; a metre is ten pixels.
class RendererTest : public EngineTest {
public:
    // A half height of 9 puts 18 metres on 180 pixels, and the aspect puts 32 metres on 320.
    // Depths from 1 to 200 are in view.
    RendererTest() { List.Passes.push_back({Matrix4::Orthographic(9, 16.0f / 9, 1, 200), {}, kBlue}); }

    // The pass counts its meshes, so the count must grow with the list. The returned reference
    // holds only until the next Add, which may move the list's elements.
    MeshDraw& Add(Ref<const Mesh> mesh, Matrix4 world, Surface surface) {
        ++List.Passes[0].MeshCount;
        List.Meshes.push_back({std::move(mesh), std::move(surface), world});
        return List.Meshes.back();
    }
    RenderStats Draw() {
        const RenderStats stats = Gpu.Draw(List);
        Picture = Gpu.Read();
        return stats;
    }
    // Metres from the middle of the picture, with rows counted upwards: Seen(-6) looks at pixel
    // 100, 90, and Seen(2, 5) at 180, 140.
    PackedColor Seen(float x, float y = 0) const {
        return Picture.At(kWidth / 2 + static_cast<int>(x * 10), kHeight / 2 + static_cast<int>(y * 10));
    }

    Offscreen Gpu{kWidth, kHeight};
    DrawList List;
    Image Picture;
};

TEST_F(RendererTest, LightsGlowsAndFogsByTheAtmosphere) {
    List.Passes[0].Atmosphere = {.TowardSun = {0, 0.6f, -0.8f},
                                 .Sun = {0.5f, 0, 0},
                                 .SkyFill = {0, 0.6f, 0},
                                 .GroundFill = {0, 0, 0.2f},
                                 .Fog = kGreen,
                                 .FogStart = 50,
                                 .FogEnd = 150};
    Add(Square(), At({-6, 0, 10}), {});
    Add(Square(1), At({-3, 0, 10}), {.Tint = {1, 1, 0}});
    Add(Square(), At({0, 0, 100}), {.Tint = kRed, .Lit = false});
    Add(Square(), At({3, 0, 100}), {.Tint = {2, 2, 2}, .MainTexture = Row({Color{0.4f, 0, 0}}), .Lit = false});
    Add(Square(), At({6, 0, 100}), {.Tint = kRed, .Lit = false, .Fogged = false});
    Draw();
    // The normal meets the sun at 0.8, and 0.8 of 0.5 gives the red 0.4. It points neither up nor
    // down, so half of each fill arrives: 0.3 of green and 0.1 of blue.
    EXPECT_THAT(Seen(-6), Shows(Color{0.4f, 0.3f, 0.1f}));
    // A glow of 1 shows the tint in full, whatever the light.
    EXPECT_THAT(Seen(-3), Shows(Color{1, 1, 0}));
    // Depth 100 is halfway from 50 to 150, so half of the red gives way to the green fog.
    EXPECT_THAT(Seen(0), Shows(Color{0.5f, 0.5f, 0}));
    // The tint of 2 doubles the texture's 0.4 to 0.8 before the fog halves it. A tint cut off at 1
    // would leave 0.2.
    EXPECT_THAT(Seen(3), Shows(Color{0.4f, 0.5f, 0}));
    EXPECT_THAT(Seen(6), Shows(kRed));
}

TEST_F(RendererTest, HidesBacksAndWhatLiesBehind) {
    const Matrix4 turned = Matrix4::Compose({}, Quaternion::Euler({0, 180, 0}));
    const Surface red{.Tint = kRed, .Lit = false};
    // A turned square shows its back and vanishes, unless it is two-sided.
    Add(Square(), At({-9, 0, 10}) * turned, red);
    Add(Square(), At({-6, 0, 10}) * turned, {.Tint = kRed, .Lit = false, .TwoSided = true});
    // Mirroring reverses the order of the corners on the screen, yet this is still the front and
    // has to stay visible.
    Add(Square(), At({-3, 0, 10}, {-1, 1, 1}), red);
    // This one reaches from -1 to 7 and so lies in front of the three green squares that follow.
    // The plain one, two centimetres behind, is hidden; the decal at the same depth wins through,
    // and so does the one at 50 that ignores depth.
    Add(Square(), At({3, 0, 10}, {4, 1, 1}), red);
    Add(Square(), At({0, 0, 10.02f}), {.Tint = kGreen, .Lit = false});
    Add(Square(), At({3, 0, 10.02f}), {.Tint = kGreen, .Depth = DepthMode::Decal, .Lit = false});
    Add(Square(), At({6, 0, 50}), {.Tint = kGreen, .Depth = DepthMode::Off, .Lit = false});
    Draw();
    const Color wanted[] = {kBlue, kRed, kRed, kRed, kGreen, kGreen};
    for (int i = 0; i < 6; ++i) EXPECT_THAT(Seen(i * 3 - 9), Shows(wanted[i])) << i;
}

TEST_F(RendererTest, BlendsAndAdds) {
    Add(Square(), At({-3, 0, 10}), {.Tint = kRed.WithAlpha(0.25f), .Blend = BlendMode::Alpha, .Lit = false});
    Add(Square(), At({0, 0, 10}), {.Tint = kRed.WithAlpha(0.25f), .Blend = BlendMode::Additive, .Lit = false});
    // Without a blend mode the alpha of 0.25 has no effect, and the red covers the blue.
    Add(Square(), At({3, 0, 10}), {.Tint = kRed.WithAlpha(0.25f), .Lit = false});
    Draw();
    EXPECT_THAT(Seen(-3), Shows(Color{0.25f, 0, 0.75f}));
    EXPECT_THAT(Seen(0), Shows(Color{0.25f, 0, 1}));
    EXPECT_THAT(Seen(3), Shows(kRed));
}

TEST_F(RendererTest, CarriesEachPartOnItsJointInOneCall) {
    const Ref<Mesh> mesh = Square();
    mesh->Positions.resize(8);
    std::copy_n(mesh->Positions.begin(), 4, mesh->Positions.begin() + 4);
    // The four normals would not match eight corners, and an unlit surface does without them.
    mesh->Normals.clear();
    mesh->Indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    mesh->Joints = {0, 0, 0, 0, 1, 1, 1, 1};
    // The mesh's joint 0 is entry 1 here, because FirstJoint is 1. With the mesh at 2, the first
    // part lands at 2 - 4 = -2 and the second at height 5. If FirstJoint were ignored, entry 0
    // would carry the first part out of the picture.
    List.Joints = {At({99, 0, 0}), At({-4, 0, 0}), At({0, 5, 0})};
    MeshDraw& draw = Add(mesh, At({2, 0, 10}), {.Tint = kRed, .Lit = false});
    draw.FirstJoint = 1;
    draw.JointCount = 2;
    const RenderStats stats = Draw();
    EXPECT_THAT(Seen(-2, 0), Shows(kRed));
    EXPECT_THAT(Seen(2, 5), Shows(kRed));
    EXPECT_THAT(Seen(2, 0), Shows(kBlue));
    EXPECT_EQ(stats.DrawCalls, 1);
    EXPECT_EQ(stats.Triangles, 4);
}

TEST_F(RendererTest, SendsAMeshAgainOnlyWhenMarkedAndFreesItWhenItDies) {
    Ref<Mesh> mesh = Square();
    mesh->Colors.assign(4, kRed);
    Add(mesh, At({0, 0, 10}), {.MainTexture = Row({Color::White()}), .Lit = false});
    Draw();
    // Changing the colours alone does not reach the graphics: the next picture is still red, until
    // MarkChanged names what to send again.
    mesh->Colors.assign(4, kGreen);
    EXPECT_EQ(Draw().ResidentMeshes, 1);
    EXPECT_THAT(Seen(0), Shows(kRed));
    mesh->MarkChanged(Mesh::kColors);
    Draw();
    EXPECT_THAT(Seen(0), Shows(kGreen));

    // The list shares ownership of the mesh and is the sole owner of the texture, so both
    // references must go before the next Draw can count nothing resident.
    mesh.reset();
    List.Clear();
    const RenderStats stats = Draw();
    EXPECT_EQ(stats.ResidentMeshes, 0);
    EXPECT_EQ(stats.ResidentTextures, 0);
}

TEST_F(RendererTest, StretchesOneTexelWithoutItsNeighbours) {
    const Ref<Texture> atlas = Row({kGreen, kRed, kGreen, kGreen});
    const Ref<Mesh> sprite = Square();
    // From 0.25 to 0.5 is the second of four texels, the red one. The screen picture below names
    // the same texel by its start and its width.
    sprite->Uvs = {{0.25f, 0}, {0.25f, 1}, {0.5f, 1}, {0.5f, 0}};
    Add(sprite, At({0, 5, 10}, {16, 1, 1}), {.MainTexture = atlas, .Depth = DepthMode::Off, .Lit = false});
    List.Screen.push_back({.Area = {0, 0, 1280, 400}, .Picture = atlas, .Uv = {0.25f, 0, 0.25f, 1}});
    Draw();
    // The outer two are pixels 5 and 315, close to the ends of the stretched texel, where
    // smoothing would mix in the green neighbours.
    for (const float x : {-15.5f, 0.0f, 15.5f}) {
        EXPECT_THAT(Seen(x, 5), Shows(kRed));
        EXPECT_THAT(Seen(x, 0), Shows(kRed));
    }
}

TEST_F(RendererTest, ShowsAPngUprightWithoutDarkFringesAndReportsADamagedOne) {
    const TemporaryFolder folder;
    Image{2, 2, {Color::White(), Color::Black(0), kRed, kRed}}.SavePng(folder.Path("good.png"));
    // A PNG's signature and header take 33 bytes, so 40 keep the size readable and lose the
    // pixels.
    folder.Write("bad.png", folder.Read("good.png").substr(0, 40));
    for (const char* name : {"good.png", "bad.png"}) {
        const auto texture = std::make_shared<Texture>();
        texture->Width = texture->Height = 2;
        texture->File = folder.Path(name);
        List.Screen.push_back({.Area = {0, 0, 1280, 720}, .Picture = texture});
    }
    // The second Draw checks that the damaged file is reported once and not in each frame.
    Draw();
    Draw();
    EXPECT_THAT(Seen(0, 8), Shows(kRed));
    // Halfway between opaque white and clear black, half the white lies over half the blue. Mixing
    // colour and alpha separately would darken it to 0.25, 0.25, 0.75.
    EXPECT_THAT(Seen(0, -8), Shows(Color{0.5f, 0.5f, 1}));
    EXPECT_EQ(CountLogged("bad.png"), 1);
}

TEST_F(RendererTest, DrawsSmallPicturesInOneCallAndKeepsThemApart) {
    const Ref<Texture> red = Row({kRed, kRed});
    const Ref<Texture> green = Row({kGreen, kGreen});
    for (const float x : {0.0f, 440.0f, 880.0f}) {
        List.Screen.push_back({.Area = {x, 0, 400, 720}, .Picture = red});
        List.Screen.push_back({.Area = {x, 0, 400, 400}, .Picture = green});
    }
    // Six pictures that alternate between two textures still share one call, and each green one
    // must stay above the red one before it.
    EXPECT_EQ(Draw().DrawCalls, 1);
    EXPECT_THAT(Seen(-5), Shows(kGreen));
    // This is by the top right corner of the middle red picture, where a neighbour in a shared
    // texture would show through.
    EXPECT_THAT(Seen(4.9f, 8.9f), Shows(kRed));
}

TEST_F(RendererTest, ShrinksPicturesWithoutSparkle) {
    for (const int side : {64, Texture::kLargestSide}) {
        const Ref<Texture> stripes = Row(std::vector<PackedColor>(side * 64, Color::Black()));
        stripes->Width = side;
        stripes->Height = 64;
        for (std::size_t i = 0; i < stripes->Pixels.size(); i += 4) stripes->Pixels[i] = Color::White();
        const TemporaryFolder folder;
        Image{side, 64, std::exchange(stripes->Pixels, {})}.SavePng(stripes->File = folder.Path("stripes.png"));
        // Half as many units as texels makes one pixel out of eight texels each way. Two of every
        // eight columns are white, hence the 0.25; picking single texels would give black or
        // white.
        List.Screen = {{.Area = {640, 360, side / 2.0f, 32}, .Picture = stripes}};
        Draw();
        EXPECT_THAT(Seen(0.4f, 0.4f), Shows(Color{0.25f, 0.25f, 0.25f})) << side;
    }
}

// A browser may take the graphics away and give back an empty context.
TEST_F(RendererTest, DrawsTheSamePictureInAContextThatReplacedALostOne) {
    const TemporaryFolder folder;
    const auto checks = std::make_shared<Texture>();
    checks->Width = checks->Height = 2;
    Image{2, 2, {kRed, kGreen, kGreen, kRed}}.SavePng(checks->File = folder.Path("checks.png"));
    Add(Square(1), At({-12, 0, 10}), {.Tint = kGreen});
    Add(Square(), At({-6, 0, 10}, {2, 2, 1}), {.MainTexture = checks, .Lit = false});
    const Ref<Mesh> sprite = Square();
    sprite->Uvs = {{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
    Add(sprite, At({4, -4, 10}), {.MainTexture = Row({kGreen, kRed}), .Depth = DepthMode::Off, .Lit = false});
    Assets::Open("assets");
    List.AddText({.Area = {0, 520, 1280, 200},
                  .Tint = Color::White(),
                  .Font = Assets::Typeface("text"),
                  .FontSize = 150},
                 "Lanternfall");
    List.Screen.push_back({.Area = {640, 360, 300, 100}, .Picture = Row({kRed, kRed})});
    List.Screen.push_back({.Area = {0, 0, 1280, 100}, .Picture = Row(std::vector<PackedColor>(400, kGreen))});

    const RenderStats first = Draw();
    const Image before = Picture;
    EXPECT_THAT(Seen(-12), Shows(kGreen));
    EXPECT_THAT(Seen(-5, 1), Shows(kRed));
    EXPECT_THAT(Seen(4, -4), Shows(kRed));
    EXPECT_THAT(Seen(6, 1), Shows(kRed));
    EXPECT_THAT(Seen(0, -8.5f), Shows(kGreen));
    // Everything else here is pure red, green or blue, so red and green both full can only be the
    // white letters.
    const auto isInk = [](PackedColor pixel) { return pixel.r == 255 && pixel.g == 255; };
    EXPECT_GT(std::count_if(before.Pixels.begin(), before.Pixels.end(), isInk), 300);

    Gpu.ReplaceContext();
    const RenderStats again = Draw();
    // Compares every byte, with none of the tolerance of Shows. The equal counts below show that
    // the textures came back without extra ones.
    EXPECT_EQ(std::memcmp(Picture.Pixels.data(), before.Pixels.data(), before.Pixels.size() * 4), 0);
    EXPECT_EQ(again.DrawCalls, first.DrawCalls);
    EXPECT_EQ(again.ResidentTextures, first.ResidentTextures);
}

TEST_F(RendererTest, PutsBarsBesideThePictureInAWindowOfAnotherShape) {
    // The picture keeps 16:9, so in 90 rows it is 160 pixels wide, with bars of 120 on either
    // side. The red area starts far to the left of the picture and must still be cut off at pixel
    // 120.
    List.Screen.push_back({.Area = {-500, 0, 1140, 720}, .Tint = kRed});
    const Image wide = Offscreen(400, 90).Capture(List);
    EXPECT_THAT(wide.At(119, 45), Shows(Color::Black()));
    EXPECT_THAT(wide.At(120, 45), Shows(kRed));
    EXPECT_THAT(wide.At(279, 45), Shows(kBlue));
    EXPECT_THAT(wide.At(280, 45), Shows(Color::Black()));
}

}  // namespace
}  // namespace lanternfall
