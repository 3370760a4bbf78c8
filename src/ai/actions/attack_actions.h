#pragma once

#include "ai/actions/posting_action.h"

// The planner actions that strike.

namespace lanternfall {

/// A command to strike straight ahead with the animation set's first record of that type.
AgentActionAttack* BlowAhead(const Agent& agent, E_AttackType record);

/// One sword blow toward the target.
class GOAPActionAttackMeleeOnce : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
};

/// Two or three blows, each starting as soon as the one before allows.
class GOAPActionAttackMeleeTwoSwords : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Update() override;
    bool IsActionComplete() const override;

private:
    void Strike();

    /// The blows still to come.
    int NumberOfAttacks = 0;
    E_AttackType CurrentAttacktype = E_AttackType::X;
};

/// One shot.
class GOAPActionAttackBow : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
};

/// An attack that is offered only while the berserk mood is high, and during which nothing can hurt.
class BerserkAction : public PostingAction {
public:
    using PostingAction::PostingAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Deactivate() override;

protected:
    void PostInvulnerable(AgentAction* attack);
};

/// The two-sword fighter's whirlwind.
class GOAPActionAttackWhirl : public BerserkAction {
public:
    using BerserkAction::BerserkAction;

    void Activate() override;
};

/// The mini boss's rolling charge.
class GOAPActionAttackRoll : public BerserkAction {
public:
    using BerserkAction::BerserkAction;

    void Activate() override;
};

/// One wild blow straight ahead, which spends the berserk mood.
class GOAPActionAttackBerserk : public BerserkAction {
public:
    using BerserkAction::BerserkAction;

    void Activate() override;
    void Deactivate() override;
};

/// The same out of a block, and aimed at the target.
class GOAPActionAttackCounter : public GOAPActionAttackBerserk {
public:
    using GOAPActionAttackBerserk::GOAPActionAttackBerserk;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
};

/// A taunt and then a great blow. Hits do their damage meanwhile, but cause no flinch.
class GOAPActionAttackBossSpecial : public PostingAction {
public:
    using PostingAction::PostingAction;

    bool ValidateContextPreconditions(const Agent& ai) const override;
    void Activate() override;
    void Update() override;
    bool IsActionComplete() const override;
    void Deactivate() override;

private:
    /// Only one of the two is set at a time.
    ActionRef<> ActionTount;
    ActionRef<> ActionAttack;
};

/// The blow that the player ordered, aimed at the enemy whom he most likely means.
class GOAPActionOrderAttack : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    bool IsActionComplete() const override;
    void Deactivate() override;

private:
    Agent* GetBestTarget(bool hasToBeKnockdown) const;
    float Score(const Agent& enemy) const;
    void Shout(const AgentActionAttack& attack) const;

    Agent* LastAttacketTarget = nullptr;
};

}  // namespace lanternfall
