/*
 * Decides what a character pursues and keeps one plan running for it. ManageGoals picks the goal,
 * with critical goals first, and UpdateCurrentGoal steps its plan. Planning searches from the
 * goal's root node and reads the steps off the parent links into the single plan_. Since that plan
 * is shared, the running goal must let go of it before the next one is built.
 */
#include "ai/goap_manager.h"

#include "ai/search/planning_space.h"
#include "platform/log.h"

namespace lanternfall {

namespace {

void LogFailure(const GOAPGoal& goal, const std::string& failure) {
    Log::Error(ToText(Time::SinceLevelLoad()) + " " + goal.ToString() + failure);
}

/// The active goal keeps the relevancy that it was chosen with.
float RelevancyOf(GOAPGoal& goal) {
    if (!goal.Active) goal.CalculateGoalRelevancy();
    return goal.GoalRelevancy;
}

/// The node that finished the search is the first step; the one next to the root is the last.
bool ReadPlan(const AStarNode* node, const AStarGOAPMap& map, const GOAPGoal& goal, GOAPPlan& plan) {
    plan.Clear();
    // The root stands for no action, so the walk stops there. If the search ended at A with
    // parents B, C and the root, the plan becomes A, B, C.
    for (; node->NodeID != AStarNode::kRoot; node = node->Parent) {
        GOAPAction* action = map.GetAction(node->NodeID);
        if (!action) {
            LogFailure(goal, ": canot find action (" + std::to_string(node->NodeID) + ")");
            return false;
        }
        plan.PushBack(action);
    }
    // The plan was just cleared, so it can be done here only if no step was added.
    if (!plan.IsDone()) return true;
    LogFailure(goal, ": plan is already  done !!! (" + std::to_string(plan.CurrentStepIndex()) + "," +
                         std::to_string(plan.NumberOfSteps()) + ")");
    return false;
}

}  // namespace

// The engine is set up with the other three members, so they must stay where they are; the manager
// holds them through a pointer. The type is complete only in this source file, which is why the
// destructor is defined here as well.
struct GOAPManager::Search {
    AStarEngine AStar;
    AStarStorage Storage;
    AStarGOAPMap Map;
    AStarGOAPGoal Goal;
};

GOAPManager::GOAPManager(Agent* ai) : Owner(ai), search_(std::make_unique<Search>()) {}

GOAPManager::~GOAPManager() = default;

void GOAPManager::Initialize() {
    search_->Map.Initialise(Owner);
    search_->Map.BuildActionsEffectsTable();
    search_->AStar.Setup(search_->Goal, search_->Storage, search_->Map);
}

GOAPGoal* GOAPManager::AddGoal(E_GOAPGoals kind) {
    if (IsGoalInGoalSet(kind)) return nullptr;
    std::unique_ptr<GOAPGoal> goal = GOAPGoalFactory::Create(kind, Owner);
    if (!goal) return nullptr;
    // Critical is read just this once, so changing it later does not move a goal into or out of
    // criticalGoals_. The raw pointer stays good when m_GoalSet grows, because the goals live on
    // the heap.
    if (goal->Critical) criticalGoals_.push_back(goal.get());
    return m_GoalSet.emplace_back(std::move(goal)).get();
}

GOAPGoal* GOAPManager::GetGoal(E_GOAPGoals kind) const {
    for (const auto& goal : m_GoalSet) {
        if (goal->GoalType == kind) return goal.get();
    }
    return nullptr;
}

void GOAPManager::Reset() {
    // Dropping comes first, so that the current goal ends through its own Deactivate and not just
    // through Reset.
    DropCurrentGoal();
    for (const auto& goal : m_GoalSet) goal->Reset();
}

void GOAPManager::Clean() { search_->AStar.Cleanup(); }

void GOAPManager::UpdateCurrentGoal() {
    if (!CurrentGoal) return;
    const bool goesOn = CurrentGoal->UpdateGoal();
    // Replanning has to come before the finished check, or a goal that chains another plan would
    // be dropped. If no plan is found, ReplanReset has left Plan null; that counts as finished,
    // and the next line drops the goal.
    if (goesOn && CurrentGoal->ReplanRequired()) ReplanCurrentGoal();
    if (!goesOn || CurrentGoal->IsPlanFinished()) DropCurrentGoal();
}

void GOAPManager::ManageGoals() {
    if (FindCriticalGoal()) return;
    if (CurrentGoal && CurrentGoal->ReplanRequired()) {
        if (!ReplanCurrentGoal()) FindNewGoal();
    } else if (!CurrentGoal || !CurrentGoal->IsPlanValid() || CurrentGoal->IsSatisfied()) {
        FindNewGoal();
    } else if (CurrentGoal->IsPlanInterruptible()) {
        // Reached only while the current plan is valid, its goal unsatisfied and its step
        // interruptible.
        FindMostImportantGoal();
    }
}

bool GOAPManager::FindCriticalGoal() {
    GOAPGoal* goal = GetCriticalGoal();
    // A critical goal that is already running is left alone, so it does not restart on each call.
    if (!goal || goal == CurrentGoal) return false;
    DropCurrentGoal();
    CreatePlan(*goal);
    return true;
}

bool GOAPManager::ReplanCurrentGoal() {
    CurrentGoal->ReplanReset();
    GOAPPlan* plan = BuildPlan(CurrentGoal);
    if (plan) CurrentGoal->Activate(*plan);
    return plan;
}

void GOAPManager::FindNewGoal() {
    // Dropping first also runs the goal's SetDisableTime, so a goal that gives itself a delay sits
    // out this choice.
    DropCurrentGoal();
    if (GOAPGoal* goal = GetMostImportantGoal(0)) CreatePlan(*goal);
}

void GOAPManager::FindMostImportantGoal() {
    // The current relevancy is the bar and must be beaten: at 0.7, a rival with 0.7 does not take
    // over.
    GOAPGoal* goal = GetMostImportantGoal(CurrentGoal->GoalRelevancy);
    if (!goal || goal == CurrentGoal) return;
    DropCurrentGoal();
    CreatePlan(*goal);
}

GOAPGoal* GOAPManager::GetMostImportantGoal(float minRelevancy) {
    GOAPGoal* best = nullptr;
    float bar = minRelevancy;
    for (const auto& goal : m_GoalSet) {
        // The tests run from cheap to costly, and RelevancyOf stores a fresh value in an inactive
        // goal. With a bar of 0.6, a goal bounded by 0.5 is passed over and keeps its old
        // relevancy.
        if (goal->IsDisabled() || goal->GetMaxRelevancy() <= bar || RelevancyOf(*goal) <= bar) continue;
        best = goal.get();
        bar = goal->GoalRelevancy;
    }
    return best;
}

GOAPGoal* GOAPManager::GetCriticalGoal() {
    GOAPGoal* best = nullptr;
    for (GOAPGoal* goal : criticalGoals_) {
        if (!goal->IsDisabled() && RelevancyOf(*goal) > (best ? best->GoalRelevancy : 0)) best = goal;
    }
    return best;
}

void GOAPManager::CreatePlan(GOAPGoal& goal) {
    GOAPPlan* plan = BuildPlan(&goal);
    if (!plan) return LogFailure(goal, " - BUILD PLAN FAILED !!!");
    CurrentGoal = &goal;
    goal.Activate(*plan);
}

void GOAPManager::DropCurrentGoal() {
    if (CurrentGoal) CurrentGoal->Deactivate();
    CurrentGoal = nullptr;
}

GOAPPlan* GOAPManager::BuildPlan(GOAPGoal* goal) {
    if (!goal) return nullptr;
    // The names bind by position and must follow the order of members in Search.
    auto& [engine, storage, map, target] = *search_;
    storage.ResetStorage(map);
    map.Initialise(Owner);
    target.Initialise(Owner, &map, goal);
    // The engine starts its search at End, here the root that stands for the goal.
    engine.End = AStarNode::kRoot;
    engine.RunAStar(Owner);

    // The root itself finishes the search when the goal holds already.
    if (!engine.CurrentNode || engine.CurrentNode->NodeID == AStarNode::kRoot) {
        LogFailure(*goal, " - FAILED , no node ");
        return nullptr;
    }
    return ReadPlan(engine.CurrentNode, map, *goal, plan_) ? &plan_ : nullptr;
}

}  // namespace lanternfall
