/*
 * Lays out square cells in front of one tilted orthographic camera and saves them as a PNG.
 * Callers hang figures on the stages, let time pass with Run if they need motion, and end with
 * Save. Labels wait in a list until then, because they are written onto the finished draw list and
 * not into the scene.
 */
#include "gallery/sheet.h"

#include "content/content.h"
#include "content/data/assets.h"
#include "content/shapes/mesh_builder.h"
#include "host/offscreen/offscreen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

constexpr Color kBackground = Color::FromHex(0x5a5648);
constexpr Color kGround = Color::FromHex(0x85795a);
constexpr Color kMarked = Color::FromHex(0xb9a14e);
// Does not affect the size of anything in an orthographic view, but the whole sheet has to fit
// between the camera and twice this distance.
constexpr float kCameraDistance = 100;
constexpr float kFrameSeconds = 1.0f / 60;

Ref<Mesh> Disc(float radius, Color color) {
    constexpr int kSides = 20;
    const auto rim = [&](int i) {
        // Steps of 18 degrees; the rim at 20 meets the one at 0 and closes the disc.
        return Quaternion::FromYaw(360.0f * static_cast<float>(i) / kSides) * Vector3{0, 0, radius};
    };
    MeshBuilder disc;
    for (int i = 0; i < kSides; ++i) disc.Triangle({}, rim(i), rim(i + 1), color);
    return disc.Build();
}

}  // namespace

Sheet::Sheet(const SheetOptions& options, int columns, int rows, float metres)
    : options_(options),
      cells_{static_cast<float>(columns), static_cast<float>(rows)},
      metres_(metres),
      engine_({.ScreenWidth = columns * options.CellPixels, .ScreenHeight = rows * options.CellPixels}),
      view_(Quaternion::Euler({options.Pitch, 0, 0})) {
    InstallContent(options.Assets);
    Scenes::Add("sheet", [this] {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        camera.IsMain = camera.Orthographic = true;
        // Half the height in view: 3 rows of 4 metres give 6.
        camera.OrthographicSize = cells_.y * metres_ / 2;
        camera.FarPlane = 2 * kCameraDistance;
        camera.Background = kBackground;
        camera.GetTransform().SetRotation(view_);
        camera.GetTransform().SetPosition(view_ * Vector3{0, 0, -kCameraDistance});
    });
    engine_.LoadScene("sheet");
}

SceneObject& Sheet::Stage(int column, int row, float turn, bool marked) {
    // The flatter the view, the more of a cell a standing figure needs above its feet.
    const float feet = 0.5f + 0.33f * std::cos(options_.Pitch * kDegreesToRadians);
    // Counted in cells from the middle of the picture, with the feet measured down from the cell's
    // top. At a pitch of 60 they are 0.665 down. Turning the offset by the view keeps a stage in
    // its cell at any pitch.
    const Vector2 cell{static_cast<float>(column) + 0.5f - cells_.x / 2,
                       cells_.y / 2 - static_cast<float>(row) - feet};
    SceneObject& stage = SceneObject::Create("Stage");
    stage.GetTransform().SetPosition(view_ * Vector3{cell.x * metres_, cell.y * metres_, 0});
    stage.GetTransform().SetRotation(Quaternion::FromYaw(options_.Yaw + turn));
    MeshRenderer& ground = stage.Add<MeshRenderer>();
    ground.Mesh = Disc(metres_ * 0.36f, marked ? kMarked : kGround);
    ground.Material = std::make_shared<Material>();
    return stage;
}

void Sheet::Label(int column, int row, std::string text) {
    const auto size = static_cast<float>(options_.CellPixels);
    // Pixels count from the bottom while rows count from the top: with 3 rows of 240 pixels, row 0
    // starts at 480.
    const Rect area{static_cast<float>(column) * size + 4, (cells_.y - static_cast<float>(row) - 1) * size,
                    size - 4, size};
    labels_.emplace_back(area, std::move(text));
}

void Sheet::Run(float seconds) {
    // Stopping at half a frame rounds to the nearest whole number of frames: 0.04 seconds runs
    // two, 0.05 three.
    for (float left = seconds; left > kFrameSeconds / 2; left -= kFrameSeconds) engine_.Frame(kFrameSeconds);
}

void Sheet::Save() {
    // Brings the draw list up to date without ageing what Run has timed.
    engine_.Frame(0);
    DrawList list = engine_.GetDrawList();
    for (const auto& [area, text] : labels_) {
        list.AddText({.Area = area,
                      .Font = Assets::Typeface("text"),
                      .FontSize = 15,
                      .Align = TextAlign::Left,
                      .Anchor = TextAnchor::Top},
                     text);
    }
    const Vector2 pixels = cells_ * static_cast<float>(options_.CellPixels);
    Offscreen(static_cast<int>(pixels.x), static_cast<int>(pixels.y)).Capture(list).SavePng(options_.Output);
}

}  // namespace lanternfall
