/*
 * Checks how Memory finds, forgets and recycles facts. Remember takes a fact from FactsFactory and
 * hands it to a memory, which gives it back to the pool when it is removed or the memory dies. The
 * tests compare pointers, so they tell which fact was found and not merely an equal one. The
 * factory's counters are shared, so they are compared with values taken earlier in the same test.
 */
#include "ai/memory.h"

#include "support/engine_test.h"

namespace lanternfall {
namespace {

class MemoryTest : public EngineTest {
public:
    static Fact* Remember(Memory& memory, E_EventTypes event) {
        Fact* fact = FactsFactory::Create(Fact::E_FactType::E_EVENT);
        fact->Belief = 1;
        fact->SetEventType(event);
        memory.AddFact(fact);
        return fact;
    }

    const Fact HitQuery{E_EventTypes::Hit};
};

TEST_F(MemoryTest, AnswersWithTheNewestMatch) {
    Memory memory;
    EXPECT_EQ(memory.GetFact(HitQuery), nullptr);
    Remember(memory, E_EventTypes::Hit);
    const Fact* secondHit = Remember(memory, E_EventTypes::Hit);
    const Fact* lost = Remember(memory, E_EventTypes::EnemyLost);

    EXPECT_EQ(memory.GetFact(HitQuery), secondHit);
    // A query with a type but no event matches events of both kinds, so the newest one wins.
    EXPECT_EQ(memory.GetFact(Fact(Fact::E_FactType::E_EVENT)), lost);
    EXPECT_EQ(memory.GetFact(Fact(Fact::E_FactType::E_ENEMY)), nullptr);
    EXPECT_EQ(lost->ToString(), "Fact : E_EVENT EnemyLost");
}

TEST_F(MemoryTest, ForgetsAfterAFifthOfASecond) {
    FrameSeconds = 0.06f;
    LoadScene("empty", [] {});
    RunFrames();
    Memory memory;
    const Fact* hit = Remember(memory, E_EventTypes::Hit);
    // Three ticks of 0.06 s make 0.18 s, just short of the limit; the fourth makes 0.24 s.
    for (int tick = 0; tick < 3; ++tick) memory.Update();
    EXPECT_EQ(memory.GetFact(HitQuery), hit);
    memory.Update();
    EXPECT_EQ(memory.GetFact(HitQuery), nullptr);
    // The pointer can still be read because a forgotten fact goes to the pool and is not deleted.
    EXPECT_FALSE(hit->MatchesQuery(HitQuery));
}

TEST_F(MemoryTest, FactsGoBackToThePoolOnceAndAreUsedAgain) {
    const int inAction = FactsFactory::CountInAction();
    const auto liveAndDie = [] {
        Memory memory;
        Fact* removed = Remember(memory, E_EventTypes::Hit);
        Remember(memory, E_EventTypes::Hit);
        memory.RemoveFact(removed);
        // A second removal must not return the fact again. The other fact is left for the memory's
        // destructor.
        memory.RemoveFact(removed);
    };
    liveAndDie();
    // Taken after one life has filled the pool, so the ten that follow must not construct more.
    const int constructed = Fact::TotalNumberOfFacts();
    for (int life = 0; life < 10; ++life) liveAndDie();
    EXPECT_EQ(FactsFactory::CountInAction(), inAction);
    EXPECT_EQ(Fact::TotalNumberOfFacts(), constructed);

    Fact* reused = FactsFactory::Create(Fact::E_FactType::E_ENEMY);
    EXPECT_EQ(reused->Belief, 0);
    EXPECT_FALSE(reused->Deleted || reused->Has(Fact::E_DataTypes::E_EVENT));
    FactsFactory::Return(reused);
    FactsFactory::Return(reused);
    EXPECT_EQ(FactsFactory::CountInAction(), inAction) << "returned twice, it would be lent twice";
}

}  // namespace
}  // namespace lanternfall
