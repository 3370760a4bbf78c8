#include "support/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "content/content.h"
#include "content/data/data_node.h"
#include "content/data/kept.h"
#include "content/scenery/place.h"
#include "content/scenery/scenery.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scenes.h"
#include "platform/systems.h"

namespace lanternfall::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSets = "comics/sets.json";

/// Fills `copy` with links to what `original` holds, but for the first step of `path`: a folder of that name
/// is mirrored in turn, and a file is copied, if there is one, for the fuzzer to write over.
void Mirror(const fs::path& original, const fs::path& copy, const fs::path& path) {
    const fs::path first = *path.begin();
    const fs::path rest = path.lexically_relative(first);
    for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
        if (entry.path().filename() != first)
            fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
    }
    if (rest.empty() || rest == ".") {
        if (fs::is_regular_file(original / first)) fs::copy_file(original / first, copy / first);
        return;
    }
    fs::create_directory(copy / first);
    Mirror(original / first, copy / first, rest);
}

/// The scene that `PlayScene` builds, listed once on each engine.
std::function<void()>& FuzzedScene() {
    static std::function<void()> build;
    return build;
}

/// The engine of `InstalledOnce`. What a scene's builder throws leaves an engine that can only be destroyed, so
/// it is spoiled while a scene is played, and replaced when a throw left it so.
struct Run {
    std::unique_ptr<Engine> Running;
    bool Spoiled = false;
};

Run& TheRun() {
    static Run run;
    return run;
}

/// Counts the inputs written in place of the overlay's file, so that what is parsed of one is not kept for the
/// next.
std::uint64_t& InputsWritten() {
    static std::uint64_t written = 0;
    return written;
}

}  // namespace

AssetOverlay::AssetOverlay(std::string path, std::string assets) : path_(std::move(path)) {
    folder_ = (fs::temp_directory_path() / "lanternfall-fuzz-XXXXXX").string();
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
    Mirror(fs::absolute(assets), folder_, path_);
    file_ = (fs::path(folder_) / path_).string();
    std::ifstream baked(file_, std::ios::binary);
    baked_.assign(std::istreambuf_iterator<char>(baked), {});
}

AssetOverlay::~AssetOverlay() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void AssetOverlay::Write(std::string_view bytes) const {
    std::ofstream(file_, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<Engine> StartWith(const AssetOverlay& assets, std::string_view input) {
    Log::SetSink([](LogLevel, std::string_view) {});
    assets.Write(input);
    ++InputsWritten();
    auto engine = std::make_unique<Engine>();
    InstallContent(assets.Folder());
    return engine;
}

Engine& OfferOnly(const AssetOverlay& assets) {
    static const std::unique_ptr<Engine> engine = [&] {
        Log::SetSink([](LogLevel, std::string_view) {});
        auto made = std::make_unique<Engine>();
        Assets::Open(assets.Folder());
        return made;
    }();
    return *engine;
}

Engine& InstalledOnce(const AssetOverlay& assets) {
    Run& run = TheRun();
    if (run.Running && !run.Spoiled) return *run.Running;
    run.Running.reset();
    Log::SetSink([](LogLevel, std::string_view) {});
    run.Running = std::make_unique<Engine>();
    assets.Write(assets.Baked());
    InstallCheckedContent(assets.Folder());
    run.Spoiled = false;
    return *run.Running;
}

ParsedFiles BakedFilesWith(const AssetOverlay& assets) {
    // A reader asks for its own file once for each thing that it reads from there, such as each move of a file
    // of moves, so parsing the input anew each time would take most of the run.
    // A refusal is kept as well, for a reader may try the input again in other surroundings.
    struct Input {
        std::uint64_t Written = 0;
        std::optional<DataNode> Parsed;
        std::optional<DataError> Refused;
    };
    return [baked = Kept<DataNode>(&Assets::Read), input = assets.Path(),
            parsed = std::make_shared<Input>()](std::string_view path) {
        if (path != input) return baked(path);
        if (parsed->Written != InputsWritten() || (!parsed->Parsed && !parsed->Refused)) {
            parsed->Parsed.reset();
            parsed->Refused.reset();
            parsed->Written = InputsWritten();
            try {
                parsed->Parsed = Assets::Read(path);
            } catch (const DataError& error) {
                parsed->Refused = error;
            }
        }
        if (parsed->Refused) throw *parsed->Refused;
        return *parsed->Parsed;
    };
}

PropSources SharedSources(const AssetOverlay& assets) {
    static const PropSources sources = [&] {
        const PropSources warm{.Files = BakedFilesWith(assets),
                               .Reads = std::make_shared<PropReads>(),
                               .Places = std::make_shared<std::map<const void*, std::shared_ptr<Place>>>()};
        const std::string own = fs::path(assets.Path()).stem();
        for (const std::string& name : Assets::List("places")) {
            if (name != "common" && name != own)
                Place(DataNode::Parse(R"({"place": ")" + name + R"("})", "places/" + name + ".json"), warm)
                    .Props.ReadEach();
        }
        // The comics' sets add props of their own, and the pages that return to a set share its place.
        if (assets.Path() != kSets) {
            for (const DataNode& set : warm.Files(kSets).Members())
                ReadStage(set["stage"], warm).Setting->Props.ReadEach();
        }
        return warm;
    }();
    static const PropReads baked = *sources.Reads;
    // Places are kept by where their entries lie, so those of an earlier input, whose entries are gone, go too.
    static const std::map<const void*, std::shared_ptr<Place>> bakedPlaces = *sources.Places;
    *sources.Reads = baked;
    *sources.Places = bakedPlaces;
    return sources;
}

void ReadAlone(const AssetOverlay& assets, std::string_view input, const std::function<void(Engine&)>& read) {
    Engine& engine = InstalledOnce(assets);
    assets.Write(input);
    ++InputsWritten();
    Refusing([&] { read(engine); });
    Resources::UnloadUnused();
}

void Refusing(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataError& error) {
        // The clear refusal that was asked for. Shown on demand, to see how far the seeds get.
        static const bool shown = std::getenv("FUZZ_SHOW_REFUSALS");
        if (shown) std::fprintf(stderr, "refused: %s\n", error.what());
    }
}

struct BakedItems::Items {
    /// Each item as compact text, which finds it among hundreds at the cost of writing it.
    std::set<std::string> Known;
    nlohmann::ordered_json::json_pointer Pointer;

    /// The list or object in a file, or nothing.
    const nlohmann::ordered_json* ListIn(const nlohmann::ordered_json& file) const {
        if (file.is_discarded() || !file.contains(Pointer)) return nullptr;
        const auto& found = file.at(Pointer);
        if (!found.is_array() && !found.is_object()) return nullptr;
        return &found;
    }
};

nlohmann::ordered_json ParseJson(std::string_view text) {
    return nlohmann::ordered_json::parse(text, nullptr, false, true);
}

BakedItems::BakedItems(const std::vector<std::string>& files, std::string pointer)
    : items_(std::make_unique<Items>(Items{{}, nlohmann::ordered_json::json_pointer(pointer)})) {
    for (const std::string& path : files) {
        std::ifstream file(path);
        const nlohmann::ordered_json parsed = ParseJson(std::string{std::istreambuf_iterator<char>(file), {}});
        if (const auto* list = items_->ListIn(parsed)) {
            for (const auto& item : *list) items_->Known.insert(item.dump());
        }
    }
}

BakedItems::~BakedItems() = default;

std::vector<bool> BakedItems::Of(std::string_view input) const {
    std::vector<bool> known;
    const nlohmann::ordered_json parsed = ParseJson(input);
    if (const auto* list = items_->ListIn(parsed)) {
        for (const auto& item : *list) known.push_back(items_->Known.contains(item.dump()));
    }
    return known;
}

void ReadWith(const AssetOverlay& assets, std::string_view input, const std::function<void(Engine&)>& read) {
    Refusing([&] { read(*StartWith(assets, input)); });
}

void ListScenes(const std::function<void()>& list) {
    Scene& scene = Systems::Current().Scene;
    const bool running = scene.ActiveIndex >= 0;
    scene.Listings.clear();
    Scenes::Add("fuzzed", [] { FuzzedScene()(); });
    if (running) scene.ActiveIndex = 0;
    list();
}

void PlayScene(Engine& engine, std::string_view name, int frames) {
    TheRun().Spoiled = true;
    engine.LoadScene(name);
    for (int frame = 0; frame < frames; ++frame) engine.Frame(0.1f);
    // An empty scene in its place, so that the next input meets nothing of this one.
    if (Scenes::IndexOf("fuzzed") < 0) Scenes::Add("fuzzed", [] { FuzzedScene()(); });
    FuzzedScene() = [] {};
    engine.LoadScene("fuzzed");
    TheRun().Spoiled = false;
}

void PlayScene(Engine& engine, const std::function<void()>& build, int frames) {
    if (Scenes::IndexOf("fuzzed") < 0) Scenes::Add("fuzzed", [] { FuzzedScene()(); });
    FuzzedScene() = build;
    PlayScene(engine, "fuzzed", frames);
}

}  // namespace lanternfall::fuzz
