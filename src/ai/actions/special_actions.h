#pragma once

#include "ai/actions/posting_action.h"

// The planner actions that play one thing from its start to its end.

namespace lanternfall {

/// Draws the weapon.
class GOAPActionWeaponShow : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Deactivate() override;
};

/// Sheathes the weapon.
class GOAPActionWeaponHide : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Deactivate() override;
};

/// Taunts the opponent.
class GOAPActionIdleActionTount : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Deactivate() override;
};

/// Works a world object, with the controls off.
class GOAPActionUseLever : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Deactivate() override;
};

/// Plays the clip that a script asked for.
class GOAPActionPlayAnim : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Deactivate() override;
};

/// Travels through a teleport, with the controls off.
class GOAPActionTeleport : public PostingAction {
public:
    using PostingAction::PostingAction;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace lanternfall
