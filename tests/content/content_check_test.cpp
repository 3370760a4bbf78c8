/*
 * Holds the content check to its promise that damaged data is refused when it is installed, with
 * an error naming the file, the place and what was expected there. The suite shares one temporary
 * copy of the assets. For each case the fixture alters one file of that copy, restarts the engine,
 * installs the copy and puts the file back, even when the install throws, so that one damage
 * cannot leak into the next case. Two tests work on sound data instead: one follows the links of
 * the story, the other shows that the copy is accepted as it stands.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <span>

#include "content/content.h"
#include "content/data/assets.h"
#include "content/data/data_node.h"
#include "game/game.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A copy of the baked assets, of which one file at a time is damaged.
class ContentCheckTest : public EngineTest {
public:
    // Runs once before the first test of the suite, which spares each test a copy of the whole
    // folder. The fixture object is made anew for each test, so the copy is held by a static
    // pointer.
    static void SetUpTestSuite() {
        copy_ = new TemporaryFolder;
        fs::copy("assets", copy_->Path("assets"), fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { delete std::exchange(copy_, nullptr); }

    /// Replaces the first `before` of the file with `after`, or removes the file for a null `after`, and
    /// installs the copy; puts the file back afterwards.
    void InstallDamaged(const std::string& file, const std::string& before, const char* after) {
        InstallChanged(file, [&](const std::string& path, const std::string& original) {
            // Null and an empty string mean different things: null removes the file and leaves
            // `before` unused, while "" cuts the matched text out and keeps the rest, as the case
            // that drops the entry of level03a4 does.
            if (!after) {
                fs::remove(path);
                return;
            }
            std::string text = original;
            // Only the first match is changed, and it must match byte for byte, spaces included. A
            // case therefore quotes enough of its surroundings to hit the right spot, and
            // reformatting an asset can break it.
            const std::size_t at = text.find(before);
            // A failed assertion leaves only this lambda. The install then goes on with an
            // unchanged file, so a case that expects a refusal fails a second time for want of an
            // exception; this message is the one that tells why.
            ASSERT_NE(at, std::string::npos) << before << " is not in " << file;
            copy_->Write("assets/" + file, text.replace(at, before.size(), after));
        });
    }

    /// Lets `change` do what it will with the file, given its full path and its text, and installs the copy;
    /// puts the file back afterwards.
    void InstallChanged(const std::string& file,
                        const std::function<void(const std::string& path, const std::string& text)>& change) {
        const std::string path = "assets/" + file;
        const std::string original = copy_->Read(path);
        // Its destructor restores the file on both ways out, the normal one and the throw that
        // most callers expect, and brings back a file that was removed. It holds references only,
        // so `path` and `original` must be declared before it to outlive it. It must also exist
        // before `change` runs, or a throw from there would leave the damage in place.
        const struct Mend {
            const std::string& Path;
            const std::string& Text;
            ~Mend() { copy_->Write(Path, Text); }
        } mend{path, original};
        change(copy_->Path(path), original);
        // The damage must be on disk by now, as the install below is what reads it. Restarting
        // first gives each case a fresh engine instead of the one that the case before it used.
        Restart();
        InstallContent(copy_->Path("assets"));
    }

    /// A damage of one file, and the place and the expectation that the error must name.
    struct Fault {
        // Relative to the assets folder, with forward slashes, just as the error messages write
        // it.
        const char* File;
        const char* Before;
        const char* After;
        // Matched as a part of the message, so it may stop short: "zones[" accepts any zone, where
        // an exact index would tie the case to the order of the level's data.
        const char* Place;
        const char* Expected;
    };

    // Each install runs inside a lambda so that the matcher can catch what it throws. One message
    // must hold both the place and the expectation; a refusal for another reason does not count. A
    // failed case does not stop the loop, so one run reports them all.
    void ExpectEachRefused(std::span<const Fault> faults) {
        for (const Fault& fault : faults) {
            EXPECT_THAT([&] { InstallDamaged(fault.File, fault.Before, fault.After); },
                        ThrowsMessage<DataError>(AllOf(HasSubstr(fault.Place), HasSubstr(fault.Expected))))
                << fault.File << ": " << (fault.After ? fault.After : "removed");
        }
    }

    static inline TemporaryFolder* copy_ = nullptr;
};

// The game resumes a story only in the scenes that it knows for the story's. Were a level linked into the story
// by its data alone, a game saved there would never be offered again.
TEST_F(ContentCheckTest, TheScenesThatAStoryResumesInAreThoseThatItsLinksLeadThrough) {
    InstallCheckedContent("assets");
    // Entries are looked up by scene index below, which relies on the scenes being numbered in the
    // order of this list.
    const std::vector<DataNode> entries = Assets::Read("scenes.json").Items();
    std::set<int> walked;
    // Follows the links from the tutorial until one leads to the main menu, which itself is not
    // recorded.
    for (std::string scene(Game::kTutorialScene); Scenes::IndexOf(scene) != Scenes::IndexOf("MainMenu");) {
        const int index = Scenes::IndexOf(scene);
        // An unknown scene has a negative index and must stop the walk before it is used on the
        // list. The next check stops a story that loops back, which would otherwise never reach
        // the menu.
        ASSERT_GE(index, 0) << scene;
        ASSERT_TRUE(walked.insert(index).second) << scene << " comes round again";
        const DataNode& entry = entries[index];
        const bool isLevel = entry["kind"].Text() == "level";
        // A level keeps its link in its own file; a scene of another kind keeps it in its entry in
        // the list.
        scene = (isLevel ? Assets::Read("levels/" + entry["name"].Text() + ".json") : entry)["next"].Text();
    }
    std::set<int> known{Scenes::IndexOf(Game::kTutorialScene)};
    for (const std::string_view scene : Game::kChapterScenes) known.insert(Scenes::IndexOf(scene));
    for (const std::string_view scene : Game::kStoryComics) known.insert(Scenes::IndexOf(scene));
    // Turns indices into names so that a failure can be read. A scene that the game names but the
    // list lacks becomes "none", which no walked scene can match unless it bears that name.
    const auto named = [](const std::set<int>& indices) {
        std::set<std::string> names;
        for (const int index : indices) names.insert(index >= 0 ? Scenes::Names()[index] : "none");
        return names;
    };
    // Fails both ways: for a scene that the links reach and the game does not know, and for one
    // that the game knows and no link reaches.
    EXPECT_EQ(named(walked), named(known));
}

TEST_F(ContentCheckTest, TheUndamagedCopyIsAccepted) {
    // Replacing a text by itself takes the same road as real damage: find, write, restart,
    // install. Passing here shows that the refusals in the other tests come from the damage and
    // not from the copying.
    EXPECT_NO_THROW(InstallDamaged("scenes.json", "MainMenu", "MainMenu"));
    EXPECT_THAT(Problems(), ::testing::IsEmpty());
}

// Mostly renames one end of a reference and leaves the other. The error may belong to a different
// file from the damaged one, because it is placed where the name is asked for: renaming
// "swordsmanCut" in clips/enemies.json is reported at clips.enemies[0] of
// characters/swordsman.json, and losing "lift_track" from props/road.json at the place of
// levels/tutorial.json.
TEST_F(ContentCheckTest, ANameThatWouldFailInPlayIsRefusedAtTheStart) {
    // Each row gives file, text, replacement, place and expectation, in that order. An entry such
    // as "bowShoot=bowFire" takes the move on the right and gives it to the fighter under the name
    // on the left. Putting it in place of the plain "bowFire" therefore leaves the move intact but
    // the clip name missing, and "bowFire" is what the error must quote. An element marked as
    // "only" for the keyboard also counts as missing where the scene needs it.
    const Fault cases[] = {
        // A second member of one name hides the first.
        {"effects/shakes.json", R"("shakeCombo3")", R"("shakeCombo1")", "effects/shakes.json: shakeCombo1",
         "each name once"},
        {"scenes.json", R"({"name": "MainMenu",)", R"({"name": "MainMenu", "name": "Menu",)",
         "scenes.json: [1].name", "each name once"},
        {"props/road.json", R"("crate": {)", R"("barrel": {)", "props/road.json: props.barrel",
         "each name once"},
        // A fighter's clips, which his kind's behaviours ask for by name.
        {"characters/swordsman.json",
         R"("enemies": ["attackA=swordsmanCut", "attackCounter=swordsmanCounter"])", R"("enemies": [])",
         "characters/swordsman.json: clips", "\"attackA\""},
        {"characters/bowman.json", R"("bowFire")", R"("bowShoot=bowFire")", "characters/bowman.json: clips",
         "\"bowFire\""},
        {"characters/mini_boss.json", "\"attackRollLoop", "\"attackRollOn", "characters/mini_boss.json: clips",
         "\"attackRollLoop\""},
        {"characters/two_swords.json", R"("spawnDrop")", R"("spawnFall=spawnDrop")",
         "characters/two_swords.json: clips", "\"spawnDrop\""},
        {"clips/enemies.json", R"("swordsmanCut")", R"("swordsmanSlash")",
         "characters/swordsman.json: clips.enemies[0]", "a move of clips/enemies.json"},
        {"clips/player.json", R"("name": "trail_XO")", R"("name": "trail_OX2")", "clips/player.json",
         "the trail \"trail_XO\""},
        // Templates, effects and camera shakes that code loads by path.
        {"characters/roster.json", R"("DeadPeasantLowHHead")", R"("DeadPeasantLowHead")",
         "characters/roster.json: Enemies", "\"Enemies/DeadPeasantLowHHead\""},
        {"characters/roster.json", R"("Player": "player")", R"("Hero": "player")",
         "characters/roster.json: Characters", "\"Characters/Player\""},
        {"characters/roster.json", R"(["peasant", "legs"])", R"(["peasant", "feet"])",
         "characters/roster.json: Enemies.DeadPeasantHLegs[1]", "legs"},
        {"effects/combat.json", R"("Critical")", R"("Critical2")", "effects/combat.json",
         "\"Effects/Critical\""},
        {"effects/shakes.json", R"("shakeInjury")", R"("shakeHurt")", "effects/shakes.json",
         "\"Clips/shakeInjury\""},
        // Music and sounds.
        {"places/gorge.json", R"("music": "gorge")", R"("music": "ravine")", "places/gorge.json: music",
         "music/ravine_calm.ogg"},
        {"levels/level02a4.json", R"("music": "gorge_calm")", R"("music": "gorge_quiet")",
         "levels/level02a4.json: zones[", "music/gorge_quiet.ogg"},
        {"characters/swordsman.json", R"("AttackHit": "hit")", R"("AttackHit": "hits")",
         "characters/swordsman.json: sounds.AttackHit", "a sound of sounds/"},
        {"props/road.json", R"("sound": "break_wood")", R"("sound": "break_wud")",
         "props/road.json: props.barrel.sound", "a sound of sounds/"},
        {"sounds/knockdown.ogg", "", nullptr, "sounds/knockdown.ogg", "\"knockdown\""},
        {"music/menu.ogg", "", nullptr, "music/menu.ogg", "\"menu\""},
        // Props of a level, and those that code builds in every level.
        {"levels/level0.json", R"(["rice_rack")", R"(["rice_stack")", "levels/level0.json: zones[",
         "a prop of the place's files"},
        {"places/terraces.json", R"("rock", "pampas")", R"("rock", "pampass")",
         "places/terraces.json: scatter[2].props[3]", "a prop of the place's files"},
        {"props/road.json", R"("lift_track": {"parts": [)", R"("lift_rail": {"parts": [)",
         "levels/tutorial.json: place", "\"lift_track\""},
        // What a comic's pages show, which is built only as a page is turned.
        {"comics/morning.json", R"("set": "paddies")", R"("set": "rice")", "comics/morning.json: pages[0].set",
         "comics/sets.json"},
        {"comics/morning.json", R"(["player", "raise")", R"(["player", "rise")",
         "comics/morning.json: pages[0].cast[0][1]", "clips/acting.json"},
        {"comics/morning.json", R"(["villager", "cower")", R"(["farmer", "cower")",
         "comics/morning.json: pages[1].cast[1][0]", "characters/farmer.json"},
        {"screens/overlay.json", R"("picture": ")", R"("picture": "missing_)",
         "screens/overlay.json: ", "pictures/missing_"},
        {"screens/main_menu.json", R"("icon": "swords")", R"("icon": "sabres")",
         "screens/main_menu.json: children[", "pictures/sabres.png"},
        {"comics/morning.json", R"([["supper", )", R"([["soup", )", "comics/morning.json: pages[2].props[0][0]",
         "a prop of the place's files"},
        {"comics/clips.json", R"("ComixButtonPress")", R"("ComixButtonPush")", "comics/clips.json: button",
         "\"ComixButtonPress\""},
        // The handlers that a screen's buttons name, and the elements that its scene finds by name, which were
        // read only as the screen was built: the score after a whole chapter, a menu after its window.
        {"screens/score.json", R"("click": "nextlevel")", R"("click": "launchMissiles")",
         "screens/score.json: children[12].children[2].click",
         "expected one of continue, mainmenulevel, nextlevel, rest, found \"launchMissiles\""},
        {"screens/overlay.json", R"("release": "rollbutup")", R"("release": "rollbutdown2")",
         "screens/overlay.json: children[", "one of OcombObutup, OcomboObutdown, Xcombobutup"},
        {"screens/main_menu.json", R"("click": "startchap 12")", R"("click": "startchap 99")",
         "screens/main_menu.json: children[", "startchap 12, startchap 13, startchap 2"},
        {"screens/main_menu.json", R"("buy": "sword1")", R"("buy": "sword0")",
         "screens/main_menu.json: children[", "healthinc"},
        {"screens/how_to_play.json", R"("click": "next")", R"("click": "onward")",
         "screens/how_to_play.json: children[", "one of backtolevels, next, previous"},
        {"screens/score.json", R"({"name": "StripNext",)", R"({"name": "StripOnward",)", "screens/score.json",
         "expected an element named \"StripNext\""},
        {"screens/score.json", R"({"name": "StripNext",)", R"({"name": "StripNext", "only": "keyboard",)",
         "screens/score.json", "expected an element named \"StripNext\""},
        {"screens/main_menu.json", R"("name": "EraseStoryPanel")", R"("name": "ErasePanel")",
         "screens/main_menu.json", "expected an element named \"EraseStoryPanel\""},
        {"screens/main_menu.json", R"("name": "Combo3")", R"("name": "Combo03")", "screens/main_menu.json",
         "expected an element named \"Combo3/Pip1\""},
        {"screens/overlay.json", R"("name": "Mark5")", R"("name": "Mark6")", "screens/overlay.json",
         "expected an element named \"Mark5\""},
        {"screens/hint.json", R"("name": "Words")", R"("name": "Text")", "screens/hint.json",
         "expected an element named \"Words\""},
        {"screens/comic.json", R"("name": "Caption")", R"("name": "Words")", "screens/comic.json",
         "expected an element named \"Caption\""},
        {"screens/vendor_gate.json", R"("name": "Message")", R"("name": "Note")", "screens/vendor_gate.json",
         "expected an element named \"Message\""},
        // The links between scenes: in a level, in the list of scenes and in code.
        {"levels/level0.json", R"("next": "level00")", R"("next": "nowhere")", "levels/level0.json: next",
         "a scene"},
        {"scenes.json", R"("next": "level0")", R"("next": "nowhere")", "scenes.json: [19].next", "a scene"},
        {"scenes.json", R"("tutsMine")", R"("howToPlay")", "scenes.json", "\"tutsMine\""},
        {"scenes.json", R"({"name": "level03a4", "kind": "level"},)", "", "scenes.json", "\"level03a4\""},
        {"levels/level00.json", R"("place": "terraces")", R"("place": "paddies")", "levels/level00.json: place",
         "places/paddies.json"},
    };
    ExpectEachRefused(cases);
}

// Damages values whose names are all in order: a wrong type, a list of the wrong length, a word
// outside a fixed choice, or a number out of its range. Several expectations quote the exact
// bounds, so changing a limit in the reader means changing its row here as well.
TEST_F(ContentCheckTest, AValueThatWouldFailInPlayIsRefusedAtTheStart) {
    // Some bounds depend on a neighbouring value. A sky whose near is 17 must have a far of at
    // least 18, so 5 is refused with "from 18 to 1000"; a trail that starts at 0.14 cannot end at
    // 0.1, and its range reads "from 0.14 to 60". The damaged picture and sound have one letter
    // swapped for another, which keeps the length of the file and the position of what follows.
    const Fault cases[] = {
        // The values of a level that only the building of its scene used to read.
        {"levels/level0.json", R"({"type": "peasant", "from": "hard"})",
         R"({"type": "peasant", "from": "harder"})", "levels/level0.json: zones[0][1].fight.enemies[1].from",
         "one of easy, normal, hard"},
        {"levels/level02a4.json", R"({"t": 1.6, "look": [18, 91])", R"({"t": "later", "look": [18, 91])",
         "levels/level02a4.json: zones[3][0].props[0].cutscene[1].t", "a number from"},
        {"levels/level02a4.json", R"({"t": 1.6, "look": [18, 91])", R"({"t": 9, "look": [18, 91])",
         "levels/level02a4.json: zones[3][0].props[0].cutscene[1].t", "a number from 0.1 to 8"},
        {"levels/level02a4.json", R"("from": [0, 10, -17])", R"("from": [0, 10])",
         "levels/level02a4.json: zones[3][0].props[0].cutscene[1].from", "a list of three numbers"},
        {"levels/level0.json", R"("shows": ["sparks"])", R"("shows": ["smoke"])",
         "levels/level0.json: zones[1][0].props[0].shows[0]", "the \"name\" of a prop"},
        // A place's sky and weather, which only a scene's camera and its drift used.
        {"places/gorge.json", R"("height": 40,)", R"("height": "high",)", "places/gorge.json: sky.height",
         "a number from 20 to 90"},
        {"places/gorge.json", R"("near": 17, "far": 54)", R"("near": 17, "far": 5)",
         "places/gorge.json: sky.far", "a number from 18 to 1000"},
        {"places/gorge.json", R"("wind": [0.8, -0.6, -0.2])", R"("wind": [0.8, -0.6])",
         "places/gorge.json: weather.wind", "a list of three numbers"},
        {"places/gorge.json", R"("defaults": {"area": "earth")", R"("defaults": {"area": "soil")",
         "places/gorge.json: defaults.area", "one of"},
        // Props that no level places by hand are read too.
        {"props/road.json", R"("chest": {"role": "breakable", "money": 120)",
         R"("chest": {"role": "breakable", "money": 5000)", "props/road.json: props.chest.money",
         "a whole number from 0 to 1000"},
        {"props/road.json", R"("barrel": {"role": "breakable")", R"("barrel": {"role": "brittle")",
         "props/road.json: props.barrel.role", "one of breakable, struck"},
        {"props/road.json", R"("radius": 4.6, "halo": 1.1)", R"("radius": "wide", "halo": 1.1)",
         "props/road.json: props.lantern_post.light.radius", "a number from 0.5 to 12"},
        {"props/road.json", R"("lever": {"role": "lever", "sound": "lever", "entry": [0, -0.85])",
         R"("lever": {"role": "lever", "sound": "lever", "entry": [0])", "props/road.json: props.lever.entry",
         "a list of two numbers"},
        // Screens, which are read only with their scenes.
        {"screens/main_menu.json", R"({"picture": "title", "anchor": "top-left")",
         R"({"picture": "title", "anchor": "upper-left")",
         "screens/main_menu.json: children[0].children[1].children[0].anchor", "top-left"},
        {"screens/main_menu.json", R"("size": [620, 223])", R"("size": [620])",
         "screens/main_menu.json: children[0].children[1].children[0].size", "a list of two numbers"},
        {"screens/main_menu.json", R"("color": "faded", "height": 24)",
         R"("color": "faded", "height": "small")",
         "screens/main_menu.json: children[5].children[0].children[4].height", "a number"},
        {"screens/menu_backdrop.json", R"("angle": 38)", R"("angle": 120)",
         "screens/menu_backdrop.json: view.angle", "a number from 10 to 90"},
        // Effects, which are built when a blow first shows one.
        {"effects/combat.json", R"("burst": 12)", R"("burst": "many")", "effects/combat.json: Blood[1].burst",
         "a whole number from 0 to 100"},
        {"effects/combat.json", R"("life": 0.25)", R"("life": 0)", "effects/combat.json: Blood[0].life",
         "a number from 0.02 to 10"},
        {"effects/combat.json", R"("faces": "velocity")", R"("faces": "speed")",
         "effects/combat.json: Blood[1].faces", "one of camera, ground, velocity, tumble"},
        {"effects/combat.json", R"("spread": [5, 55])", R"("spread": [5, 55, 90])",
         "effects/combat.json: Blood[1].spread", "a number or a list of two numbers"},
        // The cast, which the main menu builds.
        {"characters/swordsman.json", R"("experience": 60)", R"("experience": "many")",
         "characters/swordsman.json: experience", "a whole number"},
        {"characters/bowman.json", R"("eyes": 15)", R"("eyes": 500)", "characters/bowman.json: eyes",
         "a number from 1 to 100"},
        {"clips/enemies.json", R"("peasantChop": {"speed": 1.1, "hit": 0.68)",
         R"("peasantChop": {"speed": 1.1, "hit": "soon")", "clips/enemies.json: peasantChop.hit", "a number"},
        {"poses/library.json", R"("lunge":   {"hips": [0, 0.7, 0.16])", R"("lunge":   {"hips": [0, 0.7])",
         "poses/library.json: lunge.hips", "a list of three numbers"},
        {"clips/player.json", R"("to": 0.36, "dust": 1.5})", R"("to": 0.36, "dust": "thick"})",
         "clips/player.json: attackXXXXX.trail.dust", "a number"},
        {"clips/acting.json", R"("cower": {"wrap": "hold")", R"("cower": {"wrap": "forever")",
         "clips/acting.json: cower.wrap", "one of"},
        // Numbers that play cannot live with: a body of no size, a fighter dead before his first blow, a button
        // turned inside out, a blend past its ends, a trail that ends before it begins.
        {"characters/player.json", R"("body": [0.4, 1.8])", R"("body": [0, 0])",
         "characters/player.json: body[0]", "a number from 0.1 to 5"},
        {"characters/player.json", R"("MaxHealth": 50)", R"("MaxHealth": -1000000)",
         "characters/player.json: tuning.MaxHealth", "a number from 1 to 100000"},
        {"characters/orochi.json", R"("experience": 1000)", R"("experience": -5)",
         "characters/orochi.json: experience", "a whole number from 0 to 100000"},
        {"screens/main_menu.json", R"("size": [556, 106])", R"("size": [-556, -106])",
         "screens/main_menu.json: children[0].children[1].children[1].size[0]", "a number from 0 to 4096"},
        {"screens/main_menu.json", R"("color": "faded", "height": 24)", R"("color": "faded", "height": 0)",
         "screens/main_menu.json: children[5].children[0].children[4].height", "a number from 1 to 512"},
        {"poses/library.json", R"("both":    {"grip": 1})", R"("both":    {"grip": 3})",
         "poses/library.json: both.grip", "a number from 0 to 1"},
        {"clips/player.json", R"("from": 0.14, "to": 0.31)", R"("from": 0.14, "to": 0.1)",
         "clips/player.json: attackX.trail.to", "a number from 0.14 to 60"},
        {"effects/combat.json", R"("gravity": 14,)", R"("gravity": 1400,)",
         "effects/combat.json: Blood[1].gravity", "a number from -100 to 100"},
        {"characters/peasant.json", R"("shade": 0.12)", R"("shade": -3)",
         "characters/peasant.json: ", "a number from 0 to 1"},
        {"props/gorge.json", R"("size": [1.7, 1.7])", R"("size": [0, 1.7])",
         "props/gorge.json: props.stakes.size[0]", "a number from 0.1 to 50"},
        {"props/road.json", R"({"box": [2.2, 0.08, 0.06])", R"({"box": [-2.2, 0.08, 0.06])",
         "props/road.json: ", "a number from 0 to 500"},
        {"props/comics.json", R"("scale": [2.6, 3.6, 2.6])", R"("scale": [2.6, 360, 2.6])",
         "props/comics.json: ", "a number from -100 to 100"},
        {"places/fortress.json", R"("gap": 0.08)", R"("gap": 8)",
         "places/fortress.json: ", "a number from 0 to 1"},
        {"places/gorge.json", R"("bearing": 120)", R"("bearing": 1200)", "places/gorge.json: sky.bearing",
         "a number from -360 to 360"},
        {"comics/clips.json", R"({"t": 0.25, "scale": 1.08, "ease": "out"})",
         R"({"t": 2500, "scale": 1.08, "ease": "out"})", "comics/clips.json: ", "a number from 0 to 600"},
        // Pictures and sounds, whose headers are read as each is first loaded; and a splash screen's entry.
        {"pictures/coin.png", "PNG", "PNH", "pictures/coin.png: header", "a PNG picture"},
        {"sounds/bell.ogg", "vorbis", "vorbiz", "sounds/bell.ogg: header", "Ogg Vorbis"},
        {"scenes.json", R"("fade": 0.4)", R"("fade": 0)", "scenes.json: [0].fade", "a number from 0.01 to 10"},
        // The pages of a comic, which are read as they are turned, and the clips of its controls.
        {"comics/morning.json", R"("look": [1.8, 1.4, 2.6], "lens": 30)",
         R"("look": [1.8, 1.4, 2.6], "lens": 120)", "comics/morning.json: pages[0].view.lens",
         "a number from 8 to 70"},
        {"comics/fortress.json", R"({"lantern": 1.2})", R"({"lantern": "bright"})",
         "comics/fortress.json: pages[0].cast[0][5].lantern", "a number"},
        {"comics/lights.json", R"("stars": 420)", R"("stars": "many")", "comics/lights.json: night.stars",
         "a whole number from 0 to 2000"},
        {"comics/clips.json", R"({"t": 0.5, "at": [-1950, 0, 0], "ease": "in"})",
         R"({"t": 0.5, "at": [-1950, 0, 0], "ease": "sudden"})",
         "comics/clips.json: background.ComixOpen.tracks.Leaf[1].ease", "one of"},
        {"effects/shakes.json", R"({"t": 0.03, "at": [0.04, -0.08, 0.08]})",
         R"({"t": 0.03, "at": [0.04, -0.08]})", "effects/shakes.json: shakeCombo1.tracks.[1].at",
         "a list of three numbers"},
    };
    ExpectEachRefused(cases);
}

// Each file is read to its end, whatever bytes it holds, and none is read whose size its kind cannot have: each
// of the files of 2 GiB would have been read whole into memory, and the picture and the sound found whole.
TEST_F(ContentCheckTest, AFileIsReadToItsEndAndHeldToTheSizeOfItsKind) {
    // 2 to the power 31, that is 2147483648 bytes or 2 GiB. The one is widened before the shift
    // because a plain int of 32 bits cannot hold the result.
    constexpr std::uintmax_t kHole = std::uintmax_t{1} << 31;
    // Takes a view with an explicit length because the tail begins with a NUL: read as a C string
    // it would be empty, and nothing would be appended. The view is captured by value, and the
    // literal behind it lives as long as the program.
    const auto append = [](std::string_view tail) {
        return [tail](const std::string& path, const std::string&) {
            std::ofstream(path, std::ios::binary | std::ios::app) << tail;
        };
    };
    // Keeps the original content at the front, so the file still begins like a good one and only
    // its size gives it away.
    const auto grown = [](const std::string& path, const std::string& text) {
        WriteWithHole(path, text, kHole);
    };
    // An ancillary chunk after the header; the reader takes no check sum.
    const auto bigChunk = [](const std::string& path, const std::string& text) {
        // A PNG opens with a signature of 8 bytes and a header chunk of 25: 4 for the length, 4
        // for the type, 13 of data and 4 of check sum.
        constexpr std::size_t kAfterHeader = 33;
        // The chunk's length is written with its highest byte first, so 80 00 00 00 equals kHole
        // and the hole is exactly the chunk's data. The four zero bytes after it stand in the
        // check sum's place, and the rest of the picture follows. The count of 8 is needed because
        // the literal contains NULs.
        WriteWithHole(path, text.substr(0, kAfterHeader) + std::string("\x80\0\0\0zzTx", 8), kHole,
                      std::string(4, '\0') + text.substr(kAfterHeader));
    };
    const auto holeBeforeLastPage = [](const std::string& path, const std::string& text) {
        // Each page of an Ogg file starts with these four letters, so the last match is where the
        // final page begins. Keeping that page at the very end leaves both ends of the sound as
        // they were. The file must contain the mark, or the second substr throws.
        const std::size_t last = text.rfind("OggS");
        WriteWithHole(path, text.substr(0, last), kHole, text.substr(last));
    };
    const struct {
        const char* File;
        std::function<void(const std::string&, const std::string&)> Change;
        const char* Expected;
    } cases[] = {
        {"levels/level0.json", append(std::string_view("\0 {{{ not json", 14)),
         "levels/level0.json: line 63, column 1: expected JSON text, not a NUL byte"},
        {"levels/level0.json", grown, "levels/level0.json: size: expected at most 1048576 bytes"},
        {"fonts/title.ttf", grown, "fonts/title.ttf: size: expected at most"},
        {"pictures/coin.png", bigChunk, "pictures/coin.png: size: expected at most"},
        {"sounds/bell.ogg", holeBeforeLastPage, "sounds/bell.ogg: size: expected at most"},
    };
    for (const auto& [file, change, expected] : cases) {
        // Each change is undone before the next begins, so the copy holds at most one of the huge
        // files at a time.
        EXPECT_THAT([&] { InstallChanged(file, change); }, ThrowsMessage<DataError>(HasSubstr(expected)))
            << file;
    }
}

}  // namespace
}  // namespace lanternfall
