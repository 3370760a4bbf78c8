#pragma once

namespace CLI {
class App;
}

namespace lanternfall {

/// Adds the subcommand "comic".
void AddComicSheets(CLI::App& app);

}  // namespace lanternfall
