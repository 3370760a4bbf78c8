#pragma once

#include <vector>

#include "platform/storage/preference_storage.h"

namespace lanternfall {

/// The state behind `Preferences`: read once, served from memory, and written by the frame that changed it.
class PreferenceStore {
public:
    struct Values;

    /// Null storage keeps the values in memory only.
    explicit PreferenceStore(std::unique_ptr<PreferenceStorage> storage);
    ~PreferenceStore();

    const Values& Read() const { return *values_; }
    /// Has the values written at the end of the frame.
    Values& Change();

    void EndFrame(float unscaledDelta);
    void Flush();

private:
    /// False for a copy that is absent, damaged or unreadable.
    bool Load(PreferenceStorage::Copy copy);
    /// Moves a damaged copy aside, or keeps it in the way of saves until that can be done.
    void SetAsideDamaged(PreferenceStorage::Copy copy);
    /// Keeps the values in memory only, since a save would replace a copy that could not be read.
    void LeaveUnread(bool fromBackup);
    std::optional<std::string> Save();

    std::unique_ptr<PreferenceStorage> storage_;
    std::unique_ptr<Values> values_;
    /// Damaged copies that could not be moved aside yet. Nothing is written until they have been.
    std::vector<PreferenceStorage::Copy> inTheWay_;
    /// Why the copies that are there could not be read, naming each.
    std::vector<std::string> unreadable_;
    bool changed_ = false;
    bool failing_ = false;
    float untilRetry_ = 0;
};

}  // namespace lanternfall
