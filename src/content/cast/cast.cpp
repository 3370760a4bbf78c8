/*
 * Turns the data files of the cast into resources and checks them up front. `InstallCast`
 * registers a loader for each path prefix, and a loader builds its template from the files when a
 * path is first asked for. `CheckCast` follows the same paths through the same files without
 * building anything, so the loaders and `CheckTemplate` must agree on prefixes and names.
 * `ReadCast` and `CheckFigure` go further and read the values themselves. The file reader is
 * passed in as a function, which lets checks and loaders share what has been read.
 */
#include "content/cast/cast.h"

#include <map>
#include <set>

#include "combatants/camera_behaviour.h"
#include "combatants/human_caches.h"
#include "content/cast/effects.h"
#include "content/cast/fighters.h"
#include "content/cast/trails.h"
#include "content/data/assets.h"
#include "content/data/kept.h"
#include "content/levels/level_managers.h"
#include "content/levels/level_plan.h"
#include "content/shapes/object_clips.h"
#include "core/anim_sets/anim_set_player.h"

namespace lanternfall {
namespace {

constexpr const char* kRoster = "characters/roster.json";
constexpr const char* kEffects = "effects/combat.json";
constexpr const char* kShakes = "effects/shakes.json";
constexpr const char* kPlayerMoves = "clips/player.json";
/// Whose library has the arrow, and whose moves the trails follow.
constexpr const char* kArcher = "bowman";
constexpr const char* kTrailsOwner = "player";

std::string CharacterPath(std::string_view name) { return "characters/" + std::string(name) + ".json"; }

// Wrapping the maker in `Kept` is what makes a resource be built once for a name and handed out
// again later.
void AddLoader(std::string prefix, std::function<Ref<Resource>(const std::string&)> make) {
    Resources::AddLoader(std::move(prefix), Kept<Ref<Resource>>(std::move(make)));
}

// Serves both the check and the building of dead bodies, so both accept the same words for a cut.
Cut ReadCut(const DataNode& cut) {
    return cut.Choice<Cut>({{"legs", Cut::Legs},
                            {"head", Cut::Head},
                            {"body", Cut::Body},
                            {"front", Cut::Front},
                            {"side", Cut::Side}});
}

}  // namespace

Ref<Resource> MakeFromRoster(const DataNode& entry) {
    if (!entry) return nullptr;
    // The key names the template and the text names the character, so several entries can share
    // one character. An entry that isn't text is a pair, such as a character's name followed by
    // "legs".
    if (entry.IsText()) return MakeFighter(entry.Key(), Character::Named(entry.Text()));
    return MakeDeadBody(entry.Key(), CutBody(*Character::Named(entry.At(0).Text()), ReadCut(entry.At(1))));
}

namespace {

/// The bowman's arrow, laid along +z with its head at the origin.
Ref<Resource> MakeArrow() {
    const Ref<const Character> bowman = Character::Named(kArcher);
    const MeshBuilder upright = bowman->ReadSolids((*bowman)["library"]["arrow"]);
    MeshBuilder lying;
    // The arrow is modelled upright with its head at the top. The quarter turn about x brings +y
    // to +z, and the shift then pulls the head back to the origin: a head at y = 0.8 lands on z =
    // 0.8 and moves by -0.8 to 0.
    lying.Append(upright, Matrix4::Compose({0, 0, -upright.Measure().High().y}, Quaternion::Euler({90, 0, 0})));
    // Mesh and material are made once here and captured, so all arrows made from the template
    // share them.
    return std::make_shared<Template>(
        "Arrow", [mesh = lying.Build(), material = std::make_shared<Material>()](SceneObject& root) {
            MeshRenderer& renderer = root.Add<MeshRenderer>();
            renderer.Mesh = mesh;
            renderer.Material = material;
        });
}

std::map<std::string, Ref<AnimationClip>> ReadShakes(const DataNode& file) {
    std::map<std::string, Ref<AnimationClip>> shakes;
    for (const DataNode& clip : file.Members()) shakes.emplace(clip.Key(), ReadObjectClip(clip.Key(), clip));
    return shakes;
}

// What follows resolves names as the loaders above will, from the files alone, so that the game can refuse a
// damaged cast at its start and build each part only when it is first asked for.

using Files = Character::Files;

/// The file that holds a character's kind, clips, sounds and library: its own, or the one that it is like.
DataNode BaseOf(const DataNode& name, const Files& files) {
    Assets::Require(name, "characters/", name.Text());
    const DataNode own = files(CharacterPath(name.Text()));
    // "like" is followed for one step only: if the file it names has a "like" of its own, that one
    // is not looked at.
    if (!own["like"]) return own;
    Assets::Require(own["like"], "characters/", own["like"].Text());
    return files(CharacterPath(own["like"].Text()));
}

/// Those that his kind's behaviours play, and for an enemy the entrances that a fight can give him.
void CheckClips(const DataNode& base, const Files& files) {
    std::set<std::string> clips;
    for (const Character::ClipEntry& entry : Character::ListClips(base["clips"], files))
        clips.insert(entry.Name);
    std::vector<std::string> wanted = ClipsOfKind(base["kind"]);
    // The player's kind is spared the entrances; any other kind must have all of them, whichever
    // of them its fights use.
    if (base["kind"].Text() != "Player")
        wanted.insert(wanted.end(), std::begin(Fight::kEntrances), std::end(Fight::kEntrances));
    for (const std::string& clip : wanted) {
        if (!clips.contains(clip))
            base["clips"].FailToHave("the clip \"" + clip + "\", which a fighter of the kind " +
                                     base["kind"].Text() + " plays");
    }
}

void CheckSounds(const DataNode& base) {
    for (const DataNode& sound : base["sounds"].Members()) {
        if (!Assets::HasSound(sound.Text())) sound.Fail("a sound of sounds/");
    }
}

/// A living fighter, or a dead body: [character, cut].
void CheckRosterEntry(const DataNode& entry, const Files& files) {
    // For a dead body only the character's file and the cut matter; clips and sounds are checked
    // for living fighters alone.
    if (!entry.IsText()) {
        BaseOf(entry.At(0), files);
        ReadCut(entry.At(1));
        return;
    }
    const DataNode base = BaseOf(entry, files);
    CheckClips(base, files);
    CheckSounds(base);
}

// Goes from the code to the data: each trail that the player's blows show must belong to some
// move. A trail in the file that no blow shows is let through, and moves without a trail are
// skipped.
void CheckTrails(const Files& files) {
    std::set<std::string> trails;
    for (const DataNode& move : files(kPlayerMoves).Members()) {
        if (const DataNode trail = move["trail"]) trails.insert(trail["name"].Text());
    }
    for (const std::string& trail : AnimSetPlayer::AllTrails()) {
        if (!trails.contains(trail))
            files(kPlayerMoves)
                .FailToHave("a move with the trail \"" + trail + "\", which a blow of the player shows");
    }
}

/// Refuses a path that the loader of its prefix would not find.
void CheckTemplate(const std::string& path, const Files& files) {
    // Splits at the first slash: "Effects/x" gives "Effects" and "x". A path without a slash, such
    // as "Arrow", becomes the prefix as a whole and leaves the name empty, so those paths are
    // compared in full below.
    const std::size_t slash = path.find('/');
    const std::string prefix = path.substr(0, slash);
    const std::string name = slash == std::string::npos ? "" : path.substr(slash + 1);
    const auto fail = [&](const DataNode& where) {
        where.FailToHave("\"" + name + "\", for the game loads \"" + path + "\"");
    };
    if (prefix == "Characters" || prefix == "Enemies") {
        const DataNode folder = files(kRoster)[prefix];
        if (!folder[name]) fail(folder);
    } else if (prefix == "Effects") {
        if (!files(kEffects)[name]) fail(files(kEffects));
    } else if (prefix == "Clips") {
        if (!files(kShakes)[name]) fail(files(kShakes));
    } else if (path == "Arrow") {
        const DataNode library = files(CharacterPath(kArcher))["library"];
        if (!library["arrow"]) library.FailToHave("the part \"arrow\", of which the bowman's arrows are made");
    } else if (path == "trails_combo01") {
        // Read for the sake of reading: the trails are built from this character, but nothing in
        // the file is looked at here.
        files(CharacterPath(kTrailsOwner));
        CheckTrails(files);
    } else {
        // A path of a new kind in `TemplatesOfCode` ends here until it has a branch above, even if
        // a loader for it exists.
        throw DataError(path + ": expected a path that a loader of the cast knows");
    }
}

/// Every template that code asks for by path.
std::vector<std::string> TemplatesOfCode() {
    std::vector<std::string> paths = {"Characters/Player", "Arrow", "trails_combo01"};
    for (int type = 0; type < static_cast<int>(E_EnemyType::Max); ++type) {
        const auto enemy = static_cast<E_EnemyType>(type);
        // A null path means that the enemy type, or below its pairing with a cut, has no template,
        // so there is nothing to check.
        if (const char* path = LiveHumanCache::TemplatePath(enemy)) paths.emplace_back(path);
        for (int cut = 0; cut < static_cast<int>(E_DeadBodyType::Max); ++cut) {
            if (const char* path = DeadHumanCache::TemplatePath(enemy, static_cast<E_DeadBodyType>(cut)))
                paths.emplace_back(path);
        }
    }
    for (const std::string& effect : CombatEffectNames()) paths.push_back("Effects/" + effect);
    for (const std::string_view clip : CameraBehaviour::kShakeClips)
        paths.push_back("Clips/" + std::string(clip));
    return paths;
}

}  // namespace

// Two sources are covered: the paths that code asks for, which must exist, and all roster entries,
// whether or not code names them.
void CheckCast(const Character::Files& files) {
    for (const std::string& path : TemplatesOfCode()) CheckTemplate(path, files);
    for (const DataNode& folder : files(kRoster).Members()) {
        for (const DataNode& entry : folder.Members()) CheckRosterEntry(entry, files);
    }
}

void CheckFigure(const DataNode& character, const DataNode& clip, const ReadCharacters& cast,
                 const Character::Files& files) {
    const DataNode base = BaseOf(character, files);
    // The character's own clips come first, so a name found there is accepted without a look at
    // the acting moves.
    for (const Character::ClipEntry& entry : Character::ListClips(base["clips"], files)) {
        if (entry.Name == clip.Text()) return;
    }
    if (!files("clips/acting.json")[clip.Text()])
        clip.Fail("a clip of " + character.Text() + " or a move of clips/acting.json");
    // The move is read only for the errors it may raise, and the result is dropped. `cast` must
    // hold the character, as `at` throws otherwise; a cast from `ReadCast` over the same files
    // does.
    cast.at(character.Text())->ReadMove("acting", clip.Text());
}

ReadCharacters ReadCast(const Character::Files& files) {
    ReadCharacters cast;
    for (const std::string& name : Assets::List("characters")) {
        // These two files lie in the same folder but are not characters.
        if (name != "roster" && name != "parts") cast.emplace(name, Character::Read(name, files));
    }
    for (const DataNode& folder : files(kRoster).Members()) {
        for (const DataNode& entry : folder.Members()) {
            // Dead bodies are passed over, since they take no fighter's values; their characters
            // were read in the loop above.
            if (entry.IsText()) ReadFighterOf(*cast.at(entry.Text()));
        }
    }
    ReadTrails(files(kPlayerMoves));
    return cast;
}

// The paths are put together from the roster's folders and keys just as the loaders of
// `InstallCast` take them apart, so that must have run before. Dead bodies are built too, not only
// fighters.
void PreloadCast() {
    for (const DataNode& folder : Assets::Read(kRoster).Members()) {
        for (const DataNode& entry : folder.Members()) Resources::LoadAny(folder.Key() + "/" + entry.Key());
    }
}

void InstallCast() {
    // Each loader below captures this reader, and the check at the end uses it too.
    const auto files = Kept<DataNode>(&Assets::Read);
    AddLoader("Cast/", [files](const std::string& name) -> Ref<Resource> {
        return Assets::Exists(CharacterPath(name)) ? std::make_shared<Character>(name, files) : nullptr;
    });
    for (const char* folder : {"Characters", "Enemies"}) {
        AddLoader(std::string(folder) + "/", [files, folder](const std::string& name) {
            return MakeFromRoster(files(kRoster)[folder][name]);
        });
    }
    // A prefix need not end in a slash: "trails_combo01" reaches this loader as "combo01", and
    // "Arrow" reaches the next one as an empty rest.
    AddLoader("trails_", [files](const std::string& name) -> Ref<Resource> {
        return name == "combo01" ? MakeTrails(*Character::Named(kTrailsOwner), files(kPlayerMoves)) : nullptr;
    });
    AddLoader("Arrow", [](const std::string& rest) { return rest.empty() ? MakeArrow() : nullptr; });
    // Effects and shakes are small, so they are read whole now and kept.
    AddLoader("Effects/",
              [effects = ReadEffects(files(kEffects)),
               material = Ref<const Material>()](const std::string& name) mutable -> Ref<Resource> {
                  // The material is made at the first request and kept in the mutable lambda, so
                  // later effects share it and installing the cast makes none.
                  const auto effect = effects.find(name);
                  if (!material) material = MakeParticleMaterial();
                  return effect != effects.end() ? MakeEffect(name, effect->second, material) : nullptr;
              });
    AddLoader("Clips/", [shakes = ReadShakes(files(kShakes))](const std::string& name) -> Ref<Resource> {
        const auto shake = shakes.find(name);
        return shake != shakes.end() ? shake->second : nullptr;
    });
    // The loaders keep what the check reads, so the cast is parsed once.
    CheckCast(files);
}

}  // namespace lanternfall
