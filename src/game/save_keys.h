#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "game/game_enums.h"
#include "platform/storage/preferences.h"

namespace lanternfall {

std::string_view NameOf(E_GameType type);

/// The preference keys of one game type's slot. Saves in the field depend on every letter of them.
class SlotKeys {
public:
    explicit SlotKeys(E_GameType type) : type_(type) {}

    std::string Key(std::string_view suffix) const { return std::string(NameOf(type_)).append(suffix); }

    std::string SaveExist() const { return Key("SaveExist"); }
    std::string Level() const { return Key("Level"); }
    std::string GameZone() const { return Key("GameZone"); }
    std::string SurvivalRound() const { return Key("SurvivalRound"); }
    std::string Difficulty() const { return Key("Difficulty"); }
    std::string Money() const { return Key("Money"); }
    std::string Sword() const { return Key("Sword"); }
    std::string Health() const { return Key("Health"); }
    std::string Combo(int index) const { return Key("Combo") + std::to_string(index); }

private:
    E_GameType type_;
};

/// The index of the highest playable chapter.
inline constexpr std::string_view kUnlockedChapterKey = "unlocklevel";
/// 1 makes the main menu open its chapter list, once.
inline constexpr std::string_view kOpenChapterListKey = "gotolevel";
/// 1 once the chapter of that number, counted from 1, has been completed.
inline std::string CompletedChapterKey(int number) { return "lev" + std::to_string(number); }
/// 0 until a first game or the tutorial has been started.
inline constexpr std::string_view kFirstTimeKey = "firstTime";
/// The ad manager leaves the result of a rewarded video in these two for the overlay.
inline constexpr std::string_view kVideoWatchedKey = "RVedioShows";
inline constexpr std::string_view kVideoFailedKey = "noVedioShows";

/// A sum of counters that sticks at the limits of `int`: saved ones may hold anything.
constexpr int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, -2147483647 - 1, 2147483647));
}

}  // namespace lanternfall
