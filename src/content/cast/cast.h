#pragma once

#include "content/cast/character.h"

namespace lanternfall {

/// Offers the fighters, cut bodies, trails, arrow, effects and camera shakes as resources. Each is built when
/// it is first asked for and then kept, because every level wants most of them again. But every template, clip,
/// trail, sound, effect and camera shake that code or the roster will ask the cast for is resolved now, from
/// the files alone: throws `DataError` for the first that is missing.
void InstallCast();
/// Resolves, from the files alone, every template that code or the roster will ask the cast for, as
/// `InstallCast` does: throws `DataError` for the first that is missing, and for a roster entry whose character
/// lacks a clip that its kind plays or names an unknown sound.
void CheckCast(const Character::Files& files);
/// The template of an entry of the roster: a fighter, or a dead body for [character, cut]; null for no entry.
Ref<Resource> MakeFromRoster(const DataNode& entry);
/// Every character of characters/, read but not built, by name.
using ReadCharacters = std::map<std::string, Ref<const Character>>;

/// Reads every character, with the values that its fighter takes from it, and the trails, as building them
/// will: throws `DataError` for the first wrong value. Builds nothing.
ReadCharacters ReadCast(const Character::Files& files);
/// Refuses a figure that a comic could not pose: a character without a file, or a clip that is neither among
/// its own nor a move of clips/acting.json; reads the move, fitted to the character, in the latter case.
void CheckFigure(const DataNode& character, const DataNode& clip, const ReadCharacters& cast,
                 const Character::Files& files);
/// Builds every character now, which spares the first level a third of its loading time.
void PreloadCast();

}  // namespace lanternfall
