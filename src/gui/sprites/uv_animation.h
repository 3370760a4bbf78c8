#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace lanternfall {

/// A flip-book of atlas cells for a `Sprite`.
class UVAnimation {
public:
    static constexpr int kLoopForever = -1;

    std::string name;
    /// Repeats after the first run.
    int loopCycles = 0;
    /// Bounces at the ends instead of starting again.
    bool loopReverse = false;
    float framerate = 0;

    /// Takes the cells of a grid row by row.
    const std::vector<Vector2>& BuildUVAnim(Vector2 start, Vector2 cellSize, int cols, int rows, int totalCells,
                                            float fps);
    void SetAnim(std::vector<Vector2> anim) { frames = std::move(anim); }
    void AppendAnim(const std::vector<Vector2>& anim);
    void Reset();
    void PlayInReverse();
    /// False once the animation has ended.
    bool GetNextFrame(Vector2& uv);

private:
    bool PassEnd();

    std::vector<Vector2> frames;
    int curFrame = 0;
    int stepDir = 1;
    int numLoops = 0;
};

}  // namespace lanternfall
