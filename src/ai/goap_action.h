#pragma once

#include <memory>

#include "ai/goap_kinds.h"
#include "ai/world_state.h"

namespace lanternfall {

/// A step that the planner can chain. One object serves every plan of its character, and a plan may drop it
/// at any time: `Activate` starts afresh and `Deactivate` leaves the character consistent.
class GOAPAction {
public:
    GOAPAction(E_GOAPAction type, Agent* owner) : Type(type), Owner(owner) {}
    virtual ~GOAPAction() = default;

    WorldState WorldPreconditions;
    WorldState WorldEffects;
    float Cost = 0;
    /// Off: only a critical goal can end the step early.
    bool Interruptible = true;
    /// Among equally cheap steps the higher one is tried first.
    int Precedence = 0;
    const E_GOAPAction Type;
    Agent* const Owner;

    /// Fills the fields above from the planning table.
    virtual void InitAction();
    virtual void Update() {}
    /// What must hold beyond the world state for the planner to offer the step.
    virtual bool ValidateContextPreconditions(const Agent& /*ai*/) const { return true; }
    virtual bool ValidateAction() const { return true; }
    virtual bool IsActionComplete() const { return false; }
    virtual void Activate() {}
    virtual void Deactivate() {}

    /// Assumes that the step yields whatever the goal needs of the keys that it affects.
    void SolvePlanWSVariable(WorldState& current, const WorldState& goal) const {
        current.CopyKeys(goal, WorldEffects.GetPropBitSet());
    }
    void SetPlanWSPreconditions(WorldState& goal) const { goal.Apply(WorldPreconditions); }
    void ApplyWSEffects(WorldState& current) const { current.Apply(WorldEffects); }
    bool ValidateWSEffects(const WorldState& current) const { return WorldEffects.IsMetBy(current); }
    bool ValidateWSPreconditions(const WorldState& current) const {
        return WorldPreconditions.IsMetBy(current);
    }
};

namespace GOAPActionFactory {

/// Null, and an error in the log, for a value that is no kind.
std::unique_ptr<GOAPAction> Create(E_GOAPAction type, Agent* owner);

}  // namespace GOAPActionFactory

}  // namespace lanternfall
