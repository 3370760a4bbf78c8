#pragma once

#include <SDL.h>

#include <string>

#include "host/letterbox.h"

namespace lanternfall {

/// The game's window, with its OpenGL ES 3 context current.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or no OpenGL ES 3.
    Window(PixelSize size, bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// On a dense display this is more than the size that was asked for.
    PixelSize Pixels() const;
    /// From the mouse's coordinates to fractions of the window.
    Vector2 Fraction(int x, int y) const;
    void SetIcon(const std::string& pngFile);
    /// Shows the frame and waits until the display wants the next.
    void Present();

    /// Seconds from any start.
    static double Now();

private:
    bool Open(PixelSize size, bool fullscreen, int samples);
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    double lastPresent_ = 0;
};

}  // namespace lanternfall
