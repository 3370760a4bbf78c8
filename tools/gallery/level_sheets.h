#pragma once

namespace CLI {
class App;
}

namespace lanternfall {

/// Adds the subcommands that draw a level from above, through the game's camera, and a place's props.
void AddLevelSheets(CLI::App& app);

}  // namespace lanternfall
