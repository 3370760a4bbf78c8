#include <cmath>

#include "combatants/component_player.h"
#include "core/agent.h"
#include "core/agent_order.h"
#include "core/anim_attack_data.h"
#include "core/anim_component.h"
#include "core/anim_fsm.h"
#include "core/anim_sets/anim_set_player.h"
#include "core/states/attack.h"
#include "game/game.h"
#include "game/mission.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

class PlayerTest : public LevelTest {
protected:
    PlayerTest() {
        StartLevel();
        player = Player::Instance;
    }

    bool AwaitMotion(E_MotionType motion, float limit = 2) {
        return RunUntil([&] { return PlayerAgent().BlackBoard.MotionType == motion; }, limit);
    }

    /// The first cut is under way and the second waits in the buffer.
    void BufferSecondCut() {
        Press(Control::AttackX);
        ASSERT_TRUE(AwaitMotion(E_MotionType::Attack));
        Press(Control::AttackX);
        ASSERT_EQ(player->ComboProgress.size(), 2u);
        ASSERT_EQ(AgentOrderFactory::HandedOutCount(), 1);
    }

    ComponentPlayer* player = nullptr;
};

TEST_F(PlayerTest, PressesChainIntoTheCombosThatAreUnlocked) {
    struct Case {
        int Sword;
        int ComboLevel;
        std::string Presses;
        std::vector<int> Records;
        // Of the last blow.
        int Combo;
        int Step;
        bool Last;
    };
    const Case cases[] = {
        {0, 0, "XXX", {0, 1, 2}, 0, 3, true},
        {1, 1, "XXXX", {0, 1, 2, 0}, 0, 0, false},
        {1, 1, "O", {5}, 1, 1, false},
        {1, 1, "OOX", {5, 6, 0}, 0, 0, false},
        {2, 1, "OOX", {5, 6, 17}, 2, 3, true},
        {2, 3, "XO", {0, 5}, 1, 0, false},
        {1, 2, "XXXX", {0, 1, 2, 3}, 0, 4, true},
        {1, 3, "XXXXO", {0, 1, 2, 3, 4}, 0, 5, true},
        {1, 3, "OOOXX", {5, 6, 7, 8, 9}, 1, 5, true},
        {2, 3, "OOXXX", {5, 6, 17, 18, 19}, 2, 5, true},
        {3, 3, "XOOXX", {0, 10, 11, 12, 13}, 3, 5, true},
        {4, 3, "XXOXX", {0, 1, 14, 15, 16}, 4, 5, true},
        {5, 3, "OXOOO", {5, 20, 21, 22, 23}, 5, 5, true},
        {5, 3, "OXOOOO", {5, 20, 21, 22, 23, 5}, 1, 0, false},
    };
    const AnimAttackData* firstRecord = player->Object().Get<AnimSetPlayer>()->AttackData.data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Presses + " with sword " + std::to_string(c.Sword));
        Game::Instance->SwordLevel = static_cast<E_SwordLevel>(c.Sword);
        Game::Instance->ComboLevel.fill(static_cast<E_ComboLevel>(c.ComboLevel));
        player->ComboProgress.clear();
        std::vector<int> records;
        const AnimAttackData* blow = nullptr;
        for (const char press : c.Presses) {
            blow = player->ProcessCombo(press == 'X' ? E_AttackType::X : E_AttackType::O);
            records.push_back(static_cast<int>(blow - firstRecord));
        }
        EXPECT_EQ(records, c.Records);
        EXPECT_EQ(blow->ComboIndex, c.Combo);
        EXPECT_EQ(blow->ComboStep, c.Step);
        EXPECT_EQ(blow->LastAttackInCombo, c.Last);
        EXPECT_EQ(blow->FirstAttackInCombo, c.Step == 0);
        EXPECT_EQ(blow->FullCombo, c.Step == 5);
    }
    EXPECT_EQ(player->ProcessCombo(E_AttackType::Fatality), nullptr);
}

TEST_F(PlayerTest, OnePressWaitsDuringASwingAndTheComboEndsWithTheLastBlow) {
    BufferSecondCut();
    Press(Control::AttackO);
    EXPECT_EQ(player->ComboProgress, std::vector(2, E_AttackType::X)) << "a third press is dropped";
    EXPECT_TRUE(RunUntil(
        [&] {
            const AgentActionAttack* attack = PlayerAgent().BlackBoard.ActionGetAttackAction();
            return attack && attack->Data == player->PlayerComboAttacks[0].ComboSteps[1].Data;
        },
        2));
    EXPECT_TRUE(RunUntil([&] { return player->ComboProgress.empty(); }, 2));
}

TEST_F(PlayerTest, ARollDiscardsTheComboAndAcceptsNoAttack) {
    BufferSecondCut();
    PushStick(Vector3::Right());
    Press(Control::Roll);
    ReleaseStick();
    EXPECT_EQ(AgentOrderFactory::HandedOutCount(), 0);
    ASSERT_TRUE(AwaitMotion(E_MotionType::Roll));
    RunFrames(2);
    Press(Control::AttackX);
    EXPECT_TRUE(player->ComboProgress.empty());
    EXPECT_FALSE(AwaitMotion(E_MotionType::Attack));
    EXPECT_GT(PlayerAgent().Position().x, 3);
}

// At 60 frames a second the player thinks once a frame, after the updates, so a roll read in the frame in which
// a blow falls comes too late for it. A longer frame holds several 60ths: a roll read in it escapes what falls
// after the first, as it would have at 60. A shorter one plans the roll at its end, to begin a 60th after the
// frame that read it began.
TEST_F(PlayerTest, ARollEscapesTheBlowsThatFallASixtiethAfterTheFrameThatReadsIt) {
    const struct {
        float Fps;
        /// When the blow falls after the frame that reads the roll began, in 60ths of a second.
        float Falls;
        bool Escapes;
    } cases[] = {{60, 0.5f, false}, {60, 1.5f, true},   {20, 0.5f, false}, {20, 1.5f, true},
                 {20, 2.5f, true},  {144, 0.3f, false}, {144, 1.3f, true}};
    float z = 1.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Fps)) + " fps, the blow " + std::to_string(c.Falls) +
                     " 60ths into the frame");
        FrameSeconds = 1 / 60.0f;
        PlacePlayer({0, 0, z - 1.5f});
        Agent& swordsman = SpawnDummy(SwordsMan, {0, 0, z});
        z += 10;
        RunFrames(2);
        float& health = PlayerAgent().BlackBoard.Health;
        health = 50;
        auto& attack = *AgentActionFactory::Create<AgentActionAttack>();
        attack.Data = swordsman.AnimSet->GetFirstAttackAnim(E_WeaponType::Katana, E_AttackType::X);
        attack.Target = &PlayerAgent();
        attack.AttackDir = swordsman.Forward();
        const ActionRef<AgentActionAttack> posted = &attack;
        PostAsTheFrameBegins(swordsman, attack);
        RunFrames(2);
        const auto* swing =
            dynamic_cast<const AttackState*>(swordsman.Object().Get<AnimComponent>()->FSM->Current());
        ASSERT_TRUE(swing && swing->FallsAt() > Time::SinceLevelLoad());
        // The frame that reads the roll begins exactly so long before the blow falls.
        const float read = swing->FallsAt() - c.Falls / 60;
        ASSERT_TRUE(RunUntil([&] { return Time::SinceLevelLoad() + FrameSeconds > read; }, 1));
        FrameSeconds = read - Time::SinceLevelLoad();
        RunFrames(1);
        ASSERT_FALSE(posted.Get()->Hit);
        FrameSeconds = 1 / c.Fps;
        Press(Control::Roll);
        ASSERT_TRUE(RunUntil([&] { return posted.Get()->Hit; }, 0.2f));
        EXPECT_EQ(health == 50, c.Escapes);
        RunSeconds(1);
        Mission::Instance->ReturnHuman(swordsman.Object());
    }
}

// At 60 frames a second the first blow of a combo strikes in the frame after a tick and its hit time, and the
// buffered second once the first's attack phase is over, a tick and its own hit time later. Every rate strikes
// at those seconds, within the grain of its frames.
TEST_F(PlayerTest, ABlowAndTheNextOfItsComboStrikeAtTheSecondsOf60FramesASecond) {
    const ComponentPlayer::Combo& combo = player->PlayerComboAttacks[0];
    const AnimAttackData& first = *combo.ComboSteps[0].Data;
    const AnimAttackData& second = *combo.ComboSteps[1].Data;
    const auto hitOf = [&](const AnimAttackData& data) {
        return [&] {
            const AgentActionAttack* attack = PlayerAgent().BlackBoard.ActionGetAttackAction();
            return attack && attack->Data == &data && attack->Hit;
        };
    };
    // In 60ths: the frame that reaches a time, and the first that is past it.
    const auto reaching = [](float seconds) { return std::ceil(seconds * 60 - 1e-3f); };
    const auto past = [](float seconds) { return std::floor(seconds * 60 + 1e-3f) + 1; };
    const float firstStrikes = (1 + reaching(first.HitTime)) / 60;
    const float secondStrikes = (1 + past(first.AttackEndTime) + 1 + reaching(second.HitTime)) / 60;
    // The first press of a level also draws the sword.
    Press(Control::AttackX);
    RunSeconds(2);
    float z = 0;
    for (const float fps : {60.0f, 20.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fps)) + " fps");
        FrameSeconds = 1 / fps;
        const float frames = fps == 60 ? 0.01f : 1.01f;
        PlacePlayer({0, 0, z});
        SpawnDummy(Peasant, {0, 0, z + 1.5f}).BlackBoard.Health = 1000;
        z += 10;
        RunFrames(2);
        Press(Control::AttackX);
        const float read = Time::SinceLevelLoad() - FrameSeconds;
        Press(Control::AttackX);
        ASSERT_TRUE(RunUntil(hitOf(first), 1));
        EXPECT_NEAR(Time::SinceLevelLoad() - read, firstStrikes, frames * FrameSeconds);
        ASSERT_TRUE(RunUntil(hitOf(second), 1));
        EXPECT_NEAR(Time::SinceLevelLoad() - read, secondStrikes, 2 * frames * FrameSeconds);
        RunSeconds(2);
    }
    EXPECT_NEAR(firstStrikes, 15.0f / 60, 1e-6f);
    EXPECT_NEAR(secondStrikes, 38.0f / 60, 1e-6f);
}

class FirstPressTest : public PlayerTest, public ::testing::WithParamInterface<float> {};

// The first press of a level, made while running at an enemy 4 m ahead, is planned as a run to him, which also
// draws the sword, and then the blow, a step a tick. At 60 frames a second it strikes in the 22nd frame
// counting the one that read the press; every rate strikes at those seconds, within a frame.
TEST_P(FirstPressTest, WhileRunningStrikesWhenATickAFrameAt60Would) {
    FrameSeconds = 1 / GetParam();
    SpawnDummy(Peasant, {0, 0, 5}).BlackBoard.Health = 1000;
    PushStick(Vector3::Forward());
    ASSERT_TRUE(RunUntil([&] { return PlayerAgent().Position().z >= 1; }, 3));
    const float read = Time::SinceLevelLoad();
    Press(Control::AttackX);
    ReleaseStick();
    ASSERT_TRUE(RunUntil(
        [&] {
            const AgentActionAttack* attack = PlayerAgent().BlackBoard.ActionGetAttackAction();
            return attack && attack->Hit;
        },
        1));
    EXPECT_NEAR(Time::SinceLevelLoad() - read, 22.0f / 60, GetParam() == 60 ? 1e-4f : 1.01f * FrameSeconds);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, FirstPressTest, ::testing::Values(60.0f, 20.0f, 30.0f, 144.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(PlayerTest, AnAttackPressedInTheFrameThatEndsARollStarts) {
    PushStick(Vector3::Right());
    Press(Control::Roll);
    ReleaseStick();
    ASSERT_TRUE(AwaitMotion(E_MotionType::Roll));
    const AnimFSM& machine = *PlayerAgent().Object().Get<AnimComponent>()->FSM;
    ASSERT_TRUE(RunUntil([&] { return machine.Current()->IsFinished(); }, 1));
    Press(Control::AttackX);
    EXPECT_EQ(player->ComboProgress.size(), 1u);
}

TEST_F(PlayerTest, AnInjuryBreaksTheComboAndTheHitSeries) {
    BufferSecondCut();
    Game::Instance->SetHits(5);
    PlayerAgent().ReceiveEnviromentDamage(1, {});
    ASSERT_TRUE(RunUntil([] { return Game::Instance->NumberOfInjuries == 1; }, 1));
    EXPECT_TRUE(player->ComboProgress.empty());
    EXPECT_EQ(Game::Instance->Hits(), 0);
}

TEST_F(PlayerTest, ABufferedOrderGoesBackToItsPoolWithTheScene) {
    BufferSecondCut();
    EnterMenu();
    EXPECT_EQ(AgentOrderFactory::HandedOutCount(), 0);
}

TEST_F(PlayerTest, AStoppedPlayerHaltsAndIgnoresTheControls) {
    PushStick(Vector3::Forward());
    ASSERT_TRUE(AwaitMotion(E_MotionType::Run));
    PlayerAgent().BlackBoard.SetStop(true);
    RunSeconds(0.5f);
    const Vector3 held = PlayerAgent().Position();
    Press(Control::Roll);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(PlayerAgent().Position(), held));
    PlayerAgent().BlackBoard.SetStop(false);
    EXPECT_TRUE(AwaitMotion(E_MotionType::Run)) << "the finger that stayed down takes the stick again";
}

TEST_F(PlayerTest, TheStickOutweighsFacingAndNearnessInTheChoiceOfTarget) {
    SpawnDummy(SwordsMan, {0, 0, 5.1f});
    EXPECT_EQ(player->GetBestTarget(false), nullptr);
    Agent& left = SpawnDummy(Peasant, {-2, 0, 1});
    Agent& right = SpawnDummy(Peasant, {2, 0, 1});
    Agent& behind = SpawnDummy(Peasant, {0, 0, -3});
    EXPECT_EQ(player->GetBestTarget(false), &left) << "the earlier one wins a tie";
    left.BlackBoard.Invulnerable = true;
    EXPECT_EQ(player->GetBestTarget(false), &right);
    player->Controls.Joystick.Direction = {0, 0, -1};
    EXPECT_EQ(player->GetBestTarget(false), &behind);
    right.BlackBoard.MotionType = E_MotionType::Knockdown;
    EXPECT_EQ(player->GetBestTarget(true), &right);
}

TEST_F(PlayerTest, HealingIsGradualAndDoesNotRaiseTheDead) {
    float& health = PlayerAgent().BlackBoard.Health;
    health = 10;
    player->HealToFullHealth();
    RunSeconds(2);
    EXPECT_NEAR(health, 10 + 33 * 0.5f, 1.5f);
    RunSeconds(1);
    EXPECT_EQ(health, 50);

    player->HealToFullHealth();
    PlayerAgent().ReceiveEnviromentDamage(1000, {});
    RunSeconds(2.5f);
    EXPECT_FALSE(PlayerAgent().IsAlive());
}

TEST_F(PlayerTest, ExperienceIsPaidWithoutItsFactor) {
    player->AddExperience(50, 2.5f);
    EXPECT_EQ(Game::Instance->Money(), 50);
}

}  // namespace
}  // namespace lanternfall
