#pragma once

#include <gmock/gmock.h>

#include "core/agent.h"
#include "core/agent_actions.h"
#include "core/anim_component.h"
#include "core/anim_fsm.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/physics/colliders.h"
#include "support/level_test.h"

namespace lanternfall {

/// A level in which nobody plans: the test posts the actions. The player stands at the origin, facing +z.
class BodyTest : public LevelTest {
public:
    using Status = AgentAction::E_State;

    /// Two frames: one to notice that the time is up, and one to leave the state.
    static constexpr float kSlack = 0.05f;

    void SetUp() override {
        StartLevel();
        Hero().BlackBoard.DontUpdate = true;
        Place(Hero(), {}, 0);
    }
    void TearDown() override { EXPECT_THAT(Problems(), ::testing::IsEmpty()); }

    Agent& Hero() { return PlayerAgent(); }

    /// By default he faces the player from ahead.
    Agent& Puppet(E_EnemyType type, Vector3 position = {0, 0, 5}, float yaw = 180) {
        Agent& agent = SpawnDummy(type, position, yaw);
        RunFrames(2);
        return agent;
    }

    static void Place(Agent& agent, Vector3 position, float yaw) {
        agent.GetTransform().SetPosition(position);
        agent.GetTransform().SetRotation(Quaternion::FromYaw(yaw));
    }

    /// Across the z axis, half a metre thick.
    static void AddWall(float z) { AddBlock({0, 1, z}, {30, 4, 0.5f}); }

    template <class Action>
    static Action& Post(Agent& agent, const std::function<void(Action&)>& fill = {}) {
        Action& action = *AgentActionFactory::Create<Action>();
        if (fill) fill(action);
        agent.BlackBoard.ActionAdd(&action);
        return action;
    }
    /// The same, as the next frame begins.
    template <class Action>
    static Action& PostInStep(Agent& agent, const std::function<void(Action&)>& fill = {}) {
        Action& action = *AgentActionFactory::Create<Action>();
        if (fill) fill(action);
        PostAsTheFrameBegins(agent, action);
        return action;
    }

    static AgentActionAttack& Attack(Agent& attacker, Agent* target, AnimAttackData* data = nullptr,
                                     E_AttackType type = E_AttackType::X) {
        return Post<AgentActionAttack>(attacker, [&](auto& attack) {
            attack.Target = target;
            attack.Data = data;
            attack.AttackType = type;
            attack.AttackDir = attacker.Forward();
        });
    }

    /// In scaled seconds; the test fails when the condition never holds.
    float TimeUntil(const std::function<bool()>& condition, float limit = 10) {
        const float start = Time::SinceLevelLoad();
        EXPECT_TRUE(RunUntil(condition, limit));
        return Time::SinceLevelLoad() - start;
    }
    float TimeToSucceed(const AgentAction& action) {
        return TimeUntil([&] { return action.Status == Status::E_SUCCESS; });
    }

    static bool Plays(const Agent& agent, ClipName clip) {
        return agent.Object().Get<Animation>()->IsPlaying(clip);
    }
    static AnimFSM& Machine(const Agent& agent) { return *agent.Object().Get<AnimComponent>()->FSM; }
    template <class State>
    static bool IsIn(const Agent& agent) {
        return dynamic_cast<State*>(Machine(agent).Current());
    }
    static bool Faces(const Agent& agent, Vector3 direction) { return Angle(agent.Forward(), direction) < 1; }
    static Ref<AudioClip> MakeSound() {
        auto clip = std::make_shared<AudioClip>();
        clip->Length = 1;
        return clip;
    }
};

}  // namespace lanternfall
