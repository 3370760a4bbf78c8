/*
 * Steps through a list of UV positions and decides at each end whether to stop, start again or
 * turn round. GetNextFrame moves before it reads, so with several frames the first call after
 * Reset yields frame 1, not frame 0.
 */
#include "gui/sprites/uv_animation.h"

namespace lanternfall {

const std::vector<Vector2>& UVAnimation::BuildUVAnim(Vector2 start, Vector2 cellSize, int cols, int rows,
                                                     int totalCells, float fps) {
    frames.assign(std::max(totalCells, 0), {});
    // With 4 columns, cell 6 lies in column 2 of row 1. Cells beyond the grid keep the default
    // value.
    for (int cell = 0; cell < std::min(totalCells, cols * rows); ++cell) {
        frames[cell] = start + Vector2{cellSize.x * static_cast<float>(cell % cols),
                                       cellSize.y * static_cast<float>(cell / cols)};
    }
    framerate = fps;
    return frames;
}

void UVAnimation::AppendAnim(const std::vector<Vector2>& anim) {
    frames.insert(frames.end(), anim.begin(), anim.end());
}

void UVAnimation::Reset() {
    curFrame = 0;
    stepDir = 1;
    numLoops = 0;
}

void UVAnimation::PlayInReverse() {
    stepDir = -1;
    curFrame = static_cast<int>(frames.size()) - 1;
}

bool UVAnimation::GetNextFrame(Vector2& uv) {
    if (frames.empty()) return false;
    const int last = static_cast<int>(frames.size()) - 1;
    const int next = curFrame + stepDir;
    if (next >= 0 && next <= last) {
        curFrame = next;
    } else if (!PassEnd()) {
        return false;
    }
    // A single frame has nowhere to bounce to.
    curFrame = std::clamp(curFrame, 0, last);
    uv = frames[curFrame];
    return true;
}

// From frame 0, three bouncing frames without repeats give 1, 2, 1, 0 and then end. The turn at
// the last frame is only half a run, so it neither counts as a loop nor ends the animation.
bool UVAnimation::PassEnd() {
    const bool halfWay = loopReverse && stepDir > 0;
    if (!halfWay) {
        if (loopCycles != kLoopForever && numLoops >= loopCycles) return false;
        ++numLoops;
    }
    if (loopReverse) stepDir = -stepDir;
    curFrame = loopReverse ? curFrame + stepDir : 0;
    return true;
}

}  // namespace lanternfall
