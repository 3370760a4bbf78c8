/*
 * Registers the sheet subcommands and parses the command line, which also runs the chosen one, so
 * errors from drawing are caught here too.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "gallery/cast_sheets.h"
#include "gallery/comic_sheets.h"
#include "gallery/level_sheets.h"

int main(int argc, char** argv) {
    CLI::App app("Writes PNG sheets of Lanternfall's cast, levels and comics.");
    app.require_subcommand(1);
    lanternfall::AddCastSheets(app);
    lanternfall::AddLevelSheets(app);
    lanternfall::AddComicSheets(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Comes first because ParseError is itself a std::exception; --help ends here as well.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
