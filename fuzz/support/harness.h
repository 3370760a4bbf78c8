#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/assets.h"
#include "content/scenery/prop.h"
#include "platform/engine.h"

namespace lanternfall::fuzz {

/// The baked asset folder with one file in the fuzzer's hands. Readers find the input where they look for
/// that file and every other file as it was baked, so that they meet the input as the game would.
class AssetOverlay {
public:
    /// `path` is relative to the asset folder, and its folder must exist there. The file starts as it was
    /// baked, if it was.
    explicit AssetOverlay(std::string path, std::string assets = "assets");
    ~AssetOverlay();
    AssetOverlay(const AssetOverlay&) = delete;
    AssetOverlay& operator=(const AssetOverlay&) = delete;

    const std::string& Folder() const { return folder_; }
    /// The full path of the file in the fuzzer's hands.
    const std::string& File() const { return file_; }
    /// Relative to the folder.
    const std::string& Path() const { return path_; }
    /// The file as it was baked; empty if it was not.
    const std::string& Baked() const { return baked_; }
    void Write(std::string_view bytes) const;

private:
    std::string folder_;
    std::string path_;
    std::string file_;
    std::string baked_;
};

/// A new engine with the input in place of the overlay's file and the game's content installed from there.
/// The log stays silent: a refused input is logged, and that is no finding.
std::unique_ptr<Engine> StartWith(const AssetOverlay& assets, std::string_view input);

/// An engine for the whole run with only the overlay's files offered, for readers that need nothing else.
/// `Resources::UnloadUnused` forgets what an input loaded.
Engine& OfferOnly(const AssetOverlay& assets);

/// An engine with the game's content installed from the overlay with its file as baked, without the check of
/// every file: what a reader of one file needs around it, and what builds a scene from what it read. It lasts
/// the whole run, unless a scene's builder threw, which leaves an engine that can only be replaced.
Engine& InstalledOnce(const AssetOverlay& assets);

/// The baked files, each parsed once for the whole run, but the overlay's file, which is parsed once for each
/// input that `ReadAlone` writes: the files that the start-up check shares between its readers, with the input
/// among them.
ParsedFiles BakedFilesWith(const AssetOverlay& assets);

/// What the start-up check reads places with: the files of `BakedFilesWith`, and the props of every baked
/// place and comic set with the sets' places, read once for the whole run and shared as the check shares them.
/// The input's own props and places are read anew for each call, for what an earlier input added is forgotten
/// first. Props taken from here keep no facets: a library that builds takes only the files.
PropSources SharedSources(const AssetOverlay& assets);

/// What most fuzzers do: writes the input in place of the overlay's file and runs `read`, which hands it to its
/// own reader and builds from what that takes, on the engine of `InstalledOnce`. A `DataError` is a refusal, as
/// `Refusing` says. What the input loaded is forgotten afterwards.
void ReadAlone(const AssetOverlay& assets, std::string_view input, const std::function<void(Engine&)>& read);

/// Runs `read`. A `DataError` is the clear refusal that any damaged file must get; anything else escapes, and
/// the fuzzer reports it. With FUZZ_SHOW_REFUSALS set, each refusal is printed.
void Refusing(const std::function<void()>& read);

/// For a file that the install itself reads, such as the list of scenes: `read` with the input in place of the
/// overlay's file and an engine started with it, as `StartWith` and `Refusing` do. Far slower than `ReadAlone`.
void ReadWith(const AssetOverlay& assets, std::string_view input, const std::function<void(Engine&)>& read);

/// The items of a list, or the members of an object, in the baked files, to tell which items of an input are
/// new: what is known to build from the baked ones need not be built from them again, which for a slow builder
/// is most of its time.
class BakedItems {
public:
    /// The list or object at `pointer`, such as "/pages" or "" for the whole file, in each of the files.
    BakedItems(const std::vector<std::string>& files, std::string pointer);
    ~BakedItems();

    /// For each item of that list or member of that object in the input, in order, whether it is one of them.
    /// None for an input of no such list or object.
    std::vector<bool> Of(std::string_view input) const;

private:
    struct Items;
    std::unique_ptr<Items> items_;
};

/// Replaces the engine's list of scenes with what `list` adds, after the empty scene that `PlayScene` leaves
/// running, for a reader of the list itself.
void ListScenes(const std::function<void()>& list);

/// Builds a scene with `build` and plays a few frames of it, so that what the behaviours read at their start
/// and in their first updates is also read. The scene is destroyed again.
void PlayScene(Engine& engine, const std::function<void()>& build, int frames = 4);
/// The same for a scene of the list.
void PlayScene(Engine& engine, std::string_view name, int frames);

}  // namespace lanternfall::fuzz
