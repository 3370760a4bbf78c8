// Whole levels, played by touches alone.

#include "combatants/component_chopped_body.h"
#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/game_zone_dojo.h"
#include "game/load_next_level.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "game/spawn_zone.h"
#include "game/world/interaction_lever.h"
#include "game/world/object_damage.h"
#include "game/world/pad_lock.h"
#include "game/world/teleport.h"
#include "overlay/inputman.h"
#include "platform/clock.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

// The builders are handed to AddLevel and fill the pointers below when the level is built.
// FightUntil plays the fights and calls Watch on every pass, which keeps the extremes that a check
// made after the fight could no longer find.
class Playthrough : public LevelTest {
protected:
    /// A fight between two gates; a lever that takes a wall away, and a teleport; a pit and a last fight.
    void BuildChapter() {
        GameZone& yard = AddZone(-2, 24);
        SpawnZone& fight = AddSpawner(yard, 6);
        fight.SpawnPoints = {&AddSpawnPoint(Peasant, {-2, 0, 13}), &AddSpawnPoint(Peasant, {2, 0, 13})};
        // Four rounds of one peasant each. A round also starts once the one before it is dead, and
        // the fight depends on that: waiting out three delays of 60 seconds would take 180, more
        // than the 120 that FightUntil allows.
        fight.SpawnRounds.assign(4, {.Spawns = {{.EnemyType = Peasant}}, .SpawnDelay = 60});
        fight.LockIn = entry = &AddGate(3);
        fight.LockOut = gate = &AddGate(20);

        GameZone& passage = AddZone(24, 40);
        lever = &AddLever(passage, {3, 0, 30});
        SceneObject& wall = SceneObject::Create("Wall");
        // The wall stands between the lever at z 30 and the teleport at z 37 and reaches from x
        // -10 to 10, so the way on opens once the lever has hidden it.
        wall.GetTransform().SetPosition({0, 0, 33});
        wall.Add<BoxCollider>().Size = {20, 6, 1};
        lever->ObjectsToHide = {&wall};
        auto& teleport = AddTrigger({0, 0, 37}, {20, 6, 1}).Add<Teleport>();
        teleport.Destination = &SceneObject::Create("Landing").GetTransform();
        teleport.Destination->SetPosition({0, 0, 64});

        GameZone& summit = AddZone(60, 90);
        SceneObject& pit = SceneObject::Create("Pit");
        // Eight to the side of the landing point, so that the straight way to the last fight
        // misses the pit and the test can choose when to walk into it.
        pit.GetTransform().SetPosition({8, 0, 64});
        auto& hazard = pit.Add<ObjectDamage>();
        hazard.Size = {6, 2, 6};
        hazard.Damage = 30;
        AddSpawner(summit, 70).SpawnPoints = {&AddSpawnPoint(Peasant, {0, 0, 76})};
        summit.LoadNextLevel = exit = &AddTrigger({0, 0, 86}, {20, 6, 2}).Add<LoadNextLevel>();
        exit->NextLevel = "level00";
    }

    // Three rounds of one peasant, so a whole run is worth 3 * 10 points.
    void BuildArena() {
        arena = &AddArena();
        arena->Rounds.resize(3);
        for (DojoRound& round : arena->Rounds) {
            round.SpawnPoints = {&AddSpawnPoint(Peasant, {0, 0, 5})};
            round.SpawnRounds = {{.Spawns = {{.EnemyType = Peasant}}}};
        }
    }

    /// Goes for the first living enemy and cuts at him until the condition holds.
    bool FightUntil(const std::function<bool()>& done, float limit = 120) {
        // The limit is turned into a number of passes, each counted as one frame.
        for (int frame = 0; frame < limit / FrameSeconds && !done(); ++frame) {
            const auto& enemies = Mission::CurrentZone()->Enemies();
            // Looked up anew on each pass, as rounds add enemies during the fight and the list may
            // still hold dead ones.
            const auto enemy = std::find_if(enemies.begin(), enemies.end(), std::mem_fn(&Agent::IsAlive));
            const Vector3 way =
                enemy == enemies.end() ? Vector3{} : (*enemy)->Position() - PlayerAgent().Position();
            PushStick(way.Flat().Normalized());
            // With nobody alive the way is zero, and its length of 0 would count as within reach,
            // hence the test for zero. An enemy 2.4 away is struck at pass 16, while passes 17 to
            // 23 just run on.
            !way.IsZero() && way.Length() < 2.5f && frame % 8 == 0 ? Press(Control::AttackX) : RunFrames();
            Watch();
        }
        ReleaseStick();
        RunFrames(2);
        // Asked again after the two frames without the stick, so the condition has to last: one
        // that held for a single frame gives false.
        return done();
    }

    void Watch() {
        longestCombo = std::max(longestCombo, Player::Instance->ComboProgress.size());
        slowestTime = std::min(slowestTime, Time::Scale());
        // Inactive bodies do not count, and the flag stays set once a cut body has been seen, even
        // if that body is gone by the end of the fight.
        for (const SceneObject* object : SceneObject::All()) {
            sawCutBody |= object->IsActive() && object->Get<ComponentChoppedBody>();
        }
    }

    // Null until the builder of the level has run. BuildChapter sets the first four, BuildArena
    // the last, anew for each launch.
    PadLock* entry = nullptr;
    PadLock* gate = nullptr;
    InteractionLever* lever = nullptr;
    LoadNextLevel* exit = nullptr;
    GameZoneDojo* arena = nullptr;
    std::size_t longestCombo = 0;
    float slowestTime = 1;
    bool sawCutBody = false;
};

TEST_F(Playthrough, AChapterFromTheMenuToTheScoreScreen) {
    AddLevel("level0", [this] { BuildChapter(); });
    EnterMenu();
    Game& game = *Game::Instance;
    game.StartChapterMode(0);
    ASSERT_TRUE(AwaitScene("level0"));
    // Entering the level is enough to leave a slot that can be resumed.
    EXPECT_TRUE(game.IsResumePossible(E_GameType::ChapterOnly));

    ASSERT_TRUE(WalkTo({0, 0, 8}));
    EXPECT_TRUE(gate->Collision->IsActive());
    EXPECT_FALSE(WalkTo({0, 0, 0}, 1.5f)) << "the entry is shut behind him";

    // One look before the fight, so that the false below is an observation and not just the
    // initial value.
    Watch();
    EXPECT_FALSE(sawCutBody);
    ASSERT_TRUE(FightUntil([&] { return gate->State == PadLock::E_State::E_OFF; }));
    EXPECT_EQ(longestCombo, 3u);
    EXPECT_TRUE(sawCutBody);
    EXPECT_LT(slowestTime, 0.5f);
    const int earned = game.Money();
    // Four peasants at 10 each.
    EXPECT_EQ(earned, 4 * 10);
    EXPECT_EQ(inputman::instance->moneyrealtime->Text, "40");
    EXPECT_TRUE(entry->Collision->IsActive());

    ASSERT_TRUE(WalkTo({0, 0, 27}));
    // Zones count from 0, so the passage is 1. Walking into it writes the slot, with the 40 earned
    // in the yard.
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyGameZone"), 1);
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyMoney"), earned);
    EXPECT_FALSE(WalkTo({0, 0, 36}, 3)) << "the wall is in the way";
    ASSERT_TRUE(WalkTo({3, 0, 29}));
    EXPECT_TRUE(Player::Instance->InUseMode());
    Press(Control::Use);
    ASSERT_TRUE(RunUntil([&] { return lever->State == InteractionLever::E_State::E_ON; }));
    // He does not get to z 39, because the teleport at 37 takes him to 64. The condition ends the
    // walk there, as no other way leads past 60.
    ASSERT_TRUE(WalkTo({0, 0, 39}, 10, [&] { return PlayerAgent().Position().z > 60; }));
    ASSERT_TRUE(RunUntil([&] { return !PlayerAgent().BlackBoard.Stop(); }));
    // The zone, switched on as he leaves the last one, hears him at its first physics step, which the next
    // frame or two may lack.
    EXPECT_TRUE(
        RunUntil([] { return Preferences::GetInt("ChapterOnlyGameZone") == 2; }, 2 * Time::kPhysicsStep));

    ASSERT_TRUE(WalkTo({8, 0, 64}, 20, [&] { return !PlayerAgent().IsAlive(); }));
    ASSERT_TRUE(RunUntil([] { return inputman::instance->watchVideoPanel->IsActive(); }));
    Click("Revive");
    ASSERT_TRUE(RunUntil([&] { return PlayerAgent().IsAlive(); }));
    // Revival puts him 2 past the start of the zone at 60, not back at the pit.
    EXPECT_TRUE(IsNear(PlayerAgent().Position(), {0, 0, 62}, 0.2f));
    EXPECT_EQ(PlayerAgent().BlackBoard.Health, 50);
    EXPECT_EQ(game.NumberOfDeath(), 1);

    ASSERT_TRUE(WalkTo({0, 0, 72}));
    EXPECT_FALSE(exit->Object().IsActive());
    ASSERT_TRUE(FightUntil([&] { return exit->Object().IsActive(); }));
    ASSERT_TRUE(WalkTo({0, 0, 86}, 10, [&] { return PlayerAgent().BlackBoard.Stop(); }));
    ASSERT_TRUE(AwaitScene("ScoreScreen", 4.5f));
    EXPECT_EQ(game.NextLevelToLoad, "level00");
    // Chapter 0 is complete, and the number stored is its index plus one.
    EXPECT_EQ(Preferences::GetInt("unlocklevel"), 1);
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyMoney"), earned + 10);
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(Playthrough, ASurvivalRunResumesFromItsRoundInANewProcess) {
    // Outlives both launches, so the second one reads the file that the first one wrote.
    const TemporaryFolder folder;
    const auto launch = [&](void (Game::*start)()) {
        RestartWithSaveFile(folder.Path("save.json"));
        AddLevel("dojo", [this] { BuildArena(); });
        EnterMenu();
        (Game::Instance->*start)();
        return AwaitScene("dojo");
    };
    // Looks up the instance at each call, because a restart replaces the Game.
    const auto roundIs = [](int round) {
        return [round] { return Game::Instance->CurrentSurvivalRound == round; };
    };

    ASSERT_TRUE(launch(&Game::StartSurvivalMode));
    EXPECT_FALSE(WalkTo({0, 0, 2}, 3)) << "he is held during the opening";
    ASSERT_TRUE(FightUntil(roundIs(1)));

    ASSERT_TRUE(launch(&Game::ResumeSurvivalMode));
    // Everything checked here comes from the file: one peasant was killed before the restart,
    // worth 10 in money and in score.
    EXPECT_EQ(Game::Instance->GameDifficulty, E_GameDifficulty::Hard);
    EXPECT_EQ(Game::Instance->Money(), 10);
    EXPECT_EQ(Game::Instance->Score, 10);
    // The rounds are 0 to 2, so 3 means that the last one is over.
    ASSERT_TRUE(FightUntil(roundIs(3)));
    // Round 0 was played before the restart. Still waiting, it shows that the resumed run began at
    // round 1.
    EXPECT_EQ(arena->Rounds[0].RoundState(), DojoRound::E_RoundState::E_WAITING_FOR_START);
    ASSERT_TRUE(AwaitScene("ScoreScreen", 5));
    // 10 from the save file and 2 * 10 from the rounds played since.
    EXPECT_EQ(Game::Instance->Score, 30);
    EXPECT_FALSE(Game::Instance->IsResumePossible(E_GameType::Survival));
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lanternfall
