#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ai/goap_action.h"
#include "ai/search/a_star.h"

// Planning as a graph. The search runs backwards from the goal: each node takes an action that yields
// something still needed and needs that action's preconditions instead, until all of it already holds.

namespace lanternfall {

class GOAPGoal;

/// A step of a plan; its id is the kind of its action.
struct AStarGOAPNode : AStarNode {
    /// What the actions chosen so far yield, and the character's live values for the other needed keys.
    WorldState CurrentState;
    /// What the goal and those actions need.
    WorldState GoalState;
};

/// Orders actions by rising precedence.
struct PrecedenceComparer {
    static int Compare(const GOAPAction& x, const GOAPAction& y) { return x.Precedence - y.Precedence; }
    bool operator()(const GOAPAction* x, const GOAPAction* y) const { return Compare(*x, *y) < 0; }
};

/// Knows which of a character's actions may come before a step.
class AStarGOAPMap final : public AStarMap {
public:
    /// Begins a search: the nodes of the last one will be handed out again.
    void Initialise(Agent* ai);
    void BuildActionsEffectsTable();
    /// Null for the root and for a kind that the character lacks.
    GOAPAction* GetAction(std::int16_t nodeId) const;

    int GetNumAStarNeighbours(const AStarNode* node) override;
    std::int16_t GetAStarNeighbour(const AStarNode* node, std::int16_t index) override;
    AStarNode* CreateANode(std::int16_t id) override;
    AStarNode::E_AStarFlags GetAStarFlags(std::int16_t) const override {
        return AStarNode::E_AStarFlags::Unchecked;
    }
    bool CompareNodes(const AStarNode& a, const AStarNode& b) const override;

private:
    void AddNeighbour(GOAPAction* action);

    Agent* Ai = nullptr;
    /// For each key, the actions that affect it.
    std::array<std::vector<GOAPAction*>, kPropKeyCount> m_EffectsTable;
    std::vector<GOAPAction*> m_Neighbours;
    std::vector<std::unique_ptr<AStarGOAPNode>> nodes_;
    std::size_t nodesInUse_ = 0;
};

/// Prices the steps toward one goal, and knows a whole plan when it sees one.
class AStarGOAPGoal final : public AStarGoal {
public:
    void Initialise(Agent* ai, AStarGOAPMap* map, GOAPGoal* goal);

    float GetHeuristicDistance(Agent* ai, AStarNode& node, bool firstRun) override;
    float GetActualCost(const AStarNode& from, AStarNode& to) override;
    bool IsAStarFinished(const AStarNode* node) override;

private:
    bool IsPlanValid(const AStarGOAPNode& node);
    static void MergeStates(const Agent& ai, WorldState& current, const WorldState& goal);

    Agent* Owner = nullptr;
    GOAPGoal* Goal = nullptr;
    AStarGOAPMap* Map = nullptr;
    WorldState rehearsal_;
};

}  // namespace lanternfall
