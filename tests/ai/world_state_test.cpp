/*
 * Checks WorldState as a set of keyed values of several kinds: comparing two states, overwriting
 * and resetting a key, copying and printing. The comparisons run from a table and the other tests
 * build their states in place. Some keep a pointer to a property across a reset or a copy, since a
 * property that was dropped is marked E_INVALID.
 */
#include "ai/world_state.h"

#include "support/engine_test.h"

namespace lanternfall {
namespace {

using enum E_PropKey;
using Order = AgentOrder::E_OrderType;
using WorldStateTest = EngineTest;

TEST_F(WorldStateTest, CountsDifferencesAndUnmetRequirements) {
    // Differences is the same from either side, while Unsatisfied looks only at what Required asks
    // for, so a surplus key is one difference but nothing unmet. A wrong value counts 1 as unmet
    // and a missing key 2, even where false was required. Vectors are compared with a tolerance
    // and floats exactly, so being 1e-6 apart matters for floats alone.
    const struct {
        const char* Case;
        WorldState Required, Actual;
        int Differences, Unsatisfied;
    } cases[] = {
        {"both empty", {}, {}, 0, 0},
        {"equal", {{E_IN_BLOCK, true}}, {{E_IN_BLOCK, true}}, 0, 0},
        {"wrong flag", {{E_IN_BLOCK, true}}, {{E_IN_BLOCK, false}}, 1, 1},
        {"missing", {{E_IN_BLOCK, false}}, {}, 1, 2},
        {"surplus", {}, {{E_ALERTED, true}}, 1, 0},
        {"other kind", {{E_EVENT, false}}, {{E_EVENT, E_EventTypes::None}}, 1, 1},
        {"other event", {{E_EVENT, E_EventTypes::Hit}}, {{E_EVENT, E_EventTypes::None}}, 1, 1},
        {"same order", {{E_ORDER, Order::E_USE}}, {{E_ORDER, Order::E_USE}}, 0, 0},
        {"vectors a hair apart", {{BossIsNear, Vector3{0, 1, 0}}}, {{BossIsNear, Vector3{1e-6f, 1, 0}}}, 0, 0},
        {"floats a hair apart", {{BossIsNear, 0.0f}}, {{BossIsNear, 1e-6f}}, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Required.GetNumWorldStateDifferences(c.Actual), c.Differences) << c.Case;
        EXPECT_EQ(c.Actual.GetNumWorldStateDifferences(c.Required), c.Differences) << c.Case;
        EXPECT_EQ(c.Required.GetNumUnsatisfiedWorldStateProps(c.Actual), c.Unsatisfied) << c.Case;
    }
}

TEST_F(WorldStateTest, AKeyTakesTheKindOfItsLastWrite) {
    WorldState state{{E_ALERTED, true}};
    state.SetWSProperty(E_ALERTED, 7);
    // A number is never true, not even 7, and asking it for an order gives E_NONE instead of a
    // converted value.
    EXPECT_FALSE(state.IsTrue(E_ALERTED));
    EXPECT_EQ(state.GetWSProperty(E_ALERTED)->PropType(), E_PropType::E_INT);
    EXPECT_EQ(state.GetWSProperty(E_ALERTED)->GetInt(), 7);
    EXPECT_EQ(state.GetWSProperty(E_ALERTED)->GetOrder(), Order::E_NONE);

    const WorldStateProp* kept = state.GetWSProperty(E_ALERTED);
    state.ResetWSProperty(E_ALERTED);
    EXPECT_EQ(kept->PropKey, E_INVALID);
    EXPECT_EQ(state.GetWSProperty(E_ALERTED), nullptr);
    // A missing key is neither true nor false, so IsFalse is not the opposite of IsTrue.
    EXPECT_FALSE(state.IsFalse(E_ALERTED));
}

TEST_F(WorldStateTest, ACopyReplacesEverythingAndIsStampedAnew) {
    LoadScene("empty", [] {});
    const WorldState source{{E_ORDER, Order::E_DODGE}, {E_IN_BLOCK, false}};
    WorldState copy{{E_IN_BLOCK, true}, {E_ALERTED, true}};
    const WorldStateProp* dropped = copy.GetWSProperty(E_ALERTED);
    // Puts a second between the stamps of source and copy; the last check finds the copy stamped
    // with the time of copying, not the source's.
    RunSeconds(1);
    copy.CopyWorldState(source);
    EXPECT_EQ(dropped->PropKey, E_INVALID);
    EXPECT_EQ(copy.GetNumWorldStateDifferences(source), 0);
    EXPECT_EQ(copy.Order(), Order::E_DODGE);
    EXPECT_FALSE(copy.IsTrue(E_ALERTED));
    EXPECT_NEAR(copy.GetWSProperty(E_ORDER)->Time - source.GetWSProperty(E_ORDER)->Time, 1, 0.02f);
}

TEST_F(WorldStateTest, PrintsItselfAndRefusesAPropertyWithoutAValue) {
    // E_IDLING is set but left out of the text, and the order there is not the one given here:
    // E_ORDER comes last in this list and first in the output.
    WorldState state{
        {E_TELEPORT, true}, {E_IDLING, true}, {E_EVENT, E_EventTypes::Hit}, {E_ORDER, Order::E_USE}};
    const WorldStateProp empty{E_IN_BLOCK};
    // A property with a key but no value is logged and not stored, so E_IN_BLOCK is missing from
    // the text.
    state.SetWSProperty(&empty);
    EXPECT_EQ(CountLogged("error in SetWSProperty E_IN_BLOCK"), 1);
    EXPECT_EQ(state.ToString(), "World state :  E_ORDER: E_USE E_EVENT: Hit E_TELEPORT: True");
}

}  // namespace
}  // namespace lanternfall
