#pragma once

#include "content/scenery/landscape.h"

namespace lanternfall {

class Camera;

/// "screens/menu_backdrop.json", read whole.
struct MenuBackdrop {
    /// A character posed in one of its clips.
    struct Figure {
        DataNode Who;
        DataNode Clip;
        Vector3 At;
        float Turn = 0;
    };

    Landscape Stage;
    std::vector<Figure> Figures;
    /// The camera's field of view, and where it swings around.
    float Angle = 0;
    Vector3 Eye;
    Vector3 Subject;
    Vector3 Swing;
};

/// Throws `DataError` for any value that building would refuse.
MenuBackdrop ReadMenuBackdrop(const DataNode& file, const PropSources& sources = {});
/// The living scene behind the main menu, and the camera's slow drift around it.
void BuildMenuBackdrop(Camera& camera);

}  // namespace lanternfall
