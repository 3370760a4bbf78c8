/*
 * Plays whole levels to check what surrounds the fighting: music fades, body pools, zones and
 * checkpoints, death and revival, the last exit, queries for enemies and the rounds of an arena.
 * Tests build a level or register it by name, then move the player and let time pass. Progress is
 * read from stored preferences as well as from live objects. The arena tests enter through a
 * stored round, which must be written before the run is resumed.
 */
#include "game/mission.h"

#include "combatants/component_player.h"
#include "combatants/sprite_effects_manager.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/game_zone_dojo.h"
#include "game/load_next_level.h"
#include "game/sound_data_manager.h"
#include "game/spawn_zone.h"
#include "game/world/interaction_lever.h"
#include "game/world/pad_lock.h"
#include "overlay/inputman.h"
#include "platform/audio/audio.h"
#include "platform/storage/preferences.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;
using MissionTest = LevelTest;

TEST_F(MissionTest, MusicCrossFadesAndFadesOutLinearly) {
    StartLevel();
    RunSeconds(1);
    Mission& mission = *Mission::Instance;
    const AudioSource& music = *mission.Music;
    const Ref<AudioClip> calm = SoundDataManager::Instance->CalmMusic,
                         action = SoundDataManager::Instance->ActionMusic;
    ASSERT_EQ(music.Clip, calm);

    // 1 s of fading out, then 2 s of fading in to 0.8: after 0.5 s the old clip is at half volume,
    // and 1 s into the new one it has reached 0.4.
    mission.SetNewMusic(action, 0.8f, 1, 2);
    RunSeconds(0.5f);
    EXPECT_EQ(music.Clip, calm);
    EXPECT_NEAR(music.Volume, 0.5f, 0.05f);
    RunSeconds(1.5f);
    EXPECT_EQ(music.Clip, action);
    EXPECT_NEAR(music.Volume, 0.4f, 0.05f);

    // Starts from 0.4, so half of the 2 s leaves 0.2; a fade-in still running would have raised
    // it.
    mission.StartFadeOutMusic(2);
    RunSeconds(1);
    EXPECT_NEAR(music.Volume, 0.2f, 0.05f) << "the fade-in has stopped";
    mission.SetNewMusic(calm, 0.7f, 0, 0);
    RunSeconds(2);
    EXPECT_EQ(music.Volume, 0.7f) << "and so has the fade-out";

    mission.SetNewMusic(nullptr, 1, 0.2f, 0.2f);
    RunSeconds(1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(MissionTest, OnlyTheFirstPoolOfATypeIsAsked) {
    // The second pool could supply three more, yet the second request gets null once the first
    // pool's only body is out.
    StartLevel([&] { NewMission().HumansCache = {{Peasant, 1}, {Peasant, 3}}; });
    const Transform& place = PlayerAgent().GetTransform();
    EXPECT_FALSE(Mission::Instance->GetHuman(Bowman, place));
    SceneObject* only = Mission::Instance->GetHuman(Peasant, place);
    ASSERT_TRUE(only);
    EXPECT_FALSE(Mission::Instance->GetHuman(Peasant, place));
    Mission::Instance->ReturnHuman(*only);
    RunSeconds(1);
    EXPECT_EQ(Mission::Instance->GetHuman(Peasant, place), only);
}

TEST_F(MissionTest, AZoneWithoutAFightOpensTheNextWhenItIsLeftAndClosesBehindThePlayer) {
    StartLevel([&] {
        AddZone(-2, 6);
        AddZone(9, 20);
    });
    const auto& zones = Mission::Instance->GameZones;
    PlayerAgent().BlackBoard.Health = 10;
    EXPECT_FALSE(zones[1]->Object().IsActive());
    // At 7.5, between the two zones, the next is already active but the checkpoint is still the
    // first; only entering the next one stores 1 and closes the first.
    WalkTo({0, 0, 7.5f});
    EXPECT_TRUE(zones[1]->Object().IsActive());
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyGameZone"), 0);
    WalkTo({0, 0, 12});
    EXPECT_EQ(Preferences::GetInt("ChapterOnlyGameZone"), 1);
    EXPECT_FALSE(zones[0]->Object().IsActive());
    RunSeconds(3);
    EXPECT_EQ(PlayerAgent().BlackBoard.Health, 50);
}

TEST_F(MissionTest, ADeadPlayerIsTakenOutOfTheLevel) {
    StartLevel();
    PlayerAgent().ReceiveEnviromentDamage(1000, {});
    // The body stays for about 4 s after death and is dropped far below the level between 3.9 and
    // 4.2 s.
    RunSeconds(3.9f);
    EXPECT_GT(PlayerAgent().Position().y, -1);
    RunSeconds(0.3f);
    EXPECT_LT(PlayerAgent().Position().y, -900);
}

TEST_F(MissionTest, AQuickReviveRestoresTheCheckpointAndOutlastsTheDeathSequence) {
    SpawnZone* fight = nullptr;
    InteractionLever* lever = nullptr;
    SceneObject* scenery = nullptr;
    StartLevel([&] {
        GameZone& zone = AddZone(-2, 30);
        fight = &AddSpawner(zone, 6);
        fight->SpawnPoints = {&AddSpawnPoint(Peasant, {0, 0, 20})};
        fight->LockIn = &AddGate(3);
        lever = &AddLever(zone, {1, 0, 1});
        // The null entry makes sure that a gap in the list does not keep the scenery after it from
        // being restored.
        NewMission().ManagedGameObject = {nullptr, scenery = &SceneObject::Create("Scenery")};
    });
    WalkTo({0, 0, 8});
    ASSERT_TRUE(RunUntil([&] { return fight->IsActive(); }));
    Agent& enemy = *fight->GetEnemy(0);
    ASSERT_FALSE(lever->IsEnabled());
    scenery->SetActive(false);
    Game::Instance->SetMoney(500);
    SpriteEffectsManager::Instance->CreateBlood(enemy.GetTransform());
    PlayerAgent().ReceiveEnviromentDamage(1000, {});
    ASSERT_TRUE(RunUntil([] { return inputman::instance->watchVideoPanel->IsActive(); }));
    ASSERT_FALSE(SpriteEffectsManager::Instance->BloodSprites().empty());

    // The revive is triggered by this stored value, and by the next check the blood is gone.
    Preferences::SetInt("RVedioShows", 1);
    RunFrames();
    EXPECT_TRUE(SpriteEffectsManager::Instance->BloodSprites().empty());
    // Gives anything left of the death sequence time to show: the player must still stand at the
    // start and the panel stay closed.
    RunSeconds(3);
    EXPECT_TRUE(IsNear(PlayerAgent().Position(), {}, 0.1f));
    EXPECT_FALSE(inputman::instance->watchVideoPanel->IsActive());
    EXPECT_FALSE(enemy.Object().IsActive());
    EXPECT_TRUE(scenery->IsActive());
    EXPECT_TRUE(Player::Instance->InUseMode()) << "the lever works again";
    EXPECT_TRUE(Mission::Instance->Music->IsPlaying());
    EXPECT_EQ(Game::Instance->Money(), 0);
    ASSERT_TRUE(WalkTo({0, 0, 8}));
    EXPECT_TRUE(RunUntil([&] { return fight->IsActive(); })) << "the fight starts over";
}

TEST_F(MissionTest, TheLastExitEmptiesOnlyTheStorysSlotAndIgnoresEnemies) {
    AddLevel("level0", [&] { AddTrigger({0, 0, 5}, {4, 4, 2}).Add<LoadNextLevel>().LastMission = true; });
    EnterMenu();
    for (const E_GameType type : {E_GameType::ChapterOnly, E_GameType::SinglePlayer}) {
        Game::Instance->SetGameType(type);
        Game::Instance->LoadNextLevel("level0", 0);
        ASSERT_TRUE(AwaitScene("level0"));
        SpawnDummy(Peasant, {1.5f, 0, 5});
        RunSeconds(0.5f);
        EXPECT_FALSE(PlayerAgent().BlackBoard.Stop());
        PlacePlayer({0, 0, 5});
        EXPECT_FALSE(AwaitScene("ScoreScreen", 3.9f));
        ASSERT_TRUE(AwaitScene("ScoreScreen", 0.5f));
        EXPECT_EQ(Game::Instance->IsResumePossible(type), type == E_GameType::ChapterOnly);
    }
    EXPECT_EQ(Game::Instance->GetUnlockedMission(), 2);
}

TEST_F(MissionTest, ZoneQueriesSeeOnlyLivingEnemiesAndTheDeadLeaveOneAStep) {
    StartLevel();
    FrameSeconds = 0.02f;
    // Yaw 0 looks along +z, so the other two stand 1.1 m to the right and 1.1 m behind.
    Agent& asker = SpawnDummy(Peasant, {0, 0, 3}, 0);
    Agent& right = SpawnDummy(Peasant, {1.1f, 0, 3});
    Agent& behind = SpawnDummy(Bowman, {0, 0, 1.9f});
    RunFrames(3);
    const GameZoneBaze& zone = *Mission::CurrentZone();
    EXPECT_EQ(zone.GetNearestAliveEnemy(asker, E_Direction::Right, 0.4f), &right);
    EXPECT_EQ(zone.GetNearestAliveEnemy(asker, E_Direction::Backward, 0.4f), &behind);
    EXPECT_EQ(zone.GetNearestAliveEnemy(asker, E_Direction::Left, 0.4f), nullptr);
    EXPECT_EQ(zone.GetNearestAliveEnemy(asker, E_Direction::Up, 100), nullptr);
    // The Bowman is nearer at 0.1 m but of the wrong type, and the asker at 1 m is left out, so
    // the Peasant at 1.49 m is found.
    EXPECT_EQ(zone.GetNearestAliveEnemy({0, 0, 2}, 5, &asker, Peasant), &right);
    EXPECT_TRUE(zone.IsEnemyInRange({3, 0, 3}, 2));

    // Only the health is cleared: the queries skip both at once, though the zone still lists them
    // until its next steps. The asker, 3 m from the point asked about, is outside the 2 m range.
    right.BlackBoard.Health = behind.BlackBoard.Health = 0;
    EXPECT_EQ(zone.GetNearestAliveEnemy(asker, E_Direction::Right, 0.4f), nullptr);
    EXPECT_FALSE(zone.IsEnemyInRange({3, 0, 3}, 2));
    // Two dead dropped in one step would take the count from 3 to 1, and 2 would never be seen.
    ASSERT_TRUE(RunUntil([&] { return zone.Enemies().size() == 2; }, 0.1f));
    EXPECT_TRUE(RunUntil([&] { return zone.Enemies().size() == 1; }, 0.1f));
}

class ArenaTest : public LevelTest {
protected:
    ArenaTest() {
        AddLevel("dojo", [this] {
            arena = &AddArena();
            arena->Rounds.resize(3);
            for (DojoRound& round : arena->Rounds) round.SpawnPoints = {&AddSpawnPoint(Peasant, {0, 0, 40})};
        });
        EnterMenu();
    }

    bool ResumeAt(int round) {
        Preferences::SetInt("SurvivalSaveExist", 1);
        Preferences::SetInt("SurvivalSurvivalRound", round);
        Game::Instance->ResumeSurvivalMode();
        return AwaitScene("dojo");
    }
    bool AwaitRound(int round) {
        return RunUntil([&] { return arena->Rounds[round].IsActive(); }, 15);
    }

    // Null until the dojo is loaded, and replaced with each load, so references to its rounds must
    // not be kept across a restart.
    GameZoneDojo* arena = nullptr;
};

TEST_F(ArenaTest, AStoredRoundOutOfRangeIsTheFirst) {
    for (const int round : {-1, 3}) {
        ASSERT_TRUE(ResumeAt(round));
        EXPECT_TRUE(AwaitRound(0));
    }
}

TEST_F(ArenaTest, BetweenRoundsThePlayerIsHealedHeldAndBroughtBack) {
    ASSERT_TRUE(ResumeAt(0) && AwaitRound(0));
    PlacePlayer({5, 0, 5});
    PlayerAgent().BlackBoard.Health = 5;
    arena->Rounds[0].GetEnemy(0)->ReceiveEnviromentDamage(1000, {});
    RunSeconds(3);
    EXPECT_EQ(arena->State, GameZoneDojo::E_State::E_ROUND_IN_PROGRESS) << "the round is still being placed";
    ASSERT_TRUE(RunUntil([&] { return PlayerAgent().BlackBoard.Stop(); }));
    // The next round is stored while the player is held, before it begins; once it does, he is
    // free again, healed from 5 to 50 and moved back from x = 5, z = 5.
    EXPECT_EQ(Preferences::GetInt("SurvivalSurvivalRound"), 1);
    ASSERT_TRUE(AwaitRound(1));
    EXPECT_FALSE(PlayerAgent().BlackBoard.Stop());
    EXPECT_EQ(PlayerAgent().BlackBoard.Health, 50);
    EXPECT_TRUE(IsNear(PlayerAgent().Position(), {}, 0.1f));
}

TEST_F(ArenaTest, ADeathEndsTheRunEvenWhenTheRoundEndsJustAfterIt) {
    ASSERT_TRUE(ResumeAt(1) && AwaitRound(1));
    RunSeconds(5);
    PlayerAgent().ReceiveEnviromentDamage(1000, {});
    RunSeconds(3.5f);
    EXPECT_FALSE(inputman::instance->watchVideoPanel->IsActive());
    // The round's last enemy falls 3.5 s after the player's death, just before the score screen is
    // due; the screen must still come.
    arena->Rounds[1].GetEnemy(0)->ReceiveEnviromentDamage(1000, {});
    ASSERT_TRUE(AwaitScene("ScoreScreen", 1));
    EXPECT_FALSE(Game::Instance->IsResumePossible(E_GameType::Survival));
}

TEST_F(ArenaTest, TheRestartButtonGoesBackToTheFirstRound) {
    ASSERT_TRUE(ResumeAt(2));
    inputman::instance->restartanotherbutton();
    ASSERT_TRUE(AwaitScene("dojo"));
    EXPECT_TRUE(AwaitRound(0));
}

TEST_F(ArenaTest, AReviveLeftOverFromAnEarlierRunDoesNotStallIt) {
    // Stored before the run, the value that triggers a revive must not keep round 1 from
    // beginning.
    Preferences::SetInt("RVedioShows", 1);
    ASSERT_TRUE(ResumeAt(1));
    EXPECT_TRUE(AwaitRound(1));
}

}  // namespace
}  // namespace lanternfall
