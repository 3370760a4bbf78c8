#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace lanternfall {

/// The broad phase: numbers filed under the ground cells that they cover. The grid wraps around, so it has
/// no edge; things a whole lap apart share a cell and are told apart by the exact tests.
class VolumeGrid {
public:
    VolumeGrid() : cells_(kSide * kSide) {}

    void Insert(int id, Vector3 center, Vector3 reach) {
        ForCells(center, reach, [id](std::vector<int>& cell) { cell.push_back(id); });
    }
    void Remove(int id, Vector3 center, Vector3 reach) {
        ForCells(center, reach, [id](std::vector<int>& cell) { std::erase(cell, id); });
    }
    /// A number comes once for each cell that it shares with the box.
    template <class Visitor>
    void Query(Vector3 center, Vector3 reach, Visitor visit) {
        ForCells(center, reach, [&](const std::vector<int>& cell) {
            for (const int id : cell) visit(id);
        });
    }

private:
    static constexpr int kSide = 64;
    static constexpr float kCellSize = 4;
    static constexpr float kFarthest = 1e6f;

    static int CellOf(float coordinate) {
        // Written so that a NaN also lands in a cell.
        const float shifted = coordinate > -kFarthest ? std::min(coordinate, kFarthest) + kFarthest : 0;
        return static_cast<int>(shifted / kCellSize);
    }

    template <class Visitor>
    void ForCells(Vector3 center, Vector3 reach, Visitor visit) {
        const int firstX = CellOf(center.x - reach.x);
        const int firstZ = CellOf(center.z - reach.z);
        const int lastX = std::min(CellOf(center.x + reach.x), firstX + kSide - 1);
        const int lastZ = std::min(CellOf(center.z + reach.z), firstZ + kSide - 1);
        for (int z = firstZ; z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) visit(cells_[z % kSide * kSide + x % kSide]);
        }
    }

    std::vector<std::vector<int>> cells_;
};

}  // namespace lanternfall
