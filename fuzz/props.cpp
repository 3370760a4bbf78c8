// Any bytes as a file of props: refused with a `DataError` by the reader that the start-up check runs on it, or
// props that can each be built and put into a scene. A file's props take their colours and some of their models
// from the place that uses the file, so the file is added to each place in turn, as a level's own look adds
// one, until one takes it. A file holds dozens of props, and those equal to a baked one are known to read and
// build, so only the others are read and built, with every prop that uses one of them; all of them when the
// file's colours differ from the baked ones. The place's own props are read once for the run, as the check
// shares them between places.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "content/scenery/place.h"
#include "support/harness.h"
#include "support/json_mutator.h"

namespace {

using namespace lanternfall;
using Json = nlohmann::ordered_json;

/// Whether a prop's parts, at any depth, use one of the props named.
bool Uses(const Json& value, const std::set<std::string>& names) {
    if (value.is_object()) {
        const auto use = value.find("use");
        if (use != value.end() && use->is_string() && names.contains(use->get<std::string>())) return true;
    }
    if (!value.is_structured()) return false;
    for (const Json& item : value) {
        if (Uses(item, names)) return true;
    }
    return false;
}

/// Each prop and each colour of the baked files, as compact text.
struct Baked {
    std::set<std::string> Props;
    std::set<std::string> Colors;
};

const Baked& BakedProps() {
    static const Baked baked = [] {
        Baked found;
        for (const auto& path : std::filesystem::directory_iterator("assets/props")) {
            std::ifstream stream(path.path());
            const Json file = Json::parse(stream, nullptr, false, true);
            for (const char* key : {"props", "colors"}) {
                if (!file.is_object() || !file.contains(key)) continue;
                for (const Json& item : file[key])
                    (*key == 'p' ? found.Props : found.Colors).insert(item.dump());
            }
        }
        return found;
    }();
    return baked;
}

/// The props of the input to read: those not among the baked ones, and those that use one of them; all of them
/// when a colour is not among the baked ones.
std::set<std::string> ChangedProps(std::string_view input) {
    const Json file = Json::parse(input, nullptr, false, true);
    std::set<std::string> changed;
    if (!file.is_object() || !file.contains("props") || !file["props"].is_object()) return changed;
    bool newColors = false;
    if (file.contains("colors") && file["colors"].is_object()) {
        for (const Json& color : file["colors"]) newColors |= !BakedProps().Colors.contains(color.dump());
    }
    const Json& props = file["props"];
    for (const auto& [name, prop] : props.items()) {
        if (newColors || !BakedProps().Props.contains(prop.dump())) changed.insert(name);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, prop] : props.items()) {
            if (!changed.contains(name) && Uses(prop, changed)) grew = changed.insert(name).second;
        }
    }
    return changed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const fuzz::AssetOverlay assets("props/fuzzed.json");
    const std::set<std::string> changed = ChangedProps({data, size});
    fuzz::ReadAlone(assets, {data, size}, [&](Engine& engine) {
        const PropSources sources = fuzz::SharedSources(assets);
        bool built = false;
        for (const char* name : {"terraces", "gorge", "fortress", "summit"}) {
            fuzz::Refusing([&] {
                const DataNode level = DataNode::Parse(
                    R"({"place": ")" + std::string(name) + R"(", "look": {"props": ["fuzzed"]}})",
                    "levels/fuzzed.json");
                Place place(level, sources);
                // The input's props are read whole, as a level's building reads them, not as the check shares
                // them.
                place.Props.Shared = nullptr;
                const DataNode props = sources.Files("props/fuzzed.json")["props"];
                for (const std::string& prop : changed) place.Props.Require(prop, props);
                built = true;
                fuzz::PlayScene(engine, [&] {
                    for (const std::string& prop : changed) CreateProp(place.Props.Require(prop, props));
                });
            });
            if (built) break;
        }
    });
    return 0;
}
