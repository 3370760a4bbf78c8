/*
 * Runs spawners in small levels and checks when their rounds start, which points they use and when
 * a fight counts as over. Most tests go through StartFight, which builds one zone with one spawner
 * and sets the player down where the fight begins. They then let time pass, count the living and
 * kill by index. A spawner moves from waiting through spawning and in progress to finished, and
 * its zone is accomplished after that.
 */
#include <set>

#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone.h"
#include "game/game_zone_dojo.h"
#include "game/mission.h"
#include "game/spawn_point.h"
#include "game/spawn_zone.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;
using State = Spawner::E_State;
using Round = Spawner::RoundInfo;

class SpawnerTest : public LevelTest {
protected:
    /// The points are too far away for their enemies to notice the player.
    void StartFight(int points, const std::function<void()>& tune) {
        // The adjustment runs last, when the points are in place, so a test can change a single
        // point or give rounds.
        StartLevel([=, this] {
            zone = &AddZone(-2, 60);
            spawner = &AddSpawner(*zone, 4);
            for (int i = 0; i < points; ++i) {
                spawner->SpawnPoints.push_back(&AddSpawnPoint(Peasant, {3.0f * i, 0, 40}));
            }
            tune();
        });
        PlacePlayer({0, 0, 4});
        RunFrames(2);
    }

    // A round starts after its delay or, before that, once no more than the tolerated number of
    // enemies are alive.
    static Round RoundOf(int enemies, float delay, int tolerated = 0) {
        return {std::vector<Round::SpawnInfo>(enemies, {.EnemyType = Peasant}), delay, tolerated};
    }
    // Far more damage than a peasant has health. The dead leave the list, so index 0 names another
    // enemy the next time.
    void Kill(int index) { spawner->GetEnemy(index)->ReceiveEnviromentDamage(1000, {}); }
    int AliveAfter(float seconds) {
        RunSeconds(seconds);
        return spawner->GetEnemyCount();
    }

    GameZone* zone = nullptr;
    SpawnZone* spawner = nullptr;
};

TEST_F(SpawnerTest, PointsAboveTheDifficultyStayEmpty) {
    StartFight(4, [&] { spawner->SpawnPoints[1]->Difficulty = E_GameDifficulty::Hard; });
    // Without rounds every usable point places one enemy. Three of four are usable.
    EXPECT_EQ(AliveAfter(3), 3);
    EXPECT_EQ(zone->Enemies().size(), 3u);
    EXPECT_EQ(spawner->State, State::E_SPAWNING_ENEMIES);
    RunSeconds(3.5f);
    EXPECT_EQ(spawner->State, State::E_IN_PROGRESS);
}

TEST_F(SpawnerTest, APointWaitsForAFreeEnemyAndTheFightWaitsForIt) {
    // One peasant for two points, so the second has to wait until the first is dead and can be
    // used again.
    StartFight(2, [&] { NewMission().HumansCache = {{Peasant, 1}}; });
    EXPECT_EQ(AliveAfter(8), 1);
    Kill(0);
    EXPECT_EQ(AliveAfter(0.1f), 0);
    ASSERT_TRUE(RunUntil([&] { return spawner->IsActive(); }, 20));
    // The death of the first enemy must not end the zone while a point still waits.
    EXPECT_EQ(zone->State, GameZone::E_State::E_IN_PROGRESS);
    Kill(0);
    RunSeconds(0.1f);
    EXPECT_EQ(zone->State, GameZone::E_State::E_ACCOMPLISHED);
}

TEST_F(SpawnerTest, ARoundStartsAfterItsDelayOrOnceFewEnoughAreLeft) {
    // The first round does not wait out its 5 seconds. The second comes by its delay of 3, which
    // makes 2 + 1 = 3 alive. The third would take 60, but starts when a death leaves the 2 it
    // tolerates, so the count is soon 3 again.
    StartFight(4, [&] { spawner->SpawnRounds = {RoundOf(2, 5), RoundOf(1, 3, 1), RoundOf(1, 60, 2)}; });
    EXPECT_EQ(AliveAfter(3), 2);
    EXPECT_EQ(AliveAfter(0.5f), 3);
    EXPECT_EQ(AliveAfter(5), 3);
    Kill(0);
    EXPECT_EQ(AliveAfter(0.8f), 3);
    EXPECT_EQ(spawner->State, State::E_IN_PROGRESS);
}

TEST_F(SpawnerTest, TheDeathOfTheImportantEnemyCallsOffLaterRounds) {
    StartFight(4, [&] {
        spawner->SpawnRounds = {RoundOf(2, 0), RoundOf(2, 3)};
        spawner->SpawnRounds[0].Spawns[0].WhenKilledStopSpawn = true;
    });
    RunSeconds(1);
    Kill(0);
    // The second round was due at 3 seconds. By now it would have brought two more.
    EXPECT_EQ(AliveAfter(5), 1);
    Kill(0);
    RunSeconds(0.1f);
    EXPECT_EQ(spawner->State, State::E_FINISHED);
}

TEST_F(SpawnerTest, ARestartedSpawnerPlacesNobodyElse) {
    StartFight(4, [] {});
    ASSERT_TRUE(RunUntil([&] { return spawner->IsActive(); }));
    // Moved back before the restart, as standing at the spawner would set it off again.
    PlacePlayer({});
    zone->Restart();
    EXPECT_EQ(AliveAfter(3), 0);
    EXPECT_TRUE(zone->Enemies().empty());
    EXPECT_EQ(spawner->State, State::E_WAITING_FOR_START);
}

TEST_F(SpawnerTest, TheFreePointNearestToSevenMetresIsChosen) {
    StartLevel();
    std::vector<SpawnPointEnemy*> points;
    for (const float z : {3.0f, 7.0f, 12.0f}) points.push_back(&AddSpawnPoint(Peasant, {0, 0, z}));
    const auto choose = [&] { return Spawner::GetAvailableSpawnPoint(*Mission::CurrentZone(), points); };
    EXPECT_EQ(choose(), points[1]);
    SpawnDummy(Peasant, {1, 0, 7});
    // The points miss 7 by 4, 0 and 5. With the middle one occupied, the one at 3 is closer than
    // the one at 12.
    EXPECT_EQ(choose(), points[0]);

    PlacePlayer({0, 0, -20});
    std::set<SpawnPointEnemy*> drawn;
    // If all three are equally likely, fifty draws miss one of them about five times in a billion.
    for (int i = 0; i < 50; ++i) drawn.insert(choose());
    EXPECT_EQ(drawn.size(), 3u) << "with all far away, any will do";
}

TEST_F(SpawnerTest, AnArenaSpawnerPlaysARoundOnRequest) {
    SpawnDojo* dojo = nullptr;
    StartLevel([&] {
        dojo = &AddZone(-2, 60).Object().CreateChild("Dojo").Add<SpawnDojo>();
        dojo->SpawnPoints = {&AddSpawnPoint(Peasant, {5, 0, 40})};
    });
    // This spawner is given its rounds with the call instead of waiting for the player to walk in.
    dojo->Spawn({{RoundOf(1, 0)}});
    ASSERT_TRUE(RunUntil([&] { return dojo->IsActive(); }));
    EXPECT_LT(Angle(dojo->GetEnemy(0)->Forward(), {-5, 0, -40}), 1) << "he faces the player";
    dojo->GetEnemy(0)->ReceiveEnviromentDamage(1000, {});
    EXPECT_TRUE(RunUntil([&] { return dojo->State == State::E_FINISHED; }, 1));
}

}  // namespace
}  // namespace lanternfall
