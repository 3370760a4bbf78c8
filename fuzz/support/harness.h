#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/assets.h"
#include "platform/engine.h"

namespace lanternfall::fuzz {

/// The baked asset folder with one file in the fuzzer's hands. Readers find the input where they look for
/// that file and every other file as it was baked, so that they meet the input as the game would.
class AssetOverlay {
public:
    /// `path` is relative to the asset folder, and its folder must exist there.
    explicit AssetOverlay(std::string path, std::string assets = "assets");
    ~AssetOverlay();
    AssetOverlay(const AssetOverlay&) = delete;
    AssetOverlay& operator=(const AssetOverlay&) = delete;

    const std::string& Folder() const { return folder_; }
    /// The full path of the file in the fuzzer's hands.
    const std::string& File() const { return file_; }
    void Write(std::string_view bytes) const;

private:
    std::string folder_;
    std::string file_;
};

/// A new engine with the input in place of the overlay's file and the game's content installed from there.
/// The log stays silent: a refused input is logged, and that is no finding.
std::unique_ptr<Engine> StartWith(const AssetOverlay& assets, std::string_view input);

/// An engine for the whole run with only the overlay's files offered, for readers that need nothing else.
/// `Resources::UnloadUnused` forgets what an input loaded.
Engine& OfferOnly(const AssetOverlay& assets);

/// Runs `read`. A `DataError` is the clear refusal that any damaged file must get; anything else escapes, and
/// the fuzzer reports it. With FUZZ_SHOW_REFUSALS set, each refusal is printed.
void Refusing(const std::function<void()>& read);

/// What most fuzzers do: `read` with the input in place of the overlay's file and an engine started with it, as
/// `StartWith` and `Refusing` do.
void ReadWith(const AssetOverlay& assets, std::string_view input, const std::function<void(Engine&)>& read);

/// The items of a list in the baked files, to tell which items of an input are new: a reader that is known to
/// take the baked ones need not be run on them again, which for a slow one is most of its time.
class BakedItems {
public:
    /// The list at `pointer`, such as "/pages" or "" for the whole file, in each of the files.
    BakedItems(const std::vector<std::string>& files, std::string pointer);
    ~BakedItems();

    /// For each item of that list in the input, whether it is one of them. None for an input of no such list.
    std::vector<bool> Of(std::string_view input) const;

private:
    struct Items;
    std::unique_ptr<Items> items_;
};

/// Builds a scene with `build` and plays a few frames of it, so that what the behaviours read at their start
/// and in their first updates is also read.
void PlayScene(Engine& engine, const std::function<void()>& build, int frames = 4);

}  // namespace lanternfall::fuzz
