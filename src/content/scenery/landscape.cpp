/*
 * Reads the surroundings of a level: its lands, edge lines and props, looked up by name in a
 * `Place`. The place is set before anything else is read, because every lookup goes through it.
 * `Style` uses the same place later to dress the floors of areas and paths.
 */
#include "content/scenery/landscape.h"

namespace lanternfall {
namespace {

constexpr std::size_t kMostProps = 2000;
constexpr std::size_t kMostLands = 40;

float ReadPropScale(const DataNode& scale) { return scale ? scale.FloatIn(0.1f, 6) : 1; }
/// Degrees, with room for a turn written past a whole one.
float ReadPropTurn(const DataNode& turn) { return turn.FloatIn(-720, 720, 0); }

Land ReadLand(const DataNode& data, const Place& place) {
    data.AllowOnly({"land", "at", "radius", "size", "turn", "outline", "line", "width", "y", "verge"});
    Land land{.Outline = ReadOutline(data),
              .Kind = &place.LandNamed(data["land"]),
              .Verge = data["verge"].FloatIn(0, 10, place.VergeWidth)};
    // `Level` is set only when the file gives a "y".
    if (data["y"]) land.Level = data["y"].FloatIn(-50, 50);
    return land;
}

// With a cache, users of the same data share one place, which is made on first use. `place` is a
// reference into the cache, so assigning it also stores it. Without a cache each call makes a new
// one.
std::shared_ptr<Place> PlaceOf(const DataNode& user, const PropSources& sources) {
    if (!sources.Places) return std::make_shared<Place>(user, sources);
    std::shared_ptr<Place>& place = (*sources.Places)[user.Identity()];
    if (!place) place = std::make_shared<Place>(user, sources);
    return place;
}

}  // namespace

Landscape::Landscape(const DataNode& file, const PropSources& sources) : Setting(PlaceOf(file, sources)) {
    for (const DataNode& land : file["lands"].Items()) Lands.push_back(ReadLand(land, *Setting));
    if (Lands.size() > kMostLands) file["lands"].Fail("at most 40 lands");
    for (const DataNode& line : file["lines"].Items()) {
        line.AllowOnly({"edge", "line"});
        // A line whose edge name yields no style is left out.
        if (const EdgeStyle* style = Setting->EdgeNamed(line["edge"]))
            Lines.push_back({ReadLine(line["line"], 2), style});
    }
    AddProps(file["props"], {});
}

// `origin` is added to the position of every entry, so a list can be written relative to a point
// of its own.
void Landscape::AddProps(const DataNode& list, Vector2 origin) {
    for (const DataNode& entry : list.Items()) {
        if (Props.size() > kMostProps) list.Fail("at most 2000 props in all");
        if (entry.IsList()) {
            // The short form is a list: prop, x, z, then turn and scale.
            const Vector2 at{entry.At(1).FloatIn(-250, 250), entry.At(2).FloatIn(-250, 250)};
            Props.push_back({&Setting->Props.Get(entry.At(0)), origin + at, ReadPropTurn(entry.At(3)),
                             ReadPropScale(entry.At(4)), 0, entry});
            continue;
        }
        entry.AllowOnly({"prop", "at", "turn", "scale", "y", "count", "step", "name", "opens", "shows", "hides",
                         "cutscene", "brief"});
        PlacedProp prop{&Setting->Props.Get(entry["prop"]),
                        origin + ReadMapPoint(entry["at"]),
                        ReadPropTurn(entry["turn"]),
                        ReadPropScale(entry["scale"]),
                        entry["y"] ? entry["y"].FloatIn(-30, 30) : 0,
                        entry,
                        false,
                        entry["name"].Text(""),
                        entry["brief"].Bool(false)};
        // Each copy is moved on from the one before: a count of 3 with a step of 2 m east stands
        // at 0, 2 and 4 m. The step is read only while copies remain, so a single prop needs none.
        for (int left = entry["count"] ? entry["count"].IntIn(1, 40) : 1; left > 0; --left) {
            Props.push_back(prop);
            if (left > 1) prop.At += ReadMapPoint(entry["step"]);
        }
    }
}

void Landscape::Style(Floor& floor, const DataNode& data) const {
    // The presence of a spine decides between the two defaults, so a path must have its spine by
    // now.
    const FloorStyle* usual = floor.IsPath() ? Setting->PathFloor : Setting->AreaFloor;
    floor.Style = data["floor"] ? &Setting->FloorNamed(data["floor"]) : usual;
    // With no "edge" in the data, the floor's style brings its own, so `Style` must be chosen
    // first.
    floor.Edge = data["edge"] ? Setting->EdgeNamed(data["edge"]) : floor.Style->Edge;
}

}  // namespace lanternfall
