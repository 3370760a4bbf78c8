#include <gmock/gmock.h>

#include "core/agent.h"
#include "core/anim_attack_data.h"
#include "game/mission.h"
#include "sim/watchdog.h"
#include "support/level_test.h"

namespace lanternfall {
namespace {

class WatchdogTest : public LevelTest {
public:
    WatchdogTest() { StartLevel(); }

    /// Watches for that long, and deals a light blow to the enemy at every interval of the given length.
    std::vector<std::string> Watch(Agent& enemy, float seconds, float secondsBetweenBlows) {
        Watchdog watchdog;
        AnimAttackData blow;
        float sinceBlow = 0;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            RunFrames();
            watchdog.Inspect();
            if ((sinceBlow += FrameSeconds) < secondsBetweenBlows) continue;
            enemy.ReceiveDamage(&PlayerAgent(), E_WeaponType::Katana, 0.1f, &blow);
            sinceBlow = 0;
        }
        return watchdog.Violations();
    }
};

// Neither of the two ever moves: only the blows and the distance decide.
TEST_F(WatchdogTest, AFightInWhichNobodyIsHurtForAMinuteIsAViolation) {
    struct Case {
        float Distance, SecondsBetweenBlows;
        bool Stalls;
    };
    for (const auto& [distance, secondsBetweenBlows, stalls] :
         {Case{3, 1000, true}, Case{3, 50, false}, Case{9, 1000, false}}) {
        PlacePlayer({});
        Agent& enemy = SpawnDummy(E_EnemyType::SwordsMan, {0, 0, distance});
        const std::vector<std::string> violations = Watch(enemy, 65, secondsBetweenBlows);
        EXPECT_EQ(violations.size(), stalls ? 1U : 0U)
            << distance << " m, a blow every " << secondsBetweenBlows;
        for (const std::string& violation : violations)
            EXPECT_THAT(violation, ::testing::HasSubstr("have hurt nobody for a minute"));
        Mission::Instance->ReturnHuman(enemy.Object());
    }
}

}  // namespace
}  // namespace lanternfall
