#pragma once

#include <array>

#include "core/agent_actions.h"
#include "core/states/motions.h"
#include "platform/animation/animation.h"
#include "platform/scene/routine.h"

namespace lanternfall {

class AnimSet;
class BlackBoard;
struct Contacts;

/// One thing that a body can be doing. It turns a kind of action into clips, motion and hits, and ends it.
class AnimState {
public:
    AnimState(Animation* animEngine, Agent* owner);
    virtual ~AnimState() = default;

    /// The action is null when the machine falls back to its default state.
    virtual void OnActivate(AgentAction* action);
    virtual void OnDeactivate() {}
    /// Ends the state; the machine also calls it before it switches away.
    virtual void Release() { SetFinished(true); }
    /// True when the state takes the action, so that the machine does not route it.
    virtual bool HandleNewAction(AgentAction* /*action*/) { return false; }
    virtual void Update() {}
    /// True when an action that the state takes in `HandleNewAction` begins it again, as a new blow or a new
    /// flinch does; false when the action only steers what it does, as a new heading steers a run.
    virtual bool BeginsAgainOnNewAction() const { return false; }
    virtual bool IsFinished() const { return m_Finished; }
    virtual void SetFinished(bool finished) { m_Finished = finished; }

    /// Moves the body by this frame's displacement. A step that leaves the ground or, unless it may slide,
    /// meets a wall or a body is undone whole and gives false.
    bool Move(Vector3 velocity, bool slide = true);
    /// As `Move`, but any contact will do, and so will ground not far below.
    bool MoveEx(Vector3 velocity);
    bool IsGroundThere(Vector3 pos) const;

    /// Fades the clip in from its first frame, also when it plays already.
    void CrossFade(ClipName anim, float fadeInTime) { AnimEngine->CrossFadeFromStart(anim, fadeInTime); }
    void Blend(ClipName anim, float fadeInTime) { AnimEngine->Blend(anim, 1, fadeInTime); }

    /// Shows the record's trail and, after `delay`, fades it by `speed` a second. Run it on the owner, so that
    /// it outlives the state.
    Routine ShowTrail(const AnimAttackData& data, float speed, float delay, float dustDelay);
    Routine ShowTrailDust(const AnimAttackData& data);

protected:
    /// Most states end a little before their clip, so that the next one fades in over its last frames.
    static constexpr float kClipShare = 0.9f;
    /// Closer than this, in metres, there is no direction to a target.
    static constexpr float kSameSpot = 0.1f;

    virtual void Initialize(AgentAction* /*action*/) {}

    /// Cross-fades to the clip and returns its length.
    float StartClip(ClipName anim, float fadeInTime);
    void PlayIdle();
    void StandStill(E_MotionType motion);
    /// One frame along the path; a refused step ends it.
    void Follow(Slide& path);
    /// Of unit length; the body's own forward when there is nobody, or he stands on the same spot.
    Vector3 DirectionTo(const Agent* other) const;

    void EndAfter(float seconds);
    bool TimeIsUp() const;
    void ReleaseWhenTimeIsUp();

    AnimSet& Clips() const;

    Animation* AnimEngine;
    Agent* Owner;
    BlackBoard& Board;
    class Transform* Transform;
    class Transform* RootTransform;
    /// When the state, or its present phase, ends; in seconds since the level was loaded.
    float EndOfStateTime = 0;

private:
    Contacts Step(Vector3 velocity);

    bool m_Finished = true;
};

/// A state that plays one kind of action, which succeeds when the state is left. What the state needs of the
/// action it copies in `Begin`, for a reset of the blackboard may take the action away at any time.
template <class ActionClass>
class ActionState : public AnimState {
public:
    static constexpr std::array kPlays = {ActionClass::kType};

    using AnimState::AnimState;

    void OnDeactivate() override { Action.Complete(); }

protected:
    virtual void Begin(ActionClass& action) = 0;

    void Initialize(AgentAction* action) final {
        Action = ActionAs<ActionClass>(action);
        if (Action.IsSet()) {
            Begin(*Action.Get());
        } else {
            Release();
        }
    }

    /// For `HandleNewAction`: a further action of this kind takes over, and the running one succeeds.
    bool RestartOn(AgentAction* action) {
        if (!ActionAs<ActionClass>(action)) return false;
        Action.Complete();
        SetFinished(false);
        Initialize(action);
        return true;
    }

    /// For `HandleNewAction`: a further action of this kind fails.
    bool RefuseAnother(AgentAction* action) {
        if (!ActionAs<ActionClass>(action)) return false;
        action->SetFailed();
        return true;
    }

    /// For `Begin`, when the action lacks what it needs.
    void Fail() {
        Action.Get()->SetFailed();
        Release();
    }

    ActionRef<ActionClass> Action;
};

}  // namespace lanternfall
