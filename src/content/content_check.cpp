#include "content/content_check.h"

#include <map>

#include "content/cast/cast.h"
#include "content/data/assets.h"
#include "game/game.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

constexpr const char* kScenes = "scenes.json";

/// An asset that code asks for by its name alone: a sound of sounds/, a piece of music/, a picture or a font.
struct AssetOfCode {
    const char* Folder;
    const char* Name;
};

// clang-format off
constexpr AssetOfCode kAssetsOfCode[] = {
    // A level's sound bank, gates, dojo and teleports; the menus, the shop and the comics.
    {"sounds/", "button"}, {"sounds/", "button_big"}, {"sounds/", "knockdown"}, {"sounds/", "fatality"},
    {"sounds/", "sword_draw"}, {"sounds/", "sword_sheathe"}, {"sounds/", "buy_health"}, {"sounds/", "buy_sword"},
    {"sounds/", "buy_combo"}, {"sounds/", "gate_close"}, {"sounds/", "gate_open"}, {"sounds/", "dojo_start"},
    {"sounds/", "dojo_end"}, {"sounds/", "teleport"}, {"sounds/", "cut"}, {"sounds/", "page"},
    {"sounds/", "menu_in"}, {"sounds/", "menu_out"},
    // The menu's and the comics' music; a place's is "<its music>_calm" and "<its music>_action".
    {"music/", "menu"}, {"music/", "comics"},
    // The sprite atlases, the particles, the splash screen's logos and the dialog.
    {"pictures/", "atlas_gui"}, {"pictures/", "atlas_score"}, {"pictures/", "atlas_ground"}, {"pictures/", "particles"},
    {"pictures/", "logo_publisher"}, {"pictures/", "logo_studio"}, {"pictures/", "logo_store"},
    {"pictures/", "dialog_frame"}, {"pictures/", "dialog_title"},
    {"fonts/", "text"}, {"fonts/", "title"},
};

/// Scenes that code loads by name, besides the chapters.
constexpr std::string_view kScenesOfCode[] = {
    "MainMenu", "ScoreScreen", "tutorial", "dojo", "tutsMine",
    "Comics02", "Comics03", "Comics04", "Comics05", "Comics06", "Comics07", "Comics08",
};
// clang-format on

std::string EndingOf(std::string_view folder) {
    if (folder == "pictures/") return ".png";
    return folder == "fonts/" ? ".ttf" : ".ogg";
}

void CheckAssetsOfCode() {
    for (const auto& [folder, name] : kAssetsOfCode) {
        const std::string path = folder + std::string(name) + EndingOf(folder);
        const bool found =
            std::string_view(folder) == "sounds/" ? Assets::HasSound(name) : Assets::Exists(path);
        if (!found) throw DataError(path + ": expected this file, for the game asks for \"" + name + "\"");
    }
}

/// A scene's name in a file, which must be among those of scenes.json.
void CheckSceneLink(const DataNode& name) {
    if (Scenes::IndexOf(name.Text()) < 0) name.Fail("the name of a scene in scenes.json");
}

void CheckMusic(const DataNode& asker, const std::string& piece) {
    Assets::Require(asker, "music/", piece, ".ogg");
}

/// The areas' music, each a piece or "none".
void CheckAreaMusic(const DataNode& level) {
    for (const DataNode& zone : level["zones"].Items()) {
        for (const DataNode& area : zone.Items()) {
            const DataNode music = area["music"];
            if (music && music.Text() != "none") CheckMusic(music, music.Text());
        }
    }
}

/// Many levels share a place.
using PlaceFiles = std::map<std::string, DataNode, std::less<>>;

/// What a level names beyond itself: its place and that place's music, its areas' music and the next scene.
void CheckLevel(const DataNode& entry, PlaceFiles& places) {
    const std::string& name = entry["name"].Text();
    Assets::Require(entry["name"], "levels/", name);
    const DataNode level = Assets::Read("levels/" + name + ".json");
    const std::string& placeName = level["place"].Text();
    auto found = places.find(placeName);
    if (found == places.end()) {
        Assets::Require(level["place"], "places/", placeName);
        found = places.emplace(placeName, Assets::Read("places/" + placeName + ".json")).first;
    }
    const DataNode& place = found->second;
    const DataNode music = level["look"]["music"] ? level["look"]["music"] : place["music"];
    for (const char* mood : {"_calm", "_action"}) CheckMusic(music, music.Text() + mood);
    CheckAreaMusic(level);
    if (level["next"]) CheckSceneLink(level["next"]);
}

void CheckScenes() {
    const DataNode scenes = Assets::Read(kScenes);
    PlaceFiles places;
    for (const DataNode& entry : scenes.Items()) {
        if (entry["next"]) CheckSceneLink(entry["next"]);
        const std::string& kind = entry["kind"].Text();
        if (kind == "level") CheckLevel(entry, places);
        if (kind == "comic") Assets::Require(entry["script"], "comics/", entry["script"].Text());
    }
    const auto check = [&](std::string_view name) {
        if (Scenes::IndexOf(name) < 0)
            scenes.Fail("a scene \"" + std::string(name) + "\", which the game loads by that name");
    };
    for (const std::string_view name : kScenesOfCode) check(name);
    for (const std::string_view name : Game::kChapterScenes) check(name);
}

}  // namespace

void CheckContent() {
    CheckAssetsOfCode();
    CheckScenes();
    CheckCast();
}

}  // namespace lanternfall
