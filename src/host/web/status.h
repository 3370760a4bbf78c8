#pragma once

#include <string>

// A canvas hides what is on it from whatever drives the page, such as the browser test. These tell it, as JSON,
// and change nothing. Places are fractions of the game's screen, from its upper left.
namespace lanternfall {

/// The scene, the places of its controls, and the fighters.
std::string DescribeGame();
/// The place of the button of that name; null while it cannot be pressed.
std::string DescribeButton(std::string_view name);

}  // namespace lanternfall
