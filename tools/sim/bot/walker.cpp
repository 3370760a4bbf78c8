/*
 * GoTo takes the first answer that fits: arrived within reach, straight towards a near goal in
 * clear sight, or along the way stored in way_. Plan replaces that way and restarts the patience
 * clock, as does passing a point, so only a walker who passes nothing for 1.5 seconds counts as
 * stalled.
 */
#include "sim/bot/walker.h"

#include "platform/clock.h"

namespace lanternfall {
namespace {

constexpr float kPatienceSeconds = 1.5f;
constexpr float kGoalDrift = 1;
constexpr float kPassingDistance = 0.9f;
constexpr float kInSight = 9;

}  // namespace

void Walker::Plan(Vector3 from, Vector3 goal, float reach) {
    way_ = level_.FindWay(from, goal, reach);
    next_ = 0;
    goal_ = goal;
    lastAdvance_ = Time::SinceLevelLoad();
}

Walker::Progress Walker::GoTo(Hands& hands, Vector3 from, Vector3 goal, float reach) {
    if (Distance(from, goal) <= reach) return Progress::Arrived;
    if (Distance(from, goal) < kInSight && level_.IsClear(from, goal)) {
        hands.Steer(goal - from);
        return Progress::Walking;
    }
    const bool stalled = Time::SinceLevelLoad() - lastAdvance_ > kPatienceSeconds;
    if (!goal_ || Distance(*goal_, goal) > kGoalDrift || stalled) Plan(from, goal, reach);
    if (!way_) return Progress::NoWay;

    // The point before a teleport is only passed by being taken to the one after it.
    const std::vector<Vector3>& way = *way_;
    // Points more than 1.8 apart count as a jump. Since this reads index + 1, the loop must test
    // next_ + 1 < way.size() first.
    const auto isPassed = [&](std::size_t index) {
        const bool jumps = Distance(way[index], way[index + 1]) > 2 * kPassingDistance;
        return Distance(from, way[jumps ? index + 1 : index]) < kPassingDistance;
    };
    for (; next_ + 1 < way.size() && isPassed(next_); ++next_) lastAdvance_ = Time::SinceLevelLoad();
    hands.Steer(way[next_] - from);
    return Progress::Walking;
}

}  // namespace lanternfall
