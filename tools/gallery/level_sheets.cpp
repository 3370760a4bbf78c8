/*
 * Draws a level file in three ways: as a map from above, through the game's camera, and as a sheet
 * of its props. The map and the views run the level in a LevelView, which loads it, lets it settle
 * and then gives out draw lists without letting time pass. The map adds chalk lines to the scene
 * itself, while labels are added to the finished draw list. The props need only the level's place,
 * so they stand on a Sheet instead.
 */
#include "gallery/level_sheets.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "content/cast/figure.h"
#include "content/content.h"
#include "content/data/assets.h"
#include "content/levels/level.h"
#include "content/levels/level_plan.h"
#include "gallery/sheet.h"
#include "game/mission.h"
#include "host/offscreen/offscreen.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

// Added around the extent of the floors, so that the map does not end at their edge.
constexpr float kPlanMargin = 12;
// The length of the map's longer side; the shorter one follows from the map's shape.
constexpr float kPlanPixels = 1500;
constexpr float kPlanHeight = 200;
constexpr int kGridMetres = 10;

struct LevelOptions {
    std::string Assets = "assets";
    std::string Output;
    std::string Level;
    /// Of areas or of props.
    std::vector<std::string> Names;
    // A flat list in which x and z alternate, paired up by Viewpoints.
    std::vector<float> Points;
    std::vector<int> Size{800, 450};
    int Columns = 2;
    bool Bare = false;
};

/// A sheet's size depends on the level, and an engine's screen cannot change, so the file is read ahead of it.
DataNode ReadLevelFile(const LevelOptions& options) {
    // This engine ends with the function, before the caller makes the one that draws.
    const Engine engine;
    Assets::Open(options.Assets);
    return Assets::Read("levels/" + options.Level + ".json");
}

/// A level as it is a moment after its start, in an engine of its own.
class LevelView {
public:
    LevelView(const LevelOptions& options, int width, int height)
        : engine_({.ScreenWidth = width, .ScreenHeight = height}), gpu_(width, height) {
        InstallContent(options.Assets);
        // The builder holds the options by reference, so they have to outlive the view, as those
        // of the command do.
        Scenes::Add("sheet", [&] { BuildLevel(Assets::Read("levels/" + options.Level + ".json")); });
        const auto start = std::chrono::steady_clock::now();
        engine_.LoadScene("sheet");
        engine_.Frame(0.1f);
        // Covers the load and the first frame, but neither the installing of content nor the
        // settling below.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::cout << options.Level << " loads in " << static_cast<int>(took.count()) << " ms\n";
        // Another 5 seconds of game time, so that the pictures show the level settled and not in
        // its first moment.
        for (int frame = 0; frame < 50; ++frame) engine_.Frame(0.1f);
        // Whatever the mission manages is switched on with all its children, so that parts still
        // inactive at this point are in the pictures too.
        for (SceneObject* looks : Mission::Instance->ManagedGameObject) looks->SetActiveRecursively(true);
    }

    const LevelPlan& Plan() const { return *RunningLevel::Instance->Plan; }

    /// The world without the interface. No time passes, so nothing is set off by moving the player.
    DrawList World() {
        // A frame of no length still brings the draw list up to date with a camera, player or
        // chalk changed since the last one.
        engine_.Frame(0);
        DrawList list = engine_.GetDrawList();
        list.Passes.resize(1);
        list.Screen.clear();
        return list;
    }

    Offscreen& Gpu() { return gpu_; }

private:
    // Declared ahead of gpu_, so it is built first and destroyed last.
    Engine engine_;
    Offscreen gpu_;
};

// The pixel is the lower left corner of the text's area, counted from the bottom left of the
// picture. A size of 18 gets an area 23.4 pixels high.
void AddLabel(DrawList& list, Vector2 pixel, const std::string& text, float size) {
    list.AddText({.Area = {pixel.x, pixel.y, 400, size * 1.3f},
                  .Font = Assets::Typeface("text"),
                  .FontSize = size,
                  .Align = TextAlign::Left,
                  .Shadow = Color::Black()},
                 text);
}

// Moves the parent of the main camera, so the camera keeps its own place within that rig. A camera
// without a parent cannot be placed this way.
void PlaceCamera(Vector3 eye, Vector3 forward, Vector3 up) {
    Transform& rig = *Camera::Main()->GetTransform().Parent();
    rig.SetPosition(eye);
    rig.SetRotation(Quaternion::LookRotation(forward, up));
}

/// Lines on the map, drawn over everything.
class Chalk {
public:
    // Makes a flat quad with half the width on either side of the line from a to b, 0.08 each by
    // default. It can lie at height 0 under any ground, since Show turns the depth test off and a
    // map seen straight from above does not shift with height.
    void Line(Vector2 a, Vector2 b, Color color, float width = 0.16f) {
        const Vector2 side = RightOf(b - a).Normalized() * (width / 2);
        lines_.Quad(AtHeight(a - side, 0), AtHeight(b - side, 0), AtHeight(b + side, 0), AtHeight(a + side, 0),
                    color);
    }

    void Outline(const Patch& patch, Color color) {
        const Polygon corners = patch.Outline();
        // The remainder joins the last corner to the first and so closes the outline.
        for (std::size_t i = 0; i < corners.size(); ++i)
            Line(corners[i], corners[(i + 1) % corners.size()], color);
    }

    // A line as long as it is wide, which makes a square of 0.7 metres around the point.
    void Dot(Vector2 at, Color color) { Line(at - Vector2{0.35f, 0}, at + Vector2{0.35f, 0}, color, 0.7f); }

    // Builds the mesh from the lines gathered so far, so it has to come after the last of them.
    // Without light and fog the colours come out as they were given.
    void Show() const {
        const Surface surface{
            .Blend = BlendMode::Alpha, .Depth = DepthMode::Off, .Lit = false, .Fogged = false};
        CreateMeshObject("Chalk", lines_.Build(), nullptr).Get<MeshRenderer>()->Material =
            std::make_shared<Material>(surface);
    }

private:
    MeshBuilder lines_;
};

void ChalkFight(Chalk& chalk, const Fight& fight) {
    constexpr Color kRed = Color::FromHex(0xff3030);
    for (const Patch& volume : fight.Volumes) chalk.Outline(volume, kRed);
    for (const Vector2 point : fight.Points) chalk.Dot(point, kRed);
    // Black gates stay shut and green ones reopen. Points -1 and 1 are the two ends of the line
    // across a doorway.
    for (const Doorway& gate : fight.StaysShut) chalk.Line(gate.Point(-1), gate.Point(1), Color::Black(), 0.4f);
    for (const Doorway& gate : fight.Reopens)
        chalk.Line(gate.Point(-1), gate.Point(1), Color::FromHex(0x40ff60), 0.4f);
}

// Zones and their spawn points are cyan, fights red, hazards magenta, obstacles a translucent
// black and the route yellow.
void ChalkPlan(Chalk& chalk, const LevelPlan& plan) {
    constexpr Color kCyan = Color::FromHex(0x30e0ff);
    for (const Zone& zone : plan.Zones) {
        for (const Zone::Box& volume : zone.Volumes) chalk.Outline(volume.Ground, kCyan);
        chalk.Dot(OnMap(zone.Spawn), kCyan);
    }
    for (const Area& area : plan.Areas) {
        for (const Fight& fight : area.Fights) ChalkFight(chalk, fight);
    }
    for (const Patch& hazard : plan.Hazards) chalk.Outline(hazard, Color::FromHex(0xff40ff));
    for (const Patch& obstacle : plan.Obstacles) chalk.Outline(obstacle, Color::Black(0.7f));
    // Starting at 1 pairs each stop with the one before it, and draws nothing for a route of one
    // stop or none.
    for (std::size_t i = 1; i < plan.Route.size(); ++i)
        chalk.Line(OnMap(plan.Route[i - 1].At), OnMap(plan.Route[i].At), Color::FromHex(0xffff60));
}

void DrawPlan(const LevelOptions& options) {
    const Patch map = LevelPlan(ReadLevelFile(options)).Land.Floors.Extent().Grown(kPlanMargin);
    const Vector2 corner = map.Centre - map.Size / 2;
    // Pixels a metre: a map of 100 by 60 metres gets 15, and so a picture of 1500 by 900.
    const float scale = kPlanPixels / std::max(map.Size.x, map.Size.y);
    LevelView view(options, static_cast<int>(map.Size.x * scale), static_cast<int>(map.Size.y * scale));
    Camera& camera = *Camera::Main();
    camera.Orthographic = true;
    // The orthographic size is half the height in view, so the picture spans the map exactly from
    // bottom to top.
    camera.OrthographicSize = map.Size.y / 2;
    // The camera hangs 200 above height 0 and fog starts at 400, so the ground stays clear of it.
    camera.FarPlane = camera.Atmosphere.FogStart = 2 * kPlanHeight;
    camera.Atmosphere.FogEnd = 3 * kPlanHeight;
    // Looking down, the up vector cannot be the world's up, which would be parallel to the view.
    // With forward instead, z grows towards the top of the picture.
    PlaceCamera(AtHeight(map.Centre, kPlanHeight), Vector3::Down(), Vector3::Forward());

    Chalk chalk;
    std::vector<std::pair<Vector2, std::string>> labels;
    // The lines cover 300 metres to each side of the origin whatever the map's size; those beyond
    // its edge fall outside the picture. A width of 1 / scale is one pixel.
    for (int line = -300; line <= 300; line += kGridMetres) {
        const auto at = static_cast<float>(line);
        chalk.Line({at, corner.y}, {at, corner.y + map.Size.y}, Color::White(0.3f), 1 / scale);
        chalk.Line({corner.x, at}, {corner.x + map.Size.x, at}, Color::White(0.3f), 1 / scale);
        labels.push_back({{at, corner.y}, std::to_string(line)});
        labels.push_back({{corner.x, at}, std::to_string(line)});
    }
    if (!options.Bare) ChalkPlan(chalk, view.Plan());
    // Has to come before World, whose frame brings the chalk into the draw list.
    chalk.Show();
    for (const Area& area : view.Plan().Areas) labels.emplace_back(OnMap(area.Centre), area.Name);
    DrawList list = view.World();
    // From metres to pixels from the lower left corner: at 15 pixels a metre, a point 10 metres
    // right of the corner is labelled at x = 150.
    for (const auto& [at, text] : labels) AddLabel(list, (at - corner) * scale, text, 18);
    view.Gpu().Capture(list).SavePng(options.Output);
}

// Where the player stands, and where the camera is relative to him.
struct Viewpoint {
    std::string Name;
    Vector3 At;
    Vector3 Offset = kCameraOffset;
};

std::vector<Viewpoint> Viewpoints(const LevelOptions& options, const LevelPlan& plan) {
    std::vector<Viewpoint> points;
    // Takes the numbers in pairs: 4,7,-2,12 gives the points (4, 7) and (-2, 12). The height comes
    // from the floor there, so a point off the floors is an error.
    for (std::size_t i = 1; i < options.Points.size(); i += 2) {
        const Vector2 at{options.Points[i - 1], options.Points[i]};
        const Floor* floor = plan.Land.Floors.FloorAt(at);
        if (!floor) throw std::runtime_error("--at needs points on the level's floors");
        points.push_back({"point " + std::to_string(points.size() + 1), AtHeight(at, floor->HeightNear(at))});
    }
    // Has to be settled before the loop below adds points of its own. Asking for a point or an
    // area turns off the tour of the whole level.
    const bool everywhere = options.Names.empty() && points.empty();
    for (const Area& area : plan.Areas) {
        const Way& way = area.Approach;
        // A long approach gets a view from its middle: one that leaves at 20 and arrives at 32 is
        // shown at 26.
        if (everywhere && way.Arrives - way.Leaves > 9)
            points.push_back({"to " + area.Name, way.PointAt((way.Leaves + way.Arrives) / 2)});
        if (everywhere || std::count(options.Names.begin(), options.Names.end(), area.Name)) {
            points.push_back({area.Name, area.Centre, area.CameraOffset.value_or(kCameraOffset)});
        }
    }
    // Reached only when nothing matched at all; an unknown name beside a known one is passed over.
    if (points.empty()) throw std::runtime_error("the level has no area of that name");
    return points;
}

/// Stand-ins on the first points of every fight, to judge the ground and the light by.
void AddEnemies(const LevelPlan& plan) {
    const char* const kFigures[] = {"peasant", "swordsman", "bowman"};
    for (const Area& area : plan.Areas) {
        // Only an area's first fight gets figures, one of each kind and at most three, fewer if it
        // has fewer points. Areas without a fight are skipped.
        for (std::size_t i = 0;
             !area.Fights.empty() && i < std::min(area.Fights[0].Points.size(), std::size(kFigures)); ++i) {
            SceneObject& stand = SceneObject::Create("Enemy");
            stand.GetTransform().SetPosition(AtHeight(area.Fights[0].Points[i], area.Centre.y));
            stand.GetTransform().LookAt(area.Centre);
            AddFigure(kFigures[i], "ready", 0, &stand);
        }
    }
}

void DrawViews(const LevelOptions& options) {
    LevelView view(options, options.Size[0], options.Size[1]);
    AddEnemies(view.Plan());
    std::vector<Image> pictures;
    for (const Viewpoint& point : Viewpoints(options, view.Plan())) {
        SceneObject::Find("Player")->GetTransform().SetPosition(point.At);
        // The camera comes in to nine tenths of its offset and aims 0.7 metres beyond the player
        // along z. For an offset of (0, 10, -8) it stands at (0, 9, -7.2) from him and looks along
        // (0, -9, 7.9).
        PlaceCamera(point.At + point.Offset * 0.9f, Vector3{0, 0, 0.7f} - point.Offset * 0.9f, Vector3::Up());
        DrawList list = view.World();
        // Drawn once before the caption is added, so that the counts are those of the view alone.
        const RenderStats cost = view.Gpu().Draw(list);
        const std::string caption = point.Name + ": " + std::to_string(cost.DrawCalls) + " draws, " +
                                    std::to_string(cost.Triangles) + " triangles";
        std::cout << caption << '\n';
        AddLabel(list, {6, 4}, caption, 15);
        pictures.push_back(view.Gpu().Capture(list));
    }
    // With fewer pictures than columns the sheet is only as wide as the pictures need.
    Image::Sheet(pictures, std::min(options.Columns, static_cast<int>(pictures.size())))
        .SavePng(options.Output);
}

void DrawProps(const LevelOptions& options) {
    constexpr int kColumns = 8;
    constexpr float kCellMetres = 4;
    const DataNode level = ReadLevelFile(options);
    const std::vector<std::string> names = options.Names.empty() ? Place(level).Props.Names() : options.Names;
    const int count = static_cast<int>(names.size());
    // The rows are rounded up, and more than two full rows get smaller cells: 17 props make 3 rows
    // of 8 cells at 190 pixels.
    Sheet sheet({.Assets = options.Assets,
                 .Output = options.Output,
                 .Pitch = 50,
                 .Yaw = 15,
                 .CellPixels = count > 16 ? 190 : 240},
                std::min(count, kColumns), (count + kColumns - 1) / kColumns, kCellMetres);
    Place place(level);
    // The props are shown under the level's own sky. The fog is set after the copy, which would
    // overwrite it, and starts far behind the sheet's camera range.
    Camera::Main()->Atmosphere = place.Sky;
    Camera::Main()->Atmosphere.FogStart = 1000;
    Camera::Main()->Atmosphere.FogEnd = 2000;
    for (int i = 0; i < count; ++i) {
        const Prop& prop = place.Props.Require(names[i], level["place"]);
        // The largest measure is scaled to 2.8 metres of the 4 in a cell. The floor of 1.4 keeps a
        // small prop from being enlarged more than twice, and a wide ornament shrinks the whole
        // prop.
        float size = std::max({prop.Radius() * 2, prop.Height(), 1.4f});
        for (const Prop::Piece& ornament : prop.Ornaments)
            size = std::max(size, ornament.Shape->Bounds->Size.x);
        CreateProp(prop, &sheet.Stage(i % kColumns, i / kColumns))
            .GetTransform()
            .SetLocalScale(Vector3::One() * (kCellMetres * 0.7f / size));
        sheet.Label(i % kColumns, i / kColumns, prop.Name + " " + std::to_string(prop.Body.Facets.size()));
    }
    sheet.Save();
}

// Both references outlast this call: the app owns the subcommand, and its callback shares the
// options. The caller can therefore add options of its own until parsing starts.
std::pair<CLI::App&, LevelOptions&> AddCommand(CLI::App& app, const std::string& name, const std::string& about,
                                               void (*draw)(const LevelOptions&)) {
    const auto options = std::make_shared<LevelOptions>();
    CLI::App& command = *app.add_subcommand(name, about);
    command.add_option("level", options->Level, "A file in levels/, without its ending")->required();
    command.add_option("-o,--output", options->Output, "The PNG to write")->required();
    command.add_option("--assets", options->Assets, "The baked assets");
    command.callback([options, draw] { draw(*options); });
    return {command, *options};
}

}  // namespace

void AddLevelSheets(CLI::App& app) {
    auto [plan, planOptions] =
        AddCommand(app, "plan", "A level from above, with its volumes, gates, points and route", DrawPlan);
    plan.add_flag("--bare", planOptions.Bare, "Only the scenery and the grid");

    auto [views, viewOptions] =
        AddCommand(app, "views", "A level through the game's camera, with what each view costs", DrawViews);
    views.add_option("areas", viewOptions.Names, "Only these areas");
    views.add_option("--at", viewOptions.Points, "Points to stand on, as x,z,x,z...")->delimiter(',');
    // DrawViews reads both elements, so exactly two are demanded.
    views.add_option("--size", viewOptions.Size, "Of each view, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(100, 4000));
    views.add_option("--columns", viewOptions.Columns)->check(CLI::Range(1, 10));

    auto [props, propOptions] =
        AddCommand(app, "props", "The props that a level can use, with their triangle counts", DrawProps);
    props.add_option("names", propOptions.Names, "Only these props");
}

}  // namespace lanternfall
