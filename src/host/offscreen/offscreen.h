#pragma once

#include <memory>

#include "host/graphics/image.h"
#include "host/graphics/render_stats.h"

namespace lanternfall {

struct DrawList;

/// Draws frames into memory, with no window or display. The game's screen is scaled to fit, as in a window.
class Offscreen {
public:
    enum class Edges { Smooth, Hard };

    /// Throws `std::runtime_error` when there is no OpenGL ES 3.
    Offscreen(int width, int height, Edges edges = Edges::Smooth);
    ~Offscreen();

    /// Returns once the picture is finished.
    RenderStats Draw(const DrawList& list);
    /// The picture that was drawn last.
    Image Read();
    Image Capture(const DrawList& list) {
        Draw(list);
        return Read();
    }
    /// Draws on in a new context, as after a browser has taken the graphics away and given them back: all that
    /// the old one held is gone.
    void ReplaceContext();

private:
    struct Device;

    std::unique_ptr<Device> device_;
};

}  // namespace lanternfall
