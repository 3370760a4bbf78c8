#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {

/// What every sheet of the cast can be told on the command line.
struct SheetOptions {
    std::string Assets = "assets";
    std::string Output;
    /// How steeply the camera looks down; the game's own is about 60.
    float Pitch = 25;
    /// Which way the figures face: 0 away from the camera, 90 to the right.
    float Yaw = 120;
    int CellPixels = 150;
};

/// A grid of small stages, all seen from one angle, in an engine of its own.
class Sheet {
public:
    /// Each cell shows a square of `metres`.
    Sheet(const SheetOptions& options, int columns, int rows, float metres);

    /// A new object on a patch of ground in that cell, turned by the options' yaw and then by `turn`.
    SceneObject& Stage(int column, int row, float turn = 0, bool marked = false);
    void Label(int column, int row, std::string text);
    void Run(float seconds);
    void Save();

private:
    SheetOptions options_;
    Vector2 cells_;
    float metres_;
    Engine engine_;
    Quaternion view_;
    std::vector<std::pair<Rect, std::string>> labels_;
};

}  // namespace lanternfall
