#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lanternfall {

/// Where a host keeps the text of the preferences.
class PreferenceStorage {
public:
    enum class Copy { Main, Backup };

    virtual ~PreferenceStorage() = default;

    /// Names the copy in warnings.
    virtual std::string Describe(Copy copy) const = 0;
    /// None when the copy does not exist or is not a file. One that cannot be read gives an empty, so damaged,
    /// text.
    virtual std::optional<std::string> Read(Copy copy) = 0;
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
