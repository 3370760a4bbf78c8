/*
 * Builds a place from three layers of data: the common styles, the place's own file and the "look"
 * of the level or stage that names it. Colours and props are loaded first, because sky, weather,
 * bands and styles look them up by name. Styles then go into maps by name, where a later layer
 * replaces an entry, and the defaults are resolved last. Floors, edges and defaults point at map
 * entries, which a std::map never moves, so such pointers outlast later additions.
 */
#include "content/scenery/place.h"

#include <algorithm>

#include "content/data/assets.h"
#include "platform/graphics/camera.h"

namespace lanternfall {
namespace {

// Deeper into a land than the camera ever sees.
constexpr float kProfileDepth = 34;
constexpr float kEndless = 1e6f;

// The reference leads into the table and lasts as long as the entry does. An unknown name is
// reported with the names that would have done.
template <class T>
const T& Named(const std::map<std::string, T>& table, const DataNode& name) {
    if (const auto found = table.find(name.Text()); found != table.end()) return found->second;
    std::vector<std::string_view> names;
    for (const auto& entry : table) names.push_back(entry.first);
    name.FailOneOf(names);
}

// The standard leaves std::hash to each library, so these bits mean something only within a
// running program and should not be saved.
BandSet BitOf(const std::string& name) { return BandSet{1} << std::hash<std::string>{}(name) % 64; }

// Bands are chained: each starts at the depth, height and roughness where the one before it ended.
// That one is copied first, because growing the vector may move it.
void AddBand(Profile& profile, const DataNode& data, const Palette& colors) {
    data.AllowOnly({"name", "width", "rise", "rough", "color", "fade", "mottle", "shade", "glow"});
    const Band before = profile.Bands.empty() ? Band{} : profile.Bands.back();
    Band& band = profile.Bands.emplace_back();
    band.Name = data["name"].Text("");
    band.Bit = BitOf(band.Name);
    // After a band that ends at 3 m, one without a width covers 3 to 5 m.
    band.Depth = {before.Depth.y, before.Depth.y + (data["width"] ? data["width"].FloatIn(0.1f, 40) : 2)};
    // The rise counts from the previous band, whereas the roughness below is a value of its own: a
    // band without one smooths out to 0.
    band.Height = {before.Height.y, before.Height.y + data["rise"].FloatIn(-20, 20, 0)};
    band.Rough = {before.Rough.y, data["rough"].FloatIn(0, 5, 0)};
    band.Outer = colors.Read(data["color"]);
    band.Inner = colors.Read(data["fade"], band.Outer);
    if (data["mottle"]) band.Mottle = colors.Read(data["mottle"]);
    band.Shade = data["shade"].FloatIn(0, 1, 0.035f);
    band.Glow = data["glow"].FloatIn(0, 1, 0);
    profile.Rises = profile.Rises || band.Height.y > 0.3f;
}

// Adds a flat copy of the last band that keeps its inner height, roughness and colour for good.
// Its name and bit stay too, so scatter rules still match there. The profile must have a band
// already.
void CloseProfile(Profile& profile) {
    Band rest = profile.Bands.back();
    rest.Depth = {rest.Depth.y, kEndless};
    rest.Height.x = rest.Height.y;
    rest.Rough.x = rest.Rough.y;
    rest.Outer = rest.Inner;
    profile.Bands.push_back(rest);
}

Profile ReadProfile(const DataNode& data, const Palette& colors) {
    Profile profile{.Wobble = data["wobble"].FloatIn(0, 10, 0)};
    const std::vector<DataNode> bands = data["bands"].Items();
    if (bands.empty()) data["bands"].Fail("a list of bands");
    for (const DataNode& band : bands) AddBand(profile, band, colors);
    // The number of bands, counted from the last, that go on repeating; 0 repeats none.
    const std::size_t repeat = data["repeat"] ? data["repeat"].IntIn(1, static_cast<int>(bands.size())) : 0;
    // With three bands and a repeat of 2 this adds the second, the third, the second and so on.
    // Rises add up with each round, so a slope keeps climbing. Widths of at least 0.1 m make sure
    // that the loop ends.
    for (std::size_t i = 0; repeat && profile.Bands.back().Depth.y < kProfileDepth; ++i) {
        AddBand(profile, bands[bands.size() - repeat + i % repeat], colors);
    }
    CloseProfile(profile);
    return profile;
}

Paving ReadPaving(const DataNode& data, const Palette& colors) {
    data.AllowOnly({"size", "gap", "missing", "margin", "ragged", "color"});
    const Vector2 size = data["size"].Vec2In({0, 0}, {20, 20});
    // A width of exactly 0 is let through, as it stands for planks; the length has no such
    // exception.
    if ((size.x != 0 && size.x < 0.25f) || size.y < 0.25f) data["size"].Fail("tiles of at least 0.25 m");
    // The gap and the margin are metres; the missing and the ragged tiles, shares of them all.
    return {size,
            data["gap"].FloatIn(0, 1, 0.05f),
            data["missing"].FloatIn(0, 1, 0),
            data["margin"].FloatIn(0, 5, 0),
            data["ragged"].FloatIn(0, 1, 0),
            colors.Read(data["color"])};
}

// The pointers lead into the library, so they are good only while it keeps those props.
std::vector<const Prop*> ReadProps(PropLibrary& library, const DataNode& names) {
    std::vector<const Prop*> props;
    for (const DataNode& name : names.Items()) props.push_back(&library.Get(name));
    if (props.empty()) names.Fail("a list of props");
    return props;
}

DataNode ReadPlaceFile(const DataNode& name, const ParsedFiles& files) {
    Assets::Require(name, "places/", name.Text());
    DataNode file = files("places/" + name.Text() + ".json");
    file.AllowOnly({"props", "music", "sky", "weather", "colors", "defaults", "verge", "floors", "lands",
                    "edges", "scatter"});
    return file;
}

}  // namespace

// The search stops short of the last band, which thus takes whatever lies deeper. A depth right on
// a border belongs to the inner band, and one below 0 to the first. An empty profile must not be
// asked.
const Band& Profile::BandAt(float depth) const {
    return *std::find_if(Bands.begin(), Bands.end() - 1,
                         [&](const Band& band) { return depth < band.Depth.y; });
}

Place::Place(const DataNode& user, const PropSources& sources) {
    const ParsedFiles& files = sources.Files;
    DataNode file = ReadPlaceFile(user["place"], files);
    // The look may hold the same members as the file and "models" besides.
    const DataNode own = user["look"];
    own.AllowOnly({"props", "models", "music", "sky", "weather", "colors", "defaults", "verge", "floors",
                   "lands", "edges", "scatter"});
    // For these members the look replaces the file's value as a whole; nothing is merged. Props,
    // colours and styles are added from both instead.
    const auto either = [&](std::string_view key) { return own[key] ? own[key] : file[key]; };

    Props.Shared = sources.Reads;
    Props.AddFiles(file["props"], files);
    Props.AddFiles(own["props"], files);
    Props.Add(own["models"]);
    Props.Colors.Add(file["colors"]);
    Props.Colors.Add(own["colors"]);
    Music = either("music").Text();
    ReadSky(either("sky"));
    if (const DataNode weather = either("weather")) ReadWeather(weather);
    // The verge is a single band and is not closed with an endless one, so its inner depth is also
    // its width.
    AddBand(Verge, either("verge"), Props.Colors);
    VergeWidth = Verge.Bands[0].Depth.y;
    // From the most general to the most particular, so that a level can redefine a style by its
    // name. Scatter rules have no names and simply pile up.
    ReadStyles(files("places/common.json"));
    ReadStyles(file);
    ReadStyles(own);

    const DataNode defaults = either("defaults");
    defaults.AllowOnly({"area", "path", "land"});
    AreaFloor = &FloorNamed(defaults["area"]);
    PathFloor = &FloorNamed(defaults["path"]);
    OpenLand = &LandNamed(defaults["land"]);
}

const FloorStyle& Place::FloorNamed(const DataNode& name) const { return Named(floors_, name); }

const Profile& Place::LandNamed(const DataNode& name) const { return Named(lands_, name); }

// "none" is taken before the lookup, so an edge style of that name could not be reached.
const EdgeStyle* Place::EdgeNamed(const DataNode& name) const {
    return name.Text() == "none" ? nullptr : &Named(edges_, name);
}

// With the fog's colour behind it, distant land fades into the background without a visible rim.
void Place::ApplySky(Camera& camera) const {
    camera.Atmosphere = Sky;
    camera.Background = Sky.Fog;
}

void Place::ReadSky(const DataNode& data) {
    data.AllowOnly({"sun", "height", "bearing", "fill", "fog", "near", "far", "shadow"});
    // The lower bound of 20 degrees also keeps shadows from growing endlessly long, as LightMap
    // divides by the sun's height.
    Sky.TowardSun =
        Quaternion::Euler({-data["height"].FloatIn(20, 90), data["bearing"].FloatIn(-360, 360), 0}) *
        Vector3::Forward();
    Sky.Sun = Props.Colors.Read(data["sun"]);
    Sky.SkyFill = Props.Colors.Read(data["fill"]);
    Sky.GroundFill = Sky.SkyFill.Shaded(0.62f);
    Sky.Fog = Props.Colors.Read(data["fog"]);
    Sky.FogStart = data["near"].FloatIn(0, 500);
    // The start has to be read first: the end lies at least 1 m beyond it, so the fog never has an
    // empty range.
    Sky.FogEnd = data["far"].FloatIn(Sky.FogStart + 1, 1000);
    Shadow = Props.Colors.Read(data["shadow"]);
}

void Place::ReadWeather(const DataNode& data) {
    data.AllowOnly({"color", "rate", "size", "wind", "glows"});
    Drift = Weather{Props.Colors.Read(data["color"]), data["rate"].FloatIn(0, 400),
                    data["size"].FloatIn(0.001f, 10, 0.1f), data["wind"].Vec3In(-50, 50),
                    data["glows"].Bool(false)};
}

void Place::ReadStyles(const DataNode& data) {
    // Edges come first, because floors look theirs up by name.
    ReadEdges(data["edges"]);
    for (const DataNode& floor : data["floors"].Members()) floors_[floor.Key()] = ReadFloor(floor);
    for (const DataNode& land : data["lands"].Members()) {
        land.AllowOnly({"bands", "repeat", "wobble"});
        lands_[land.Key()] = ReadProfile(land, Props.Colors);
    }
    for (const DataNode& rule : data["scatter"].Items()) Scatter.push_back(ReadScatter(rule));
}

// Works in two passes, so that "low" may name an edge listed further down. Replacing an edge
// assigns to the entry in place: floors read earlier that point at it take on the new one.
void Place::ReadEdges(const DataNode& edges) {
    for (const DataNode& data : edges.Members()) {
        data.AllowOnly({"post", "span", "props", "every", "offset", "low"});
        EdgeStyle edge{.Every = data["every"] ? data["every"].FloatIn(0.3f, 20) : 2,
                       .Offset = data["offset"].FloatIn(-5, 5, 0.15f)};
        if (data["post"]) edge.Post = &Props.Get(data["post"]);
        if (data["span"]) edge.Span = &Props.Get(data["span"]);
        if (data["props"]) edge.Loose = ReadProps(Props, data["props"]);
        edges_[data.Key()] = edge;
    }
    for (const DataNode& data : edges.Members()) {
        if (data["low"]) edges_[data.Key()].Low = EdgeNamed(data["low"]);
    }
}

// A raised floor must have paving and gets no painted profile, so its Paint has no bands to ask
// for. For other floors the paving is optional. Since "repeat" and "wobble" are not allowed here,
// their bands run once and their borders stay straight.
FloorStyle Place::ReadFloor(const DataNode& data) const {
    data.AllowOnly({"bands", "paving", "edge", "raised"});
    FloorStyle floor{.Edge = EdgeNamed(data["edge"]), .Raised = data["raised"].Bool(false)};
    if (!floor.Raised) floor.Paint = ReadProfile(data, Props.Colors);
    if (floor.Raised || data["paving"]) floor.Paved = ReadPaving(data["paving"], Props.Colors);
    return floor;
}

ScatterRule Place::ReadScatter(const DataNode& data) {
    data.AllowOnly({"on", "props", "density", "rows", "clump", "scale", "turn"});
    ScatterRule rule{.Props = ReadProps(Props, data["props"]),
                     .InRows = data["rows"].IsList(),
                     .Clump = data["clump"].FloatIn(0, 1, 0),
                     .Scale = data["scale"].Vec2In({0.1f, 0.1f}, {6, 6}, {0.75f, 1.25f})};
    // Names are kept beside their bits, because a matching bit alone does not prove a match.
    for (const DataNode& name : data["on"].Items()) rule.OnBits |= BitOf(rule.On.emplace_back(name.Text()));
    // A density becomes the side of a square cell that holds one prop: 0.25 per square metre gives
    // 1 / sqrt(0.25) = 2 m.
    rule.Spacing = rule.InRows ? data["rows"].Vec2In({0, 0}, {100, 100})
                               : Vector2{1, 1} / std::sqrt(data["density"].FloatIn(0.001f, 4));
    // Only rows can fail this, as the highest density of 4 still leaves cells of 0.5 m.
    if (rule.Spacing.x < 0.4f || rule.Spacing.y < 0.4f) data["rows"].Fail("rows at least 0.4 m apart");
    // Left empty without a "turn", which keeps a missing angle apart from an angle of 0.
    if (data["turn"]) rule.Turn = data["turn"].FloatIn(-360, 360);
    return rule;
}

}  // namespace lanternfall
