#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ai/goap_goal.h"
#include "ai/goap_plan.h"

namespace lanternfall {

/// Chooses a character's goal, has a plan built for it and steps that plan.
class GOAPManager {
public:
    explicit GOAPManager(Agent* ai);
    ~GOAPManager();

    GOAPGoal* CurrentGoal = nullptr;

    /// Call it once all goals and planner actions are registered.
    void Initialize();
    /// Null for a kind that is in the set already or has no class. Among equals the earlier goal wins.
    GOAPGoal* AddGoal(E_GOAPGoals kind);
    GOAPGoal* GetGoal(E_GOAPGoals kind) const;
    bool IsGoalInGoalSet(E_GOAPGoals kind) const { return GetGoal(kind); }
    void Reset();
    /// Drops the search engine: nothing can be planned afterwards.
    void Clean();

    void UpdateCurrentGoal();
    void ManageGoals();
    /// True when a critical goal took over, even if no plan was found for it.
    bool FindCriticalGoal();

    /// Null, and an error in the log, when no steps lead to the goal. A character has one plan, which every
    /// search overwrites: build none while a goal is active.
    GOAPPlan* BuildPlan(GOAPGoal* goal);

private:
    struct Search;

    bool ReplanCurrentGoal();
    void FindNewGoal();
    void FindMostImportantGoal();
    GOAPGoal* GetMostImportantGoal(float minRelevancy);
    GOAPGoal* GetCriticalGoal();
    void CreatePlan(GOAPGoal& goal);
    void DropCurrentGoal();

    std::vector<std::unique_ptr<GOAPGoal>> m_GoalSet;
    /// Looked through twice a frame, so kept apart.
    std::vector<GOAPGoal*> criticalGoals_;
    Agent* Owner;
    std::unique_ptr<Search> search_;
    GOAPPlan plan_;
};

}  // namespace lanternfall
