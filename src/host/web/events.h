#pragma once

namespace lanternfall {

class Runner;

inline constexpr const char* kCanvas = "#canvas";

/// Passes the page's touches, mouse, keys, focus and visibility to the runner for the rest of the page's life.
void ListenToPage(Runner& runner);

}  // namespace lanternfall
