/*
 * Lets the A* search build a plan from its end: the root holds what the goal needs, and each
 * further node adds an action that comes earlier in the plan. The map offers actions whose effects
 * touch a key in conflict; the goal prices them and hands both world states down from parent to
 * child. For a new step, GetActualCost must run before GetHeuristicDistance, which works on the
 * copied states. Initialise leaves m_EffectsTable alone, so the table has to be built for the same
 * agent that is searched for.
 */
#include "ai/search/planning_space.h"

#include <algorithm>

#include "ai/goap_goal.h"
#include "core/agent.h"

namespace lanternfall {

namespace {

AStarGOAPNode& AsStep(AStarNode& node) { return static_cast<AStarGOAPNode&>(node); }
const AStarGOAPNode& AsStep(const AStarNode& node) { return static_cast<const AStarGOAPNode&>(node); }

}  // namespace

void AStarGOAPMap::Initialise(Agent* ai) {
    Ai = ai;
    m_Neighbours.clear();
    nodesInUse_ = 0;
}

void AStarGOAPMap::BuildActionsEffectsTable() {
    m_EffectsTable = {};
    for (std::int16_t kind = 0; kind < static_cast<std::int16_t>(E_GOAPAction::count); ++kind) {
        GOAPAction* action = GetAction(kind);
        if (!action) continue;
        for (const E_PropKey key : action->WorldEffects.GetPropBitSet()) {
            m_EffectsTable[static_cast<std::size_t>(key)].push_back(action);
        }
    }
}

GOAPAction* AStarGOAPMap::GetAction(std::int16_t nodeId) const {
    return nodeId == AStarNode::kRoot ? nullptr : Ai->GetAction(static_cast<E_GOAPAction>(nodeId));
}

int AStarGOAPMap::GetNumAStarNeighbours(const AStarNode* node) {
    if (!node) return 0;
    // One list serves all nodes, so a node's neighbours have to be read before this is called for
    // another.
    m_Neighbours.clear();
    // A needed key without a value in CurrentState is no conflict: no action is offered for it,
    // though the estimate still counts it.
    for (const E_PropKey key : AsStep(*node).CurrentState.Conflicts(AsStep(*node).GoalState)) {
        for (GOAPAction* action : m_EffectsTable[static_cast<std::size_t>(key)]) {
            if (action->ValidateContextPreconditions(*Ai)) AddNeighbour(action);
        }
    }
    return static_cast<int>(m_Neighbours.size());
}

// Equals keep their order, so that a seed plays the same with every standard library.
void AStarGOAPMap::AddNeighbour(GOAPAction* action) {
    const auto place = std::upper_bound(m_Neighbours.begin(), m_Neighbours.end(), action, PrecedenceComparer());
    m_Neighbours.insert(place, action);
}

std::int16_t AStarGOAPMap::GetAStarNeighbour(const AStarNode*, std::int16_t index) {
    return static_cast<std::int16_t>(m_Neighbours[index]->Type);
}

AStarNode* AStarGOAPMap::CreateANode(std::int16_t id) {
    // Each node has its own allocation, so growth of the vector leaves the links between nodes
    // valid.
    if (nodesInUse_ == nodes_.size()) nodes_.push_back(std::make_unique<AStarGOAPNode>());
    AStarGOAPNode& node = *nodes_[nodesInUse_++];
    static_cast<AStarNode&>(node) = {.NodeID = id};
    node.CurrentState.Reset();
    node.GoalState.Reset();
    return &node;
}

// At equal cost the higher precedence goes first: with 2 for a and 5 for b, 2 - 5 is negative, and
// b moves ahead.
bool AStarGOAPMap::CompareNodes(const AStarNode& a, const AStarNode& b) const {
    const GOAPAction* first = GetAction(a.NodeID);
    const GOAPAction* second = GetAction(b.NodeID);
    return first && second && PrecedenceComparer()(first, second);
}

void AStarGOAPGoal::Initialise(Agent* ai, AStarGOAPMap* map, GOAPGoal* goal) {
    Owner = ai;
    Map = map;
    Goal = goal;
}

float AStarGOAPGoal::GetHeuristicDistance(Agent* ai, AStarNode& node, bool firstRun) {
    AStarGOAPNode& step = AsStep(node);
    if (firstRun) {
        step.GoalState.Reset();
        Goal->SetWSSatisfactionForPlanning(step.GoalState);
    } else if (const GOAPAction* action = Map->GetAction(step.NodeID)) {
        action->SolvePlanWSVariable(step.CurrentState, step.GoalState);
        action->SetPlanWSPreconditions(step.GoalState);
    }
    MergeStates(*ai, step.CurrentState, step.GoalState);
    return static_cast<float>(step.GoalState.GetNumWorldStateDifferences(step.CurrentState));
}

// Fills in only the needed keys that current lacks, so a live value can't overwrite what a chosen
// action yields.
void AStarGOAPGoal::MergeStates(const Agent& ai, WorldState& current, const WorldState& goal) {
    current.CopyKeys(ai.WorldState, goal.GetPropBitSet() - current.GetPropBitSet());
}

float AStarGOAPGoal::GetActualCost(const AStarNode& from, AStarNode& to) {
    AsStep(to).CurrentState.CopyWorldState(AsStep(from).CurrentState);
    AsStep(to).GoalState.CopyWorldState(AsStep(from).GoalState);
    const GOAPAction* action = Map->GetAction(to.NodeID);
    return action ? action->Cost : std::numeric_limits<float>::max();
}

bool AStarGOAPGoal::IsAStarFinished(const AStarNode* node) { return !node || IsPlanValid(AsStep(*node)); }

// The search offers every action that touches a needed key, also one that gives it the wrong value.
// Rehearsing the plan from its first step weeds those out.
bool AStarGOAPGoal::IsPlanValid(const AStarGOAPNode& node) {
    if (node.GoalState.GetNumWorldStateDifferences(node.CurrentState) > 0) return false;
    // No difference is left here, so GoalState describes the situation in which the plan would
    // start.
    rehearsal_.CopyWorldState(node.GoalState);
    // The node is the plan's first step, and its parents follow in order of execution. For the
    // root the loop is skipped and only the goal is asked.
    for (const AStarNode* step = &node; step->NodeID != AStarNode::kRoot; step = step->Parent) {
        const GOAPAction& action = *Map->GetAction(step->NodeID);
        if (!action.ValidateWSEffects(rehearsal_) || !action.ValidateWSPreconditions(rehearsal_) ||
            !action.ValidateContextPreconditions(*Owner)) {
            return false;
        }
        action.ApplyWSEffects(rehearsal_);
    }
    return Goal->IsWSSatisfiedForPlanning(rehearsal_);
}

}  // namespace lanternfall
