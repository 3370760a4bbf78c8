/*
 * Keeps the preference text in the browser under two fixed keys, a main one and a backup. A
 * successful write puts the former main text into the backup. A damaged copy can be moved to a key
 * of its own. An absent key and refused storage look the same to a reader: no text.
 */
#include "host/web/local_storage.h"

#include <cstdlib>
#include <utility>

#include "host/web/browser.h"

namespace lanternfall {
namespace {

std::string KeyOf(PreferenceStorage::Copy copy) {
    return copy == PreferenceStorage::Copy::Main ? "lanternfall.preferences" : "lanternfall.preferences.bak";
}

std::optional<std::string> ReadItem(const std::string& key) {
    // The string is copied out before the pointer frees the browser's text.
    const std::unique_ptr<char, void (*)(void*)> text(BrowserReadItem(key.c_str()), std::free);
    if (!text) return std::nullopt;
    return text.get();
}

}  // namespace

std::string LocalStorage::Describe(Copy copy) const { return "\"" + KeyOf(copy) + "\" in local storage"; }

PreferenceStorage::Contents LocalStorage::Read(Copy copy) { return {.Text = ReadItem(KeyOf(copy))}; }

bool LocalStorage::SetAside(Copy copy) {
    std::string aside = KeyOf(copy) + ".damaged";
    // Earlier damaged copies are kept: if `.damaged` and `.damaged2` exist, this one becomes
    // `.damaged3`.
    for (int i = 2; ReadItem(aside); ++i) aside = KeyOf(copy) + ".damaged" + std::to_string(i);
    if (!BrowserWriteItem(aside.c_str(), ReadItem(KeyOf(copy)).value_or("").c_str())) return false;
    // Removed only after the write succeeded, so a refusal loses nothing.
    BrowserRemoveItem(KeyOf(copy).c_str());
    return true;
}

std::optional<std::string> LocalStorage::Write(const std::string& text) {
    const std::optional<std::string> before = ReadItem(KeyOf(Copy::Main));
    if (!BrowserWriteItem(KeyOf(Copy::Main).c_str(), text.c_str())) {
        // The player is told once; the caller gets the error each time.
        if (!std::exchange(warned_, true))
            PageWarn("This browser will not keep your progress. You can play on.");
        return "the browser's storage is refused or full";
    }
    // With room for only one copy, the new one matters more.
    if (before) BrowserWriteItem(KeyOf(Copy::Backup).c_str(), before->c_str());
    return std::nullopt;
}

}  // namespace lanternfall
