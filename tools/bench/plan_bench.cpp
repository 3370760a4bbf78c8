#include <benchmark/benchmark.h>

#include "ai/goap_manager.h"
#include "combatants/enemy_components.h"
#include "core/agent.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"

namespace lanternfall {

namespace {

/// A swordsman with all his goals and actions. Planning needs no clips.
Agent& MakeSwordsman(Engine& engine) {
    Scenes::Add("bench", [] {
        SceneObject& object = SceneObject::Create("Swordsman");
        object.Add<Agent>();
        object.Add<CharacterBody>();
        object.Add<AudioSource>();
        object.Add<ComponentEnemySwordsman>();
    });
    engine.LoadScene("bench");
    engine.Frame(Time::kPhysicsStep);
    return *SceneObject::FindComponent<Agent>();
}

/// Sword sheathed, facing away and out of reach, he plans to close in, draw, turn and strike.
void Plan(benchmark::State& state) {
    constexpr int kSteps = 4;
    Engine engine;
    Agent& swordsman = MakeSwordsman(engine);
    SeedSpawnState(swordsman.WorldState);
    swordsman.WorldState.SetWSProperty(E_PropKey::E_ATTACK_TARGET, true);
    // Any target will do: turning is only offered to a fighter who has one.
    swordsman.BlackBoard.DesiredTarget = &swordsman;
    GOAPManager& planner = swordsman.GoalManager();
    GOAPGoal* attack = planner.GetGoal(E_GOAPGoals::E_KILL_TARGET);

    for (auto _ : state) {
        const GOAPPlan* plan = planner.BuildPlan(attack);
        if (!plan || plan->NumberOfSteps() != kSteps) {
            state.SkipWithError("the plan does not have four steps");
            break;
        }
    }
}
BENCHMARK(Plan)->Iterations(20000);

}  // namespace

}  // namespace lanternfall
