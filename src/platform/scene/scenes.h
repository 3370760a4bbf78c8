#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The scenes of the build, and the change from one to the next.
namespace lanternfall::Scenes {

/// Creates the scene's objects and sets their links. No creation callback runs until it returns.
using Builder = std::function<void()>;

/// The order of adding gives the build index.
void Add(std::string name, Builder build);
std::vector<std::string> Names();
int Count();
/// Names match without regard to case; -1 for an unknown one.
int IndexOf(std::string_view name);

/// Loads at the end of the frame. From the request on, the departing scene gets no further callback but a
/// held button's release and destruction. An unknown scene is a logged error and changes nothing.
void Load(std::string_view name);
void Load(int buildIndex);

/// The running scene's name as it was added, and its build index; empty and -1 before the first load.
const std::string& ActiveName();
int ActiveIndex();

}  // namespace lanternfall::Scenes
