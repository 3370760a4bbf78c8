/*
 * Checks the assets and the scene's name, opens the window and the sound, then loops until SDL or
 * the engine asks to quit. Each pass of the loop hands the waiting events to the runner, lets it
 * make a frame and has the window show it. Mouse and fingers share the runner's press, move and
 * lift calls, with places given as fractions of the window. A `std::exception` thrown on the way
 * ends in `main` as one line on the standard error and a failing exit code.
 */
#include <malloc.h>

#include <cstdio>
#include <stdexcept>

#include "content/content.h"
#include "content/data/assets.h"
#include "host/desktop/command_line.h"
#include "host/desktop/muted_errors.h"
#include "host/desktop/window.h"
#include "host/runner.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace lanternfall {
namespace {

/// Takes over a path from SDL; empty for null.
std::string Adopt(char* path) {
    std::string copy = path ? path : "";
    SDL_free(path);
    return copy;
}

std::unique_ptr<PreferenceStorage> OpenStorage(const std::string& file) {
    if (!file.empty()) return MakeFileStorage(file);
    Log::Warning(
        "no folder for the saved game, so progress will not be kept: neither XDG_DATA_HOME nor HOME "
        "is an absolute path");
    return nullptr;
}

std::unique_ptr<SoundOutput> OpenSound() {
    // Lives until `Open` has returned, so only the search for a device is silenced.
    const MutedErrors muted;
    return SoundOutput::Open();
}

/// Works on an engine of its own, so that a wrong name or folder is told before any window opens.
std::string ChooseScene(const std::string& assets, const std::string& wanted) {
    const Engine engine;
    InstallContent(assets);
    const std::vector<std::string> names = Scenes::Names();
    // With no scenes at all, an empty wish goes on to the lookup instead of reading the front of
    // an empty list.
    if (wanted.empty() && !names.empty()) return names.front();
    if (Scenes::IndexOf(wanted) >= 0) return wanted;
    std::string message = "unknown scene \"" + wanted + "\"; the scenes are:";
    for (const std::string& name : names) message += " " + name;
    throw std::runtime_error(message);
}

void OnWindowEvent(const SDL_WindowEvent& event, Runner& runner) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runner.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return runner.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return runner.SetHidden(true);
        // A minimized window may come back maximized, so both events end the hiding.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return runner.SetHidden(false);
    }
}

void OnFinger(const SDL_TouchFingerEvent& event, Runner& runner) {
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as fractions of the window already, so unlike the mouse's it
    // needs no `Window::Fraction`.
    if (event.type == SDL_FINGERDOWN) runner.Press(event.fingerId, {event.x, event.y});
    if (event.type == SDL_FINGERMOTION) runner.Move(event.fingerId, {event.x, event.y});
    if (event.type == SDL_FINGERUP) runner.Lift(event.fingerId, {event.x, event.y});
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window, Runner& runner) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vector2 place = window.Fraction(event.x, event.y);
    event.state == SDL_PRESSED ? runner.Press(KeyFingers::kMouse, place)
                               : runner.Lift(KeyFingers::kMouse, place);
}

void OnKey(const SDL_KeyboardEvent& event, Runner& runner) {
    // A held key repeats its press, and only real changes may reach the runner. The scancode names
    // the key's position, so controls stay in place on other keyboard layouts.
    if (!event.repeat)
        runner.Keys().SetKey(SDL_GetScancodeName(event.keysym.scancode), event.state == SDL_PRESSED);
}

void Dispatch(const SDL_Event& event, const Window& window, Runner& runner) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window, runner);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger, runner);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, window, runner);
        case SDL_MOUSEMOTION:
            return runner.Move(KeyFingers::kMouse, window.Fraction(event.motion.x, event.motion.y));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key, runner);
    }
}

void RunUntilQuit(Window& window, Runner& runner) {
    while (!runner.GetEngine().WantsToQuit()) {
        // While hidden, this sleeps until an event comes and draws nothing; otherwise it empties
        // the queue and goes on to the frame. The choice is made anew for each event, so the one
        // that restores the window also ends the waiting.
        for (SDL_Event event; runner.IsHidden() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            Dispatch(event, window, runner);
        }
        // The size is asked for on each frame, which is why no event for resizing is handled.
        runner.Frame(Window::Now(), window.Pixels());
        window.Present();
    }
}

void Play(const CommandLine& flags) {
    // SDL's base path ends with a separator: "/opt/game/" gives "/opt/game/assets". If SDL knows
    // none, "assets" is sought in the working directory.
    const std::string assets =
        flags.AssetFolder.empty() ? Adopt(SDL_GetBasePath()) + "assets" : flags.AssetFolder;
    const std::string scene = ChooseScene(assets, flags.Scene);
    Window window(flags.Size, flags.Fullscreen);
    EngineOptions options{.Storage = OpenStorage(flags.PreferenceFile),
                          .HasKeyboard = true,
                          .OpenLink = [](const std::string& url) { SDL_OpenURL(url.c_str()); },
                          .ReturnFreedMemory = [] { malloc_trim(0); }};
    // Declared after the window and so destroyed before it, while the OpenGL context still exists.
    Runner runner(std::move(options), window.Pixels(), OpenSound());
    // `ChooseScene` has checked the folder.
    InstallCheckedContent(assets);
    if (const Ref<Texture> icon = Assets::Picture("icon")) window.SetIcon(icon->File);
    runner.GetEngine().LoadScene(scene);
    RunUntilQuit(window, runner);
}

}  // namespace
}  // namespace lanternfall

int main(int count, char** arguments) {
    try {
        const lanternfall::CommandLine flags(count, arguments);
        // Asks whether there is a code, not whether it is nonzero: a code of 0 ends the program
        // here too.
        if (flags.ExitCode) return *flags.ExitCode;
        lanternfall::Play(flags);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lanternfall: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
