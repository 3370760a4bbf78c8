#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lanternfall {

/// Where a host keeps the text of the preferences.
class PreferenceStorage {
public:
    enum class Copy { Main, Backup };

    /// What reading a copy found.
    struct Contents {
        /// None when the copy does not exist, is not a file or cannot be read. One too large for a saved game
        /// is empty, so damaged.
        std::optional<std::string> Text;
        /// Why a copy that is there cannot be read, such as a lack of permission, naming it. That is no damage:
        /// moving or replacing the copy would lose the game in it.
        std::optional<std::string> Unreadable;
        /// Differs between two reads of a copy that was written in between, as by a program that copies a game
        /// over it in place; the same for every read of a storage that cannot tell.
        std::string Stamp;
    };

    virtual ~PreferenceStorage() = default;

    /// Names the copy in warnings.
    virtual std::string Describe(Copy copy) const = 0;
    virtual Contents Read(Copy copy) = 0;
    /// Moves a damaged copy to where nothing will overwrite it; false when that fails.
    virtual bool SetAside(Copy copy) = 0;
    /// Replaces the main copy whole or not at all, and keeps the one before as the backup. Returns what went
    /// wrong, or none.
    virtual std::optional<std::string> Write(const std::string& text) = 0;
};

/// Keeps the preferences in `path`, with `path.bak` beside it. Where `path` is a link, the file it leads to is
/// replaced instead, so that the link stays.
std::unique_ptr<PreferenceStorage> MakeFileStorage(std::string path);

}  // namespace lanternfall
