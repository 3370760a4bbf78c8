/*
 * Plays a comic scene page by page without a window, prints what each page costs in time and
 * drawing, and saves the pages as one PNG, two to a row. The pages are turned by tapping the
 * comic's own button through the input queue.
 */
#include "gallery/comic_sheets.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "content/content.h"
#include "game/comix_level.h"
#include "host/offscreen/offscreen.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/input/input_queue.h"

namespace lanternfall {
namespace {

struct ComicOptions {
    std::string Assets = "assets";
    std::string Output;
    std::string Scene;
    std::vector<int> Size{800, 450};
};

// The button's world position is projected through the main camera, so the scene must be loaded.
// Press and lift are both queued before the next frame.
void Tap(InputQueue& screen, const SceneObject& button) {
    screen.Press(0, Camera::Main()->WorldToScreenPoint(button.GetTransform().Position()));
    screen.Lift(0);
}

void DrawComic(const ComicOptions& options) {
    using Clock = std::chrono::steady_clock;
    Engine engine({.ScreenWidth = options.Size[0], .ScreenHeight = options.Size[1]});
    Offscreen gpu(options.Size[0], options.Size[1]);
    InstallContent(options.Assets);
    auto start = Clock::now();
    engine.LoadScene(options.Scene);
    auto* comic = SceneObject::FindComponent<ComixLevel>();
    if (!comic) throw std::runtime_error(options.Scene + " is no comic");
    std::vector<Image> pictures;
    // Page 1 is timed with the scene's load, later pages from their tap on. The clock restarts
    // after the picture is read back, so drawing is not counted.
    for (int page = 0; page < comic->MaxPages; ++page, start = Clock::now()) {
        if (page > 0) Tap(engine.GetInput(), *comic->ButtonNext);
        // Gives the page 3 seconds of game time before its picture is taken.
        for (int frame = 0; frame < 30; ++frame) engine.Frame(0.1f);
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        const RenderStats cost = gpu.Draw(engine.GetDrawList());
        std::cout << "page " << page + 1 << ": " << static_cast<int>(took.count()) << " ms, " << cost.DrawCalls
                  << " draws, " << cost.Triangles << " triangles\n";
        pictures.push_back(gpu.Read());
    }
    Image::Sheet(pictures, 2).SavePng(options.Output);
}

}  // namespace

void AddComicSheets(CLI::App& app) {
    const auto options = std::make_shared<ComicOptions>();
    CLI::App& command =
        *app.add_subcommand("comic", "The pictures and captions of a comic, with what each costs");
    command.add_option("scene", options->Scene, "Such as Comics01")->required();
    command.add_option("-o,--output", options->Output, "The PNG to write")->required();
    command.add_option("--assets", options->Assets, "The baked assets");
    // DrawComic reads both elements, so exactly two are demanded: 640x360 becomes 640 and 360.
    command.add_option("--size", options->Size, "Of each page, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(100, 4000));
    command.callback([options] { DrawComic(*options); });
}

}  // namespace lanternfall
