#pragma once

namespace CLI {
class App;
}

namespace lanternfall {

/// Adds the subcommands "cast", "clips", "bodies" and "effects".
void AddCastSheets(CLI::App& app);

}  // namespace lanternfall
