/*
 * Turns the program's arguments into settings, with CLI11 doing the parsing and the help. The
 * constructor binds the options to its own members, fills in the default preference file and then
 * parses, so what the user gives replaces the defaults. A parse error becomes an exit code instead
 * of leaving the constructor.
 */
#include "host/desktop/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace lanternfall {
namespace {

constexpr const char* kControls =
    "Controls: touch, or the mouse as one finger. WASD or the arrows walk, J and K strike,\n"
    "Space rolls, E uses and P pauses. Escape quits, from the main menu only.";

PixelSize ParseSize(const std::string& text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 8192;
    PixelSize size;
    char rest = 0;
    // The last field catches anything after the height: 1280x720 yields 2 fields, while 1280x720p
    // yields 3 and is refused. The limit of five digits keeps each number well within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.Width, &size.Height, &rest) == 2;
    if (parsed && std::min(size.Width, size.Height) >= kSmallest &&
        std::max(size.Width, size.Height) <= kLargest) {
        return size;
    }
    throw CLI::ValidationError("--size", "expected WxH such as 1280x720, each from " +
                                             std::to_string(kSmallest) + " to " + std::to_string(kLargest));
}

/// The user's data folder: an empty or relative XDG_DATA_HOME counts as unset, as the XDG base directories
/// have it, since either would put the game at the root of the disk or in whatever folder it was started from.
std::string DefaultPreferenceFile() {
    const auto absolute = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value && value[0] == '/' ? value : "");
    };
    std::string folder = absolute("XDG_DATA_HOME");
    // HOME has to be absolute as well; if neither variable will do, the result is empty.
    if (folder.empty() && !absolute("HOME").empty()) folder = absolute("HOME") + "/.local/share";
    return folder.empty() ? "" : folder + "/lanternfall/preferences.json";
}

}  // namespace

CommandLine::CommandLine(int count, char** arguments) {
    CLI::App app("Lanternfall: a sword-fighting game for touch screens.", "lanternfall");
    app.footer(kControls);
    app.failure_message(CLI::FailureMessage::help);
    app.add_flag("--fullscreen", Fullscreen, "Fill the screen");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { Size = ParseSize(text); },
           "The window's size (1280x720)")
        ->type_name("WxH");
    app.add_option("--scene", Scene, "Start in this scene")->type_name("NAME");
    // This comes before the help text, which quotes it, and before parsing, which may replace it.
    PreferenceFile = DefaultPreferenceFile();
    const std::string where =
        PreferenceFile.empty() ? "nowhere by default, for want of a data folder" : PreferenceFile;
    app.add_option("--prefs", PreferenceFile, "Keep the saved game here (" + where + ")")->type_name("FILE");
    app.add_option("--assets", AssetFolder, "The baked assets, if not beside the program")->type_name("DIR");
    try {
        app.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well: `exit` prints the help and returns 0, whereas a
        // real mistake gives a code other than 0.
        ExitCode = app.exit(error);
    }
}

}  // namespace lanternfall
