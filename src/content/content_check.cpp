#include "content/content_check.h"

#include <map>

#include "content/cast/cast.h"
#include "content/comics/comic_controls.h"
#include "content/comics/comic_scene.h"
#include "content/comics/tableau.h"
#include "content/data/assets.h"
#include "content/data/kept.h"
#include "content/levels/level_plan.h"
#include "content/scenery/scenery.h"
#include "content/screens/menu_backdrop.h"
#include "content/screens/screen_layout.h"
#include "content/screens/screen_names.h"
#include "content/screens/screen_scenes.h"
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

/// The clips of comics/clips.json that a comic's controls play by name, each in the part that holds it. The
/// parts "forward" and "backward" shape the turns of every page.
constexpr std::pair<const char*, const char*> kComicControlClips[] = {
    {"background", "ComixPag8toLoad"}, {"button", "ComixButtonPress"}, {"button", "ComixButtonOut"},
    {"strip", "ButtonLineOut"}, {"forward", nullptr}, {"backward", nullptr}};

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

/// A level's own values, its place with that place's music and props, and the next scene.
void CheckLevel(const DataNode& entry, const PropSources& sources) {
    const std::string& name = entry["name"].Text();
    Assets::Require(entry["name"], "levels/", name);
    const DataNode level = sources.Files("levels/" + name + ".json");
    LevelPlan plan(level, sources);
    plan.Land.Setting->Props.ReadEach();
    const DataNode place = sources.Files("places/" + level["place"].Text() + ".json");
    const DataNode music = level["look"]["music"] ? level["look"]["music"] : place["music"];
    for (const char* mood : {"_calm", "_action"}) CheckMusic(music, music.Text() + mood);
    if (level["next"]) CheckSceneLink(level["next"]);
}

/// Each page of a comic, as turning to it reads it, and the characters of its cast with their clips.
void CheckComic(const DataNode& entry, const PropSources& sources, const ReadCharacters& cast) {
    const DataNode name = entry["script"];
    Assets::Require(name, "comics/", name.Text());
    const Character::Files files = sources.Files;
    for (const DataNode& page : ReadComicScript(sources.Files("comics/" + name.Text() + ".json")).Items()) {
        const ComicPage read = ReadComicPage(page, sources);
        read.Stage.Setting->Props.ReadEach();
        for (const ComicPage::Figure& figure : read.Cast) CheckFigure(figure.Who, figure.Clip, cast, files);
    }
}

void CheckComicControls(const ParsedFiles& files) {
    const DataNode clips = files("comics/clips.json");
    for (const auto& [part, clip] : kComicControlClips) {
        if (!clips[part])
            clips.FailToHave("the part \"" + std::string(part) + "\", which a comic's controls use");
        if (clip && !clips[part][clip])
            clips[part].FailToHave("the clip \"" + std::string(clip) + "\", which a comic's controls play");
    }
    ReadComicClips(clips);
}

/// Every screen, as its scene will read it, with the elements that its scene finds and the handlers that its
/// buttons name. The styles are read with each screen that uses them, and the backdrop of the menu is a stage.
void CheckScreens(const PropSources& sources, const ReadCharacters& cast) {
    const ParsedFiles& files = sources.Files;
    for (const std::string& name : Assets::List("screens")) {
        if (name == "styles") continue;
        if (name == "menu_backdrop") {
            const MenuBackdrop backdrop = ReadMenuBackdrop(files("screens/menu_backdrop.json"), sources);
            backdrop.Stage.Setting->Props.ReadEach();
            for (const MenuBackdrop::Figure& figure : backdrop.Figures)
                CheckFigure(figure.Who, figure.Clip, cast, files);
            continue;
        }
        CheckNames(ReadScreen(files("screens/" + name + ".json"), files("screens/styles.json")),
                   NamesAskedOf(name));
    }
}

/// Every place on its own, also one that no level uses yet, with every prop of its files.
void CheckPlaces(const PropSources& sources) {
    for (const std::string& name : Assets::List("places")) {
        if (name == "common") continue;
        const std::string path = "places/" + name + ".json";
        Place(DataNode::Parse(R"({"place": ")" + name + R"("})", path), sources).Props.ReadEach();
    }
}

void CheckScenes(const PropSources& sources, const ReadCharacters& cast) {
    const DataNode scenes = Assets::Read(kScenes);
    for (const DataNode& entry : scenes.Items()) CheckSceneEntry(entry, sources, cast);
    CheckComicControls(sources.Files);
    CheckScenesOfCode(scenes);
}

}  // namespace

void CheckSceneEntry(const DataNode& entry, const PropSources& sources, const ReadCharacters& cast) {
    if (entry["next"]) CheckSceneLink(entry["next"]);
    const std::string& kind = entry["kind"].Text();
    if (kind == "level") CheckLevel(entry, sources);
    if (kind == "comic") CheckComic(entry, sources, cast);
    if (kind == "splash") ReadSplashEntry(entry);
    if (kind == "dialog test") ReadDialogPages(entry);
    if (kind == "service test") ReadServiceStore(entry);
}

void CheckScenesOfCode(const DataNode& scenes) {
    const auto check = [&](std::string_view name) {
        if (Scenes::IndexOf(name) < 0)
            scenes.FailToHave("a scene \"" + std::string(name) + "\", which the game loads by that name");
    };
    for (const std::string_view name : kScenesOfCode) check(name);
    for (const std::string_view name : Game::kChapterScenes) check(name);
}

void CheckMedia() {
    for (const std::string& name : Assets::List("pictures", ".png")) Assets::Picture(name);
    for (const std::string& name : Assets::List("fonts", ".ttf")) Assets::Typeface(name);
    for (const char* folder : {"sounds", "music"}) {
        const std::string prefix = folder == std::string_view("sounds") ? "Sounds/" : "Music/";
        for (const std::string& name : Assets::List(folder, ".ogg")) Resources::Load<AudioClip>(prefix + name);
    }
}

void CheckContent() {
    CheckAssetsOfCode();
    // Levels, stages and places share their files, their props as far as they read them alike, and the places
    // of the stages that several pages return to.
    const PropSources sources{.Files = Kept<DataNode>(&Assets::Read),
                              .Reads = std::make_shared<PropReads>(),
                              .Places = std::make_shared<std::map<const void*, std::shared_ptr<Place>>>()};
    const ReadCharacters cast = ReadCast(sources.Files);
    CheckScenes(sources, cast);
    CheckPlaces(sources);
    CheckScreens(sources, cast);
}

}  // namespace lanternfall
