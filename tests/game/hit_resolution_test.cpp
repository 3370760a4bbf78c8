/*
 * Checks what a blow does by reach, angle, guard, armour and kind, for the player's swings, an
 * enemy's blows, a roll and a fatality. Tests place dummies, adjust the shared blow and hand it to
 * the current zone. The player's swing is settled in later frames, so these are run before the
 * result is read; an enemy's blow on the player shows at once.
 */
#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

using enum E_EnemyType;

class HitTest : public LevelTest {
protected:
    HitTest() {
        StartLevel();
        blow.HitDamage = 5;
        blow.HitAngle = 45;
        blow.HitMomentum = 1;
    }

    void Swing(Agent* target = nullptr, bool critical = false, bool knockdown = false) {
        Zone().DoMeleeDamage(PlayerAgent(), target, E_WeaponType::Katana, blow, critical, knockdown);
    }
    static GameZoneBaze& Zone() { return *Mission::CurrentZone(); }
    static bool IsHurt(const Agent& agent) {
        return agent.BlackBoard.Health < agent.BlackBoard.RealMaxHealth();
    }

    // The first match wins, so an enemy both cut and hurt reads as cut. The counters belong to the
    // game, not to the enemy: with several enemies the result speaks for one of them only while
    // all three are zero.
    static std::string Outcome(const Agent& enemy) {
        if (Game::Instance->NumberOfCriticals > 0) return "cut";
        if (Game::Instance->NumberOfKnockdowns > 0) return "down";
        if (Game::Instance->NumberOfBlockedHits > 0) return "blocked";
        if (IsHurt(enemy)) return "hurt";
        return enemy.WorldState.Event() == E_EventTypes::Hit ? "pushed" : "nothing";
    }

    AnimAttackData blow;
};

// Rows state only what differs from a plain blow at 1.5 m ahead. Designated initialisers must
// follow the order of declaration, so moving a field can break the table.
struct SwingCase {
    const char* Name;
    const char* Outcome;
    /// The player's weapon reaches 2 m along +z; the enemy faces him unless his back is turned.
    Vector3 Position{0, 0, 1.5f};
    bool BackTurned = false;
    bool Blocking = false;
    bool Armoured = false;
    bool Invulnerable = false;
    bool Uncuttable = false;
    bool Pushes = false;
    bool KnocksDown = false;
    bool Critical = false;
};

// GoogleTest names the cases by this text, so names must be unique and made of letters, digits or
// underscores.
void PrintTo(const SwingCase& swing, std::ostream* out) { *out << swing.Name; }

class SwingTest : public HitTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingTest, Outcome) {
    const SwingCase& c = GetParam();
    Agent& enemy = SpawnDummy(SwordsMan, c.Position, c.BackTurned ? 0 : 180);
    BlackBoard& board = enemy.BlackBoard;
    RunFrames();
    // Set again after the frame, relative to wherever the player now stands, because rows such as
    // 2 and 2.2 m differ by little.
    enemy.GetTransform().SetPosition(PlayerAgent().Position() + c.Position);
    if (c.Blocking) board.MotionType = E_MotionType::Block;
    board.DamageOnlyFromBack = c.Armoured;
    board.Invulnerable = c.Invulnerable;
    board.CriticalAllowed = !c.Uncuttable;
    blow.HitCriticalType = E_CriticalHitType::Vertical;
    blow.UseImpuls = c.Pushes;
    blow.HitAreaKnockdown = true;
    Swing(&enemy, c.Critical, c.KnocksDown);
    RunFrames();
    EXPECT_EQ(Outcome(enemy), c.Outcome);
}

// With a reach of 2 m, exactly 2 m still hurts. Beyond it a knockdown blow fells at 2.2 m, a
// pushing one shoves at 2.6 m, and neither works at 2.9 m. At 1.5 m to the side the 45 degree
// angle spares the enemy, at 0.4 m it does not. A turned back is cut even without Critical, unless
// the enemy cannot be cut.
const SwingCase kSwings[] = {
    {"Ahead", "hurt"},
    {"AtFullReach", "hurt", {0, 0, 2}},
    {"Beside", "nothing", {1.5f, 0, 0}},
    {"PointBlankBeside", "hurt", {0.4f, 0, 0}},
    {.Name = "BesideAPushingBlow", .Outcome = "pushed", .Position = {1.5f, 0, 0}, .Pushes = true},
    {.Name = "InTheKnockdownRing", .Outcome = "down", .Position = {0, 0, 2.2f}, .KnocksDown = true},
    {.Name = "InThePushRing",
     .Outcome = "pushed",
     .Position = {0, 0, 2.6f},
     .Pushes = true,
     .KnocksDown = true},
    {.Name = "BeyondBothRings",
     .Outcome = "nothing",
     .Position = {0, 0, 2.9f},
     .Pushes = true,
     .KnocksDown = true},
    {.Name = "KnockedDown", .Outcome = "down", .KnocksDown = true},
    {.Name = "CriticalBeatsKnockdown", .Outcome = "cut", .KnocksDown = true, .Critical = true},
    {.Name = "GuardBeatsCritical", .Outcome = "blocked", .Blocking = true, .Critical = true},
    {.Name = "BackstabBeatsGuard", .Outcome = "cut", .BackTurned = true, .Blocking = true},
    {.Name = "BossFromBehind",
     .Outcome = "hurt",
     .BackTurned = true,
     .Armoured = true,
     .Uncuttable = true,
     .Critical = true},
    {.Name = "ArmourFromTheFront", .Outcome = "blocked", .Armoured = true},
    {.Name = "Invulnerable", .Outcome = "blocked", .BackTurned = true, .Invulnerable = true},
    {.Name = "ProtectedBeyondReach",
     .Outcome = "nothing",
     .Position = {0, 0, 2.2f},
     .Armoured = true,
     .Pushes = true,
     .KnocksDown = true},
};
INSTANTIATE_TEST_SUITE_P(, SwingTest, ::testing::ValuesIn(kSwings), ::testing::PrintToStringParamName());

TEST_F(HitTest, ASwingStrikesOneEnemyAFrameUntilTheZoneIsReset) {
    std::vector<Agent*> enemies;
    // The outer two are 1.75 m away and 31 degrees off, so all three are within reach and angle.
    for (const float x : {-0.9f, 0.0f, 0.9f}) enemies.push_back(&SpawnDummy(SwordsMan, {x, 0, 1.5f}));
    const auto hurt = [&] {
        return std::count_if(enemies.begin(), enemies.end(), [](Agent* e) { return IsHurt(*e); });
    };
    Swing();
    // Counts 0 before any frame and 1 after the first; the second frame hurts another, and the
    // reset then spares the third.
    for (int frame = 0; frame < 2; ++frame, RunFrames()) EXPECT_EQ(hurt(), frame);
    Zone().Reset();
    RunFrames(3);
    EXPECT_EQ(Game::Instance->Hits(), 2);
}

TEST_F(HitTest, AnEnemysBlowNeedsReachAndAngleAndMissesARoll) {
    Agent& enemy = SpawnDummy(SwordsMan, {});
    BlackBoard& player = PlayerAgent().BlackBoard;
    const auto damageFrom = [&](float distance, float yaw) {
        enemy.GetTransform().SetPosition(PlayerAgent().Position() + Vector3{0, 0, distance});
        enemy.GetTransform().SetRotation(Quaternion::FromYaw(yaw));
        player.Health = 50;
        Zone().DoMeleeDamage(enemy, nullptr, E_WeaponType::Katana, blow, false, false);
        return 50 - player.Health;
    };
    const float normal = damageFrom(1.9f, 180);
    // Later checks compare with this value, so it must not be 0, or a miss would pass for a hit.
    EXPECT_GT(normal, 0);
    EXPECT_EQ(damageFrom(2, 180), 0);
    EXPECT_EQ(damageFrom(1.5f, 120), 0);
    EXPECT_EQ(damageFrom(0.4f, 0), normal);
    blow.HitAngle = -1;
    EXPECT_EQ(damageFrom(1.5f, 0), normal);
    Game::Instance->GameDifficulty = E_GameDifficulty::Hard;
    EXPECT_GE(damageFrom(1.5f, 180), 1.199f * normal);
    player.MotionType = E_MotionType::Roll;
    EXPECT_EQ(damageFrom(1.5f, 180), 0);
}

TEST_F(HitTest, ARollingEnemyPushesThoseAheadAndHurtsThePlayerOnAnySide) {
    Agent& roller = SpawnDummy(MiniBoss01, {0, 0, 1.4f}, 0);
    const Agent& ahead = SpawnDummy(Peasant, {0, 0, 4});
    const Agent& beside = SpawnDummy(Peasant, {2, 0, 2});
    const Agent& far = SpawnDummy(Peasant, {0, 0, 5});
    // Seen from the roller, the first is 2.6 m straight ahead, the second 2.1 m away but 73
    // degrees to the side, the third 3.6 m ahead.
    Zone().EnemiesRecvImpuls(roller, 45, 2.5f, 2);
    EXPECT_EQ(Outcome(ahead), "pushed");
    EXPECT_EQ(Outcome(beside), "nothing");
    EXPECT_EQ(Outcome(far), "nothing");
    // The roller is 1.4 m away with his back to the player; 1.3 and 1.5 lie either side of that.
    Zone().DoDamageToPlayer(roller, blow, 1.3f);
    EXPECT_FALSE(IsHurt(PlayerAgent()));
    Zone().DoDamageToPlayer(roller, blow, 1.5f);
    EXPECT_TRUE(IsHurt(PlayerAgent()));
}

TEST_F(HitTest, OnlyAFatalityFinishesAnEnemyWhoIsDownAndItNeedsNoReach) {
    Agent& enemy = SpawnDummy(SwordsMan, {0, 0, 1.5f});
    RunFrames();
    enemy.BlackBoard.MotionType = E_MotionType::Knockdown;
    Swing(&enemy);
    RunFrames(2);
    EXPECT_FALSE(IsHurt(enemy));
    PlacePlayer({0, 0, -10});
    Zone().DoDamageFatality(PlayerAgent(), &enemy, E_WeaponType::Katana, blow);
    EXPECT_FALSE(enemy.IsAlive());
}

}  // namespace
}  // namespace lanternfall
