#pragma once

#include <functional>

#include "content/data/data_node.h"
#include "platform/audio/sound_commands.h"
#include "platform/graphics/material.h"
#include "platform/ui/font.h"

namespace lanternfall {
/// Gives a JSON file of the asset folder, parsed: `Assets::Read`, or one that parses each file once for many
/// readers.
using ParsedFiles = std::function<DataNode(std::string_view path)>;
}  // namespace lanternfall

/// The baked asset folder. Paths are relative to it and may not leave it.
namespace lanternfall::Assets {

/// Sets the folder and offers its "Pictures/", "Sounds/", "Music/" and "Fonts/" as resources.
void Open(std::string folder);
bool Exists(std::string_view path);
/// Reads and parses a JSON file anew.
DataNode Read(std::string_view path);
/// The names, without ending and sorted, of a folder's files that end in `ending`.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");

/// Null, and a line in the log, for an unknown name.
Ref<Texture> Picture(std::string_view name);
Ref<Font> Typeface(std::string_view name);
/// The variants "name_1", "name_2" and so on, or else the one sound "name".
std::vector<Ref<AudioClip>> Sounds(std::string_view name);
/// The first of `Sounds`.
Ref<AudioClip> Sound(std::string_view name);
/// True when `Sounds` would find one.
bool HasSound(std::string_view name);
/// Throws for a name that is no file of `folder` with that ending; `asker` is blamed.
void Require(const DataNode& asker, std::string_view folder, std::string_view name,
             std::string_view ending = ".json");

}  // namespace lanternfall::Assets
