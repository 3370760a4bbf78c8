#pragma once

#include <cstdint>
#include <limits>

namespace lanternfall {

class Agent;

/// A visit to a node of the graph, and a link of the open or the closed list.
struct AStarNode {
    enum class E_AStarFlags { Unchecked, Open, Closed, NotPassable };

    /// The id of a search's root.
    static constexpr std::int16_t kRoot = -1;

    std::int16_t NodeID = kRoot;
    /// The cost from the root, the estimate to the finish, and their sum, which any first visit improves.
    float G = 0;
    float H = 0;
    float F = std::numeric_limits<float>::max();
    AStarNode* Next = nullptr;
    AStarNode* Previous = nullptr;
    AStarNode* Parent = nullptr;
    E_AStarFlags Flag = E_AStarFlags::Unchecked;
};

/// The graph. It owns the nodes that it makes.
class AStarMap {
public:
    virtual ~AStarMap() = default;

    /// Prepares the list that `GetAStarNeighbour` reads.
    virtual int GetNumAStarNeighbours(const AStarNode* node) = 0;
    /// -1 ends the list early.
    virtual std::int16_t GetAStarNeighbour(const AStarNode* node, std::int16_t index) = 0;
    virtual AStarNode* CreateANode(std::int16_t id) = 0;
    /// A map that always answers `Unchecked` gets a new node for every visit: its search is over a tree.
    virtual AStarNode::E_AStarFlags GetAStarFlags(std::int16_t id) const = 0;
    virtual void SetAStarFlags(std::int16_t /*id*/, AStarNode::E_AStarFlags /*flag*/) {}
    /// Breaks a tie of cost: true puts `b` before `a`.
    virtual bool CompareNodes(const AStarNode& a, const AStarNode& b) const = 0;
    virtual void Cleanup() {}
};

/// What a search is after: costs, estimates and the test for the finish.
class AStarGoal {
public:
    virtual ~AStarGoal() = default;

    virtual void SetDestNode(AStarNode* /*node*/) {}
    /// `firstRun` is true for the root alone.
    virtual float GetHeuristicDistance(Agent* ai, AStarNode& node, bool firstRun) = 0;
    /// Runs before the estimate for `to`, so it may hand data down.
    virtual float GetActualCost(const AStarNode& from, AStarNode& to) = 0;
    virtual bool IsAStarFinished(const AStarNode* node) = 0;
    virtual bool IsAStarNodePassable(int /*id*/) const { return true; }
    virtual void Cleanup() {}
};

/// The open list, sorted by cost, and the closed list, newest first.
class AStarStorage {
public:
    void ResetStorage(AStarMap& map);
    void Cleanup() { *this = {}; }

    void AddToOpenList(AStarNode& node, AStarMap& map);
    void AddToClosedList(AStarNode& node, AStarMap& map);
    /// Null when the list is empty.
    AStarNode* RemoveCheapestOpenNode(AStarMap& map);
    void RemoveFromOpenList(std::int16_t id, AStarMap& map);
    void RemoveFromClosedList(std::int16_t id, AStarMap& map);
    AStarNode* FindInOpenList(std::int16_t id) const;
    AStarNode* FindInClosedList(std::int16_t id) const;

private:
    AStarNode* headOfOpenList = nullptr;
    AStarNode* headOfClosedList = nullptr;
};

/// A best-first search. It sets no limit of its own: the graph and the goal must make it end.
class AStarEngine {
public:
    /// The node that finished the search, or null; its parents lead to the root.
    AStarNode* CurrentNode = nullptr;
    /// The id of the root: plans are searched from their end.
    std::int16_t End = 0;

    void Setup(AStarGoal& goal, AStarStorage& storage, AStarMap& map);
    void RunAStar(Agent* ai);
    void Cleanup() { *this = {}; }

private:
    void Expand(Agent* ai);
    AStarNode* Candidate(std::int16_t id, AStarNode::E_AStarFlags flag);
    void Visit(Agent* ai, std::int16_t id);

    AStarGoal* Goal = nullptr;
    AStarMap* Map = nullptr;
    AStarStorage* Storage = nullptr;
};

}  // namespace lanternfall
