/*
 * Runs the A* engine and its storage on small hand-made graphs to check the order of the open
 * list, the choice of path and the reopening of closed nodes. Graph serves as both the map and the
 * goal that the engine questions. A search uses a fresh engine and storage, follows the Parent
 * links back from where the engine stopped, then resets the storage, so a test can change edges or
 * the finish and search the same graph again.
 */
#include "ai/search/a_star.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

namespace lanternfall {
namespace {

using ::testing::ElementsAre;
using Flag = AStarNode::E_AStarFlags;

/// A weighted graph that, unlike the planning space, visits each node as one object.
class Graph : public AStarMap, public AStarGoal {
public:
    // Edges[from][to] is the cost of a one-way step. The rank of a key in the inner map is the
    // neighbour's index.
    std::map<int, std::map<int, float>> Edges;
    std::map<int, float> Estimates;
    int Finish = 0;
    int Blocked = -2;
    bool NewcomersFirst = false;

    /// From the finish back to the root; empty when there is no way.
    std::vector<int> Search() {
        AStarStorage storage;
        AStarEngine engine;
        engine.Setup(*this, storage, *this);
        engine.End = 0;
        engine.RunAStar(nullptr);
        std::vector<int> path;
        for (const AStarNode* node = engine.CurrentNode; node; node = node->Parent)
            path.push_back(node->NodeID);
        // The flags belong to the graph and outlive this storage, so the next search meets the
        // same array.
        storage.ResetStorage(*this);
        return path;
    }

    int GetNumAStarNeighbours(const AStarNode* node) override { return Edges[node->NodeID].size(); }
    std::int16_t GetAStarNeighbour(const AStarNode* node, std::int16_t i) override {
        return std::next(Edges[node->NodeID].begin(), i)->first;
    }
    AStarNode* CreateANode(std::int16_t id) override { return &nodes_.emplace_back(AStarNode{.NodeID = id}); }
    Flag GetAStarFlags(std::int16_t id) const override { return flags_[id]; }
    void SetAStarFlags(std::int16_t id, Flag flag) override { flags_[id] = flag; }
    bool CompareNodes(const AStarNode&, const AStarNode&) const override { return NewcomersFirst; }

    float GetHeuristicDistance(Agent*, AStarNode& node, bool) override { return Estimates[node.NodeID]; }
    float GetActualCost(const AStarNode& from, AStarNode& to) override { return Edges[from.NodeID][to.NodeID]; }
    bool IsAStarFinished(const AStarNode* node) override { return node->NodeID == Finish; }
    bool IsAStarNodePassable(int id) const override { return id != Blocked; }

private:
    // A deque keeps its elements in place when it grows at the end, which the Parent pointers
    // between nodes rely on.
    std::deque<AStarNode> nodes_;
    // Node ids must stay within 0 to 7.
    Flag flags_[8] = {};
};

TEST(AStarTest, TheOpenListIsSortedByCostAndTheMapBreaksTies) {
    for (const bool newcomersFirst : {false, true}) {
        Graph graph;
        graph.NewcomersFirst = newcomersFirst;
        AStarStorage storage;
        AStarNode nodes[] = {
            {.NodeID = 0, .F = 2}, {.NodeID = 1, .F = 1}, {.NodeID = 2, .F = 2}, {.NodeID = 3, .F = 1.5f}};
        for (AStarNode& node : nodes) storage.AddToOpenList(node, graph);
        storage.RemoveFromOpenList(3, graph);

        std::vector<int> order;
        while (const AStarNode* node = storage.RemoveCheapestOpenNode(graph)) order.push_back(node->NodeID);
        // Node 3 has been taken out and node 1 is cheapest. Nodes 0 and 2 tie at 2, so the map's
        // answer alone decides which of them leads.
        EXPECT_EQ(order, (newcomersFirst ? std::vector{1, 2, 0} : std::vector{1, 0, 2}));
    }
}

TEST(AStarTest, FindsTheCheapestWayOrNone) {
    Graph graph;
    graph.Edges = {{0, {{1, 1}, {2, 2}}}, {1, {{0, 1}, {3, 5}}}, {2, {{3, 1}}}};
    // The finish is still 0, the root itself, so the path is that one node.
    EXPECT_THAT(graph.Search(), ElementsAre(0));
    graph.Finish = 3;
    // Through node 2 the way costs 2 + 1 = 3, through node 1 it costs 1 + 5 = 6.
    EXPECT_THAT(graph.Search(), ElementsAre(3, 2, 0));
    graph.Blocked = 2;
    EXPECT_THAT(graph.Search(), ElementsAre(3, 1, 0));
    graph.Finish = 4;
    EXPECT_THAT(graph.Search(), ElementsAre());
}

TEST(AStarTest, ReopensAClosedNodeOnlyForACheaperWay) {
    // The estimate holds node 2 back until node 1 has been closed.
    Graph graph;
    graph.Edges = {{0, {{1, 3}, {2, 1}}}, {1, {{3, 9}}}, {2, {{1, 1}}}};
    graph.Estimates[2] = 4;
    graph.Finish = 3;
    // Node 1 closes at cost 3 while node 2 waits at 1 + 4 = 5. Node 2 then offers 1 + 1 = 2, so
    // node 1 opens again with a new parent.
    EXPECT_THAT(graph.Search(), ElementsAre(3, 1, 2, 0));
    graph.Edges[2][1] = 2;
    // Now the detour costs 1 + 2 = 3, the same as the direct way, and a tie does not reopen the
    // node.
    EXPECT_THAT(graph.Search(), ElementsAre(3, 1, 0));
}

}  // namespace
}  // namespace lanternfall
