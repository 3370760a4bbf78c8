#pragma once

#include "content/data/data_node.h"

namespace lanternfall {

class BlackBoard;

/// Values for a blackboard's tuning fields, each given under the field's own name.
class Tuning {
public:
    Tuning() = default;
    /// A later value for a field replaces an earlier one. Throws for an unknown name.
    explicit Tuning(const std::vector<DataNode>& values);

    void ApplyTo(BlackBoard& board) const;

private:
    std::vector<std::pair<float BlackBoard::*, float>> numbers_;
    std::vector<std::pair<bool BlackBoard::*, bool>> flags_;
};

}  // namespace lanternfall
