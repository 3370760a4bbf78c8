#include "core/agent.h"

#include <algorithm>
#include <utility>

#include "ai/goap_action.h"
#include "ai/goap_manager.h"
#include "combatants/combat_effects_manager.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent_action.h"
#include "core/anim_sets/anim_set.h"
#include "core/ground.h"
#include "game/mission.h"
#include "game/sound_data_manager.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/graphics/renderers.h"
#include "platform/physics/colliders.h"
#include "platform/random.h"

namespace lanternfall {
namespace {

constexpr float kFadePerSecond = 4;
/// A tick due this close after the frame's end is taken at its end, so that a display whose frames run a
/// little over or under a 60th still ticks once a frame.
constexpr float kTickGrain = Mathfx::kTunedFrame / 4;
/// The player's AI ticks come this far apart, as at 60 frames a second they come once a frame.
constexpr float kTickPeriod = Mathfx::kTunedFrame;
constexpr Vector3 kOutOfTheWay{0, -20, 0};

int agentCount = 0;

}  // namespace

Agent::Agent() {
    // The first fighter of a scene starts with empty pools, so that what was played before cannot reach this
    // scene through a stale field, and one seed always gives one game.
    if (agentCount++ > 0) return;
    AgentActionFactory::DiscardSpares();
    AgentOrderFactory::DiscardSpares();
}

Agent::~Agent() { --agentCount; }

void Agent::OnCreate() {
    Audio = Object().Get<AudioSource>();
    Body = Object().Get<CharacterBody>();
    if (Body) CollisionCenter = Body->Center;
    BlackBoard.Owner = this;
    BlackBoard.Object = &Object();
    AnimSet = Object().Get<class AnimSet>();
    m_GoalManager = std::make_unique<GOAPManager>(this);
    ResetAgent();
    SeedWorldState();
}

void Agent::Start() { FindRenderer(); }

void Agent::FindRenderer() {
    if (!renderer_) renderer_ = Object().GetInChildren<SkinnedMeshRenderer>();
}

void Agent::PhysicsUpdate() {
    if (IsPlayer()) return;
    UpdateAgent();
    WorldState.SetWSProperty(E_PropKey::E_IDLING, CurrentGOAPGoal() == nullptr);
}

// The player thinks a 60th of a second apart, after the updates: at 60 frames a second once a frame, so an
// order read in a frame takes effect after that frame's blows. A longer frame holds several 60ths, whose ticks
// are taken at their moments, the earlier ones before the enemies' updates. An order is planned a 60th after
// the frame that read it began, as it would be at 60: in a frame shorter than that, at the frame's end all the
// same, and the state that it begins waits for that moment. Planned only when that moment came, an order would
// drop a press read before it.
void Agent::AfterUpdate() {
    if (!IsPlayer()) {
        m_GoalManager->FindCriticalGoal();
        return;
    }
    const float frame = Time::UnscaledDelta();
    for (; tickDue_ <= frame + kTickGrain; tickDue_ += kTickPeriod) TickAt(std::min(tickDue_, frame));
    if (BlackBoard.HasUnplannedOrder()) {
        tickDue_ = std::min(tickDue_, kTickPeriod);
        TickAt(tickDue_);
        tickDue_ += kTickPeriod;
    }
    tickDue_ -= frame;
    lastTick_ -= frame;
}

void Agent::TickWithinFrame() {
    if (!IsPlayer()) return;
    if (BlackBoard.HasUnplannedOrder()) tickDue_ = kTickPeriod;
    for (; tickDue_ + kTickPeriod <= Time::UnscaledDelta() + kTickGrain; tickDue_ += kTickPeriod)
        TickAt(tickDue_);
}

// Each tick ages the memory and the timers by the time since the last.
void Agent::TickAt(float moment) {
    const FrameMoment at(moment);
    const TimeStep step((moment - std::exchange(lastTick_, moment)) * Time::FrameScale());
    UpdateAgent();
    BlackBoard.OrdersPlanned();
}

void Agent::UpdateAgent() {
    if (BlackBoard.DontUpdate) return;
    BlackBoard.Update();
    m_GoalManager->UpdateCurrentGoal();
    m_GoalManager->ManageGoals();
    Memory.Update();
}

void Agent::Activate(const Transform& spawn) {
    Reset();
    const auto ground = ProbeGround(spawn.Position());
    GetTransform().SetPosition(ground ? *ground : spawn.Position());
    GetTransform().SetRotation(spawn.Rotation());
    SeedWorldState();
    StartRoutine(FadeIn());
    SoundPlay(SpawnSound());
}

void Agent::Deactivate() {
    StopRoutinesAndLoop();
    Memory.Reset();
    m_GoalManager->Reset();
    BlackBoard.Reset();
}

void Agent::Reset() {
    if (TransparentMaterial) WearTransparent(0);
    ResetAgent();
    EnableCollisions();
}

void Agent::ResetAgent() {
    SetEvent(E_EventTypes::None);
    StopRoutinesAndLoop();
    BlackBoard.Reset();
    Memory.Reset();
    // A goal reads the world state when it is deactivated, so that is emptied last.
    m_GoalManager->Reset();
    WorldState.Reset();
}

void Agent::SeedWorldState() {
    SeedSpawnState(WorldState);
    WorldState.SetWSProperty(E_PropKey::E_TELEPORT, false);
}

void Agent::SetEvent(E_EventTypes event) { WorldState.SetWSProperty(E_PropKey::E_EVENT, event); }

bool Agent::IsVisible() const { return renderer_ && renderer_->IsVisible(); }

void Agent::AddGOAPAction(E_GOAPAction kind) {
    std::unique_ptr<GOAPAction> action = GetAction(kind) ? nullptr : GOAPActionFactory::Create(kind, this);
    if (!action) return;
    const auto index = static_cast<std::size_t>(kind);
    if (index >= m_Actions.size()) m_Actions.resize(index + 1);
    m_Actions[index] = std::move(action);
}

void Agent::AddGOAPGoal(E_GOAPGoals kind) { m_GoalManager->AddGoal(kind); }

void Agent::InitializeGOAP() { m_GoalManager->Initialize(); }

int Agent::GetNumberOfActions() const {
    return static_cast<int>(m_Actions.size()) -
           static_cast<int>(std::count(m_Actions.begin(), m_Actions.end(), nullptr));
}

GOAPGoal* Agent::CurrentGOAPGoal() const { return m_GoalManager->CurrentGoal; }

void Agent::PlayAnim(std::string_view name) {
    if (name.empty()) return;
    BlackBoard.DesiredAnimation = name;
    WorldState.SetWSProperty(E_PropKey::E_PLAY_ANIM, true);
}

void Agent::Teleport(const Transform& destination) {
    GetTransform().SetPosition(destination.Position());
    GetTransform().SetRotation(destination.Rotation());
}

void Agent::SpawnBlood() {
    if (SpriteEffectsManager::Instance)
        SpriteEffectsManager::Instance->CreateBloodSlatter(GetTransform(), 1, 3);
}

void Agent::DisableCollisions() {
    if (!Body) return;
    Body->DetectCollisions = false;
    Body->Center = kOutOfTheWay;
}

void Agent::EnableCollisions() {
    if (!Body) return;
    Body->DetectCollisions = true;
    Body->Center = CollisionCenter;
}

Routine Agent::FadeIn() {
    if (!TransparentMaterial) co_return;
    co_await WaitForEndOfFrame();
    co_await FadeBody(0, 1);
    if (renderer_) renderer_->Material = DiffuseMaterial;
}

Routine Agent::Fadeout(float delay) {
    if (!TransparentMaterial) co_return;
    co_await WaitForSeconds(delay);
    if (CombatEffectsManager::Instance)
        CombatEffectsManager::Instance->PlayDisappearEffect(Position(), Forward());
    if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->ReleaseShadow(Object());
    co_await FadeBody(1, 0);
    if (Mission::Instance) Mission::Instance->ReturnHuman(Object());
}

Routine Agent::FadeBody(float from, float to) {
    for (float alpha = from; alpha != to;) {
        alpha = MoveTowards(alpha, to, Time::Delta() * kFadePerSecond);
        WearTransparent(alpha);
        co_await WaitForEndOfFrame();
    }
}

void Agent::WearTransparent(float alpha) {
    FindRenderer();
    if (renderer_) renderer_->Material = TransparentMaterial;
    TransparentMaterial->SetColor("_Color", Color::White(alpha));
}

Ref<AudioClip> Agent::SpawnSound() const { return Random::Pick(SpawnSounds); }
Ref<AudioClip> Agent::StepSound() const { return Random::Pick(StepSounds); }
Ref<AudioClip> Agent::RollSound() const { return Random::Pick(RollSounds); }
Ref<AudioClip> Agent::PrepareAttackSound() const { return Random::Pick(PrepareAttackSounds); }
Ref<AudioClip> Agent::BerserkSound() const { return Random::Pick(BerserkSounds); }
Ref<AudioClip> Agent::AttackMissSound() const { return Random::Pick(AttackMissSounds); }
Ref<AudioClip> Agent::AttackHitSound() const { return Random::Pick(AttackHitSounds); }
Ref<AudioClip> Agent::AttackBlockSound() const { return Random::Pick(AttackBlockSounds); }

void Agent::SoundPlay(const Ref<AudioClip>& clip) const {
    if (Audio) Audio->PlayOneShot(clip);
}

void Agent::SoundPlayKnockdown() const {
    if (SoundDataManager::Instance) SoundPlay(SoundDataManager::Instance->KnockDownSound);
}

void Agent::PlayLoopSound(Ref<AudioClip> clip, float delay, float time, float fadeInTime, float fadeOutTime) {
    if (Audio) StartRoutine(LoopSound(std::move(clip), delay, time, fadeInTime, fadeOutTime));
}

Routine Agent::LoopSound(Ref<AudioClip> clip, float delay, float time, float fadeInTime, float fadeOutTime) {
    Audio->Volume = 0;
    Audio->Loop = true;
    Audio->Clip = std::move(clip);
    co_await WaitForEndOfFrame();
    co_await WaitForSeconds(delay);
    Audio->Play();
    co_await FadeVolume(1, fadeInTime);
    const float hold = time - fadeInTime - fadeOutTime;
    if (hold > 0) co_await WaitForSeconds(hold);
    co_await FadeVolume(0, fadeOutTime);
    Audio->Stop();
    co_await WaitForEndOfFrame();
    Audio->Volume = 1;
}

Routine Agent::FadeVolume(float to, float seconds) {
    while (Audio->Volume != to) {
        Audio->Volume = seconds > 0 ? MoveTowards(Audio->Volume, to, Time::Delta() / seconds) : to;
        co_await WaitForEndOfFrame();
    }
}

// A loop that is cut short would leave the volume down, and the character mute in its next life.
void Agent::StopRoutinesAndLoop() {
    StopAllRoutines();
    if (!Audio || !Audio->Loop) return;
    Audio->Stop();
    Audio->Volume = 1;
}

}  // namespace lanternfall
