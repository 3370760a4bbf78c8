#pragma once

#include <optional>
#include <string>

#include "host/letterbox.h"

namespace lanternfall {

/// The flags of the desktop program. An empty text stands for the default.
struct CommandLine {
    CommandLine(int count, char** arguments);

    /// Set when the help or a complaint has been printed and the game is not to start.
    std::optional<int> ExitCode;
    bool Fullscreen = false;
    PixelSize Size{1280, 720};
    std::string Scene;
    /// The default when not given, which is empty when the user has no data folder.
    std::string PreferenceFile;
    std::string AssetFolder;
};

}  // namespace lanternfall
