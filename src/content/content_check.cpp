#include "content/content_check.h"

#include <functional>
#include <map>
#include <set>

#include "content/cast/cast.h"
#include "content/data/assets.h"
#include "content/data/kept.h"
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

/// The props that code builds in every level from the place's files: barriers and gates with their posts, the exit,
/// teleports, levers and lifts.
constexpr const char* kKitProps[] = {"barrier", "barrier_post", "gate",     "gate_post", "exit",
                                     "teleport", "lever",       "lift",     "lift_track"};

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

/// The areas' music, each a piece or "none".
void CheckAreaMusic(const DataNode& level) {
    for (const DataNode& zone : level["zones"].Items()) {
        for (const DataNode& area : zone.Items()) {
            const DataNode music = area["music"];
            if (music && music.Text() != "none") CheckMusic(music, music.Text());
        }
    }
}

/// The props of each file of props/, read once, for many places share them. Their sounds, which play when a
/// prop is broken, struck or tripped, must be there.
class PropNames {
public:
    const std::vector<std::string>& Of(const std::string& file) {
        auto found = names_.find(file);
        if (found == names_.end()) found = names_.emplace(file, Read("props/" + file + ".json")).first;
        return found->second;
    }

private:
    static std::vector<std::string> Read(const std::string& path) {
        std::vector<std::string> names;
        for (const auto& [name, sound] : Assets::Glance(path, "props", "sound")) {
            if (!sound.empty() && !Assets::HasSound(sound)) {
                throw DataError(path + ": props." + name + ".sound: expected a sound of sounds/, found \"" +
                                sound + "\"");
            }
            names.push_back(name);
        }
        return names;
    }

    std::map<std::string, std::vector<std::string>> names_;
};

/// A file of the asset folder, parsed only once, for many levels share a place.
using Files = std::function<DataNode(std::string_view)>;

/// What a level or a comic's stage stands on.
struct Setting {
    DataNode Place;
    /// Of its place's files and of the files that its "look" adds, and the look's own "models".
    std::set<std::string> Props;
};

/// Checks the names in a list of props, each ["name", ...] or {"prop": "name", ...}.
void CheckPropList(const DataNode& list, const Setting& setting) {
    for (const DataNode& entry : list.Items()) {
        const DataNode name = entry.IsList() ? entry.At(0) : entry["prop"];
        if (!setting.Props.contains(name.Text())) name.Fail("a prop of the place's files");
    }
}

/// The place of a level or stage, and its props, of which its place's styles (from places/common.json, its own
/// file and the look) line the edges and scatter the land.
Setting ReadSetting(const DataNode& user, const Files& files, PropNames& props) {
    const DataNode name = user["place"];
    Assets::Require(name, "places/", name.Text());
    Setting setting{.Place = files("places/" + name.Text() + ".json")};
    for (const DataNode& list : {setting.Place["props"], user["look"]["props"]}) {
        for (const DataNode& file : list.Items()) {
            Assets::Require(file, "props/", file.Text());
            const std::vector<std::string>& names = props.Of(file.Text());
            setting.Props.insert(names.begin(), names.end());
        }
    }
    for (const DataNode& model : user["look"]["models"].Members()) setting.Props.insert(model.Key());
    const auto check = [&](const DataNode& prop) {
        if (prop && !setting.Props.contains(prop.Text())) prop.Fail("a prop of the place's files");
    };
    for (const DataNode& style : {files("places/common.json"), setting.Place, user["look"]}) {
        for (const DataNode& edge : style["edges"].Members()) {
            check(edge["post"]);
            check(edge["span"]);
            for (const DataNode& prop : edge["props"].Items()) check(prop);
        }
        for (const DataNode& rule : style["scatter"].Items()) {
            for (const DataNode& prop : rule["props"].Items()) check(prop);
        }
    }
    return setting;
}

/// What a level names beyond itself: its place with that place's music and props, the props that code builds
/// in every level, its areas' music and props, and the next scene.
void CheckLevel(const DataNode& entry, const Files& files, PropNames& props) {
    const std::string& name = entry["name"].Text();
    Assets::Require(entry["name"], "levels/", name);
    const DataNode level = Assets::Read("levels/" + name + ".json");
    const Setting setting = ReadSetting(level, files, props);
    const DataNode music = level["look"]["music"] ? level["look"]["music"] : setting.Place["music"];
    for (const char* mood : {"_calm", "_action"}) CheckMusic(music, music.Text() + mood);
    CheckAreaMusic(level);
    for (const char* kit : kKitProps) {
        if (!setting.Props.contains(kit))
            level["place"].Fail("a place whose props have \"" + std::string(kit) +
                                "\", which every level builds");
    }
    CheckPropList(level["props"], setting);
    for (const DataNode& zone : level["zones"].Items()) {
        for (const DataNode& area : zone.Items()) CheckPropList(area["props"], setting);
    }
    if (level["next"]) CheckSceneLink(level["next"]);
}

/// What each page of a comic names: its set with the props of its stage, its light and props, and the
/// characters of its cast with their clips. The pages of all comics return to a few sets, kept in `stages`.
void CheckComic(const DataNode& entry, const Files& files, PropNames& props,
                std::map<std::string, Setting>& stages) {
    const DataNode name = entry["script"];
    Assets::Require(name, "comics/", name.Text());
    const Character::Files read = files;
    for (const DataNode& page : files("comics/" + name.Text() + ".json")["pages"].Items()) {
        const DataNode set = files("comics/sets.json")[page["set"].Text()];
        if (!set) page["set"].Fail("a name from comics/sets.json");
        if (!files("comics/lights.json")[page["light"].Text()])
            page["light"].Fail("a name from comics/lights.json");
        auto stage = stages.find(page["set"].Text());
        if (stage == stages.end()) {
            stage = stages.emplace(page["set"].Text(), ReadSetting(set["stage"], files, props)).first;
            CheckPropList(set["stage"]["props"], stage->second);
        }
        CheckPropList(page["props"], stage->second);
        for (const DataNode& figure : page["cast"].Items()) CheckFigure(figure.At(0), figure.At(1), read);
    }
}

void CheckComicControls(const Files& files) {
    const DataNode clips = files("comics/clips.json");
    for (const auto& [part, clip] : kComicControlClips) {
        if (!clips[part])
            clips.FailToHave("the part \"" + std::string(part) + "\", which a comic's controls use");
        if (clip && !clips[part][clip])
            clips[part].FailToHave("the clip \"" + std::string(clip) + "\", which a comic's controls play");
    }
}

/// Calls `visit` with every member of the node's objects, however deep.
void ForEachMember(const DataNode& node, const std::function<void(const DataNode&)>& visit) {
    for (const DataNode& child : node.IsObject() ? node.Members() : node.Items()) {
        if (node.IsObject()) visit(child);
        if (child.IsObject() || child.IsList()) ForEachMember(child, visit);
    }
}

bool IsParameter(const DataNode& value) { return value.IsText() && value.Text().starts_with('$'); }

/// Every "picture" of a screen's elements is a file of pictures/. A style's "$name" stands for the value of
/// that name in the "with" of each element that uses the style, which is then the picture.
void CheckScreens() {
    std::vector<DataNode> screens;
    for (const std::string& name : Assets::List("screens"))
        screens.push_back(Assets::Read("screens/" + name + ".json"));
    std::set<std::string> parameters;
    for (const DataNode& screen : screens) {
        ForEachMember(screen, [&](const DataNode& member) {
            if (member.Key() == "picture" && IsParameter(member)) parameters.insert(member.Text().substr(1));
        });
    }
    const auto check = [](const DataNode& picture) {
        if (picture.IsText() && !IsParameter(picture))
            Assets::Require(picture, "pictures/", picture.Text(), ".png");
    };
    for (const DataNode& screen : screens) {
        ForEachMember(screen, [&](const DataNode& member) {
            if (member.Key() == "picture") check(member);
            if (member.Key() != "with") return;
            for (const DataNode& value : member.Members()) {
                if (parameters.contains(value.Key())) check(value);
            }
        });
    }
}

void CheckScenes() {
    const DataNode scenes = Assets::Read(kScenes);
    const Files files = Kept<DataNode>(&Assets::Read);
    PropNames props;
    std::map<std::string, Setting> stages;
    for (const DataNode& entry : scenes.Items()) {
        if (entry["next"]) CheckSceneLink(entry["next"]);
        const std::string& kind = entry["kind"].Text();
        if (kind == "level") CheckLevel(entry, files, props);
        if (kind == "comic") CheckComic(entry, files, props, stages);
    }
    CheckComicControls(files);
    const auto check = [&](std::string_view name) {
        if (Scenes::IndexOf(name) < 0)
            scenes.FailToHave("a scene \"" + std::string(name) + "\", which the game loads by that name");
    };
    for (const std::string_view name : kScenesOfCode) check(name);
    for (const std::string_view name : Game::kChapterScenes) check(name);
}

}  // namespace

void CheckContent() {
    CheckAssetsOfCode();
    CheckScenes();
    CheckScreens();
}

}  // namespace lanternfall
