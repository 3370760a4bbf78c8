#pragma once

#include "platform/storage/preference_storage.h"

namespace lanternfall {

/// Keeps the preferences in the browser's local storage.
class LocalStorage : public PreferenceStorage {
public:
    std::string Describe(Copy copy) const override;
    Contents Read(Copy copy) override;
    bool SetAside(Copy copy) override;
    std::optional<std::string> Write(const std::string& text) override;

private:
    bool warned_ = false;
};

}  // namespace lanternfall
