#pragma once

namespace lanternfall {

class Runner;

inline constexpr const char* kCanvas = "#canvas";

/// Passes the page's touches, mouse, keys, focus, visibility and the return of its graphics to the runner for
/// the rest of the page's life.
void ListenToPage(Runner& runner);
/// The browser has taken the graphics away. It tells so in an event only later, and a frame drawn before it
/// would be lost with all that it made.
bool GraphicsAreLost();
/// Tells the runner whether the page is hidden and whether the graphics are lost.
void LookAtPage(Runner& runner);

}  // namespace lanternfall
