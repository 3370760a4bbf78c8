#pragma once

#include <memory>

#include "core/black_board.h"
#include "core/spawnable.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class Animation;
class AnimFSM;

/// Turns a character's actions into body motion, through the state machine of its type.
class AnimComponent : public Behaviour, public IActionHandler, public ISpawnable {
public:
    AnimComponent();
    ~AnimComponent() override;

    E_AnimFSMTypes TypeOfFSM = E_AnimFSMTypes::Player;
    /// Null for an unknown type; every action then fails.
    std::unique_ptr<AnimFSM> FSM;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void HandleAction(AgentAction* action) override;
    void Activate(const Transform& spawn) override;
    void Deactivate() override;

private:
    Animation* animation_ = nullptr;
    Agent* Owner = nullptr;
};

}  // namespace lanternfall
