/*
 * Starts SDL's video, finds the best OpenGL ES 3 context that the display offers, and paces the
 * frames. The constructor may open the window up to three times, hidden, and shows only the one it
 * keeps. `Open` begins with `Close`, so a failed try leaves nothing behind for the next. SDL's
 * video lives as long as the window, so there can be one `Window` at a time.
 */
#include "host/desktop/window.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "host/desktop/muted_errors.h"
#include "host/graphics/renderer.h"

namespace lanternfall {
namespace {

constexpr int kSamples = 4;
constexpr int kUsualRefreshRate = 60;

void StartVideo() {
    // Without these two, SDL would also report a finger as a mouse and a mouse as a finger, and
    // one touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back on drivers that show nothing, and the game would seem to hang.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    if (started && !unseen) return;
    // `~Window` does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("no display to open a window on");
}

}  // namespace

Window::Window(PixelSize size, bool fullscreen) {
    const MutedErrors muted;
    StartVideo();
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};
    // Only a context can tell what draws it, and only a new window can have other samples.
    const auto open = [&](int samples) { return Open(size, fullscreen, samples); };
    // The first window has no multisampling and serves to ask what draws it. A software renderer
    // keeps it; otherwise 4 samples are tried, then none again.
    if (!open(0) || !(Renderer::IsSoftware() || open(kSamples) || open(0))) {
        // Copied before the cleanup, whose own SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        Close();
        SDL_Quit();
        throw std::runtime_error("this display has no OpenGL ES 3 (" + reason + ")");
    }
    SDL_GL_SetSwapInterval(1);
    // With text input on, a held key may open an input method's pop-up.
    SDL_StopTextInput();
    SDL_ShowWindow(window_);
}

Window::~Window() {
    Close();
    SDL_Quit();
}

bool Window::Open(PixelSize size, bool fullscreen, int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                         SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("Lanternfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                               size.Height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void Window::Close() {
    // The context goes before the window it was made for. Both end as null, so closing twice does
    // no harm.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = window_ = nullptr;
}

PixelSize Window::Pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.Width, &size.Height);
    return size;
}

Vector2 Window::Fraction(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.Width, &size.Height);
    // Aims at the middle of a pixel: in a window 800 wide, 0 gives 0.000625 and 799 gives
    // 0.999375. The size is in the mouse's units, which on a dense display are not pixels.
    return {(x + 0.5f) / size.Width, (y + 0.5f) / size.Height};
}

void Window::SetIcon(const std::string& pngFile) {
    const std::optional<Image> icon = Image::LoadPng(pngFile);
    if (!icon) return;
    // `Image` keeps its bottom row first, SDL wants the top one. The surface borrows these pixels,
    // so they must outlive it.
    std::vector<PackedColor> topDown;
    for (int y = icon->Height - 1; y >= 0; --y) {
        topDown.insert(topDown.end(), &icon->At(0, y), &icon->At(0, y) + icon->Width);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon->Width, icon->Height, 32,
                                                              icon->Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

// Not every driver waits for the display. The sleep is a little short of a refresh so as not to fight one that
// does.
void Window::Present() {
    SDL_GL_SwapWindow(window_);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
    // At 60 Hz this is about 15.8 ms, at 144 Hz about 6.6 ms. A rate that SDL does not know is 0
    // and counts as 60. If the swap has already waited longer, the sleep is negative and returns
    // at once.
    const double shortestFrame = 0.95 / std::max(mode.refresh_rate, kUsualRefreshRate);
    std::this_thread::sleep_for(std::chrono::duration<double>(lastPresent_ + shortestFrame - Now()));
    lastPresent_ = Now();
}

double Window::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace lanternfall
