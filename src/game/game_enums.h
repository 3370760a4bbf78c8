#pragma once

namespace lanternfall {

/// The name of a value prefixes its keys in the saved game, so each type has a slot of its own.
enum class E_GameType { SinglePlayer, ChapterOnly, Survival, FirstTimeTutorial, Tutorial, SaleScreen };

enum class E_GameState { MainMenu, IngameMenu, Game, SaleScreen, Tutorial, Shop };

// The saved game stores difficulties and levels by number. A level that was never saved is 0 and plays as
// `One`.
enum class E_GameDifficulty { Easy, Normal, Hard };
enum class E_SwordLevel { One = 1, Two, Three, Four, Five, Max = Five };
enum class E_HealthLevel { One = 1, Two, Three, Max = Three };
enum class E_ComboLevel { One = 1, Two, Three, Max = Three };

// What it costs to reach a level.
enum class E_SwordLevelPrice { One = 0, Two = 1000, Three = 1500, Four = 2000, Five = 3000 };
enum class E_HealtLevelPrice { One = 0, Two = 1500, Three = 3000 };
enum class E_ComboLevelPrice { One = 0, Two = 1000, Three = 2000 };

enum class E_HardwareType { iPhone3G, iPhone4G, iPad, Max };

inline constexpr int kComboCount = 6;

/// The level as it counts in play: from `One` to `Max`, whatever was stored.
template <class Level>
constexpr Level Effective(Level level) {
    return level < Level::One ? Level::One : level > Level::Max ? Level::Max : level;
}

/// The level after a purchase; `Max` stays.
template <class Level>
constexpr Level Raised(Level level) {
    return Effective(static_cast<Level>(static_cast<int>(Effective(level)) + 1));
}

}  // namespace lanternfall
