/*
 * Sets the hero against one enemy at a time in a small level built from JSON, and checks which
 * animation clips the enemy plays and which are playing when the hero is hurt. A scripted player
 * walks from the first zone into the ring, where the fight begins. After each look at the clips
 * both fighters get their health back, so any loss seen was suffered since the look before. Each
 * row of the table names an enemy, whether the player strikes, and the clips that must appear.
 */
#include <gmock/gmock.h>

#include <set>

#include "combatants/component_player.h"
#include "content/levels/level.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/game_zone_baze.h"
#include "game/mission.h"
#include "platform/animation/animation.h"
#include "platform/scene/scenes.h"
#include "sim/bot/hands.h"
#include "sim/simulation.h"

namespace lanternfall {
namespace {

// This repeats the position of the "ring" zone in the JSON below; the two must change together, or
// the player walks to the wrong spot.
constexpr Vector3 kRingCentre{0, 0, 18};

Agent& Hero() { return *Player::Instance->Owner; }

// Null while there is no mission, no current zone or no enemy in it. The player's walk to the ring
// and the test's wait for the fight both go by this.
Agent* Foe() {
    GameZoneBaze* zone = Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
    return zone && !zone->Enemies().empty() ? zone->Enemies().front() : nullptr;
}

/// Walks into the fight. There he keeps striking quick blows, or only stays off the walls, which end a roll.
class SparringPartner final : public SimPlayer {
public:
    explicit SparringPartner(bool strikes) : strikes_(strikes) {}

    void Play(InputQueue& screen, float seconds) override {
        hands_.Begin(screen, seconds);
        const Vector3 toCentre = kRingCentre - Hero().Position();
        // Without an enemy either kind of player heads for the centre. Once there is one, the
        // passive player goes back only from more than 3 away and otherwise leaves the stick
        // alone.
        if (const Agent* foe = Foe(); !foe || (!strikes_ && toCentre.Length() > 3)) {
            hands_.Steer(toCentre);
        } else if (strikes_ && foe->BlackBoard.DesiredTarget) {
            hands_.Steer(foe->Position() - Hero().Position());
            if (Distance(foe->Position(), Hero().Position()) < 3.5f) hands_.Tap(Control::AttackX);
        }
        hands_.End();
    }

private:
    Hands hands_;
    bool strikes_;
};

struct Bout {
    std::string Name;
    std::string Enemy;
    bool PlayerStrikes;
    /// Each must be playing at some moment at which the player is hurt.
    std::set<std::string> Landing;
    // These need only be seen playing at some moment, whether or not the player is hurt.
    std::set<std::string> Shown;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes.
void PrintTo(const Bout& bout, std::ostream* out) { *out << bout.Name; }

void EnterRing(const std::string& enemy) {
    // The enemy's name is pasted into the text between quotes, so it must hold no character that
    // JSON would need escaped.
    const DataNode ring = DataNode::Parse(R"({"place": "terraces", "next": "MainMenu", "zones": [[
        {"name": "porch", "at": [0, 0], "radius": 4},
        {"name": "ring", "at": [0, 18], "size": [16, 14], "fight": {"enemies": [")" +
                                              enemy + R"("]}},
        {"name": "exit", "at": [0, 36], "radius": 4}]]})",
                                          "ring.json");
    // The lambda keeps its own copy of the node, because the local one is gone when this function
    // returns.
    Scenes::Add("ring", [ring] { BuildLevel(ring); });
    Game::Instance->LoadNextLevel("ring", 0);
}

void AddPlaying(const Agent& foe, std::set<std::string>& clips) {
    const Animation& animation = *foe.Object().Get<Animation>();
    for (const auto& clip : animation.Clips()) {
        if (animation.IsPlaying(clip->Name)) clips.insert(clip->Name);
    }
}

class BoutTest : public ::testing::TestWithParam<Bout> {};

// Nobody may fall in these bouts, or luck would decide which moves are seen.
TEST_P(BoutTest, EnemyLandsItsOwnMoves) {
    const Bout& bout = GetParam();
    Simulation sim({.Plays = SimOptions::Who::Idle, .Difficulty = E_GameDifficulty::Normal, .Seconds = 45});
    EnterRing(bout.Enemy);
    sim.Step();
    // He takes over only after a step with the level requested, since his Play reads
    // Player::Instance without a check for null.
    sim.SetPlayer(std::make_unique<SparringPartner>(bout.PlayerStrikes));
    ASSERT_TRUE(sim.RunUntil([] { return Foe() != nullptr; }));
    Agent& foe = *Foe();
    foe.BlackBoard.CriticalAllowed = false;

    std::set<std::string> landed;
    std::set<std::string> shown;
    // The condition is never true, so the bout goes on until the simulation's own limit ends it,
    // and the result is not needed.
    sim.RunUntil([&] {
        AddPlaying(foe, shown);
        // This has to come before the refill on the next line, which wipes out the sign that a
        // blow has landed.
        if (Hero().BlackBoard.Health < Hero().BlackBoard.RealMaxHealth()) AddPlaying(foe, landed);
        for (Agent* fighter : {&Hero(), &foe}) fighter->BlackBoard.Health = fighter->BlackBoard.RealMaxHealth();
        return false;
    });
    EXPECT_THAT(landed, ::testing::IsSupersetOf(bout.Landing));
    EXPECT_THAT(shown, ::testing::IsSupersetOf(bout.Shown));
    EXPECT_THAT(sim.Errors(), ::testing::IsEmpty());
}

// Swordsmen appear twice, as their cuts are expected against a passive player and their counters
// against one who strikes. The names become parts of test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cast, BoutTest,
    ::testing::Values(
        Bout{"Peasant", "peasant", false, {"attackPeasant"}, {"showSword"}},
        Bout{"WeakPeasant", "peasant_weak", false, {"attackPeasant"}, {}},
        Bout{"SwordsmanCuts", "swordsman", false, {"attackA"}, {}},
        Bout{"SwordsmanCounters", "swordsman", true, {"attackCounter"}, {"blockHit"}},
        Bout{"WeakSwordsmanCuts", "swordsman_weak", false, {"attackA"}, {}},
        Bout{"WeakSwordsmanCounters", "swordsman_weak", true, {"attackCounter"}, {"blockHit"}},
        Bout{"TwoSwords", "two_swords", false, {"attackA", "attackAA", "attackWhirl"}, {}},
        Bout{"Bowman", "bowman", false, {"bowFire"}, {}},
        Bout{"MiniBoss",
             "mini_boss",
             false,
             {"attackA", "attackRollEnd"},
             {"attackRollStart", "attackRollLoop"}},
        Bout{"OrochiSlams", "orochi", false, {"attackX", "attackO"}, {"tount"}},
        Bout{"OrochiAnswersThreeHits", "orochi", true, {"attackInjury"}, {"injury1", "injury2", "injury3"}}),
    [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace lanternfall
