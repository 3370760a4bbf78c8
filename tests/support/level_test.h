#pragma once

#include <functional>
#include <string>

#include "game/enemy_type.h"
#include "platform/animation/animation_clip.h"
#include "platform/math/vector.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace lanternfall {

class Agent;
class AgentAction;
class GameZone;
class GameZoneBaze;
class GameZoneDojo;
class InteractionLever;
class Mission;
class PadLock;
class SpawnPointEnemy;
class SpawnZone;

/// A test in a small level without assets: flat ground at y = 0, the player at the origin facing +z, the
/// camera, the GUI, the overlay, every manager, and pools of `kPoolSize` enemies of each type. Nothing is
/// loaded until `StartLevel` or `EnterMenu`.
class LevelTest : public EngineTest {
public:
    /// Adds to the scene while it is built. A level that gets no zone here has one that covers all the ground.
    using Furnish = std::function<void()>;
    static constexpr int kPoolSize = 4;

    LevelTest() { AddCommonScenes(); }

    /// Adds the level as "level0", loads it and runs until the player is in play.
    void StartLevel(Furnish furnish = {});
    void AddLevel(const std::string& name, Furnish furnish = {});
    /// Loads "MainMenu", which like "ScoreScreen" holds only a `Game` and an `AdsManager`.
    void EnterMenu();
    /// Runs until the scene has loaded and, if it is a level, its player is in play.
    bool AwaitScene(const std::string& name, float limit = 10);
    /// A new run of the program that keeps its preferences in the file. Levels must be added again.
    void RestartWithSaveFile(const std::string& path);

    /// Holds the time scale there from the next frame on, as the camera's slow motion after a critical blow
    /// does.
    void HoldTimeScale(float scale);

    Agent& PlayerAgent() const;
    /// An enemy from the pools, in the current zone.
    Agent& Spawn(E_EnemyType type, Vector3 position, float yaw = 180);
    /// The same, but it never thinks or reacts.
    Agent& SpawnDummy(E_EnemyType type, Vector3 position, float yaw = 180);
    void PlacePlayer(Vector3 position, float yaw = 0) const;
    /// Posts the action as the next frame begins, before any fighter takes his step, as an enemy's plan does in
    /// a physics step. Posted between frames it comes after the last frame's steps, as the player's orders do,
    /// and so begins a 60th of a second after that frame began.
    static void PostAsTheFrameBegins(Agent& agent, AgentAction& action);

    // Touches.
    void Press(Control control);
    /// Taps a canvas button: "Resume", "Restart" and "Home" of the pause panel, "Revive" and "GiveUp" of the
    /// offer, "FailRestart" and "FailHome".
    void Click(const std::string& button);
    /// Holds the stick towards a direction of the world; its length, up to 1, is the force.
    void PushStick(Vector3 direction);
    void ReleaseStick();
    /// Steers there, or until `stopWhen` holds; false when he has not arrived within the limit.
    bool WalkTo(Vector3 goal, float limit = 10, const std::function<bool()>& stopWhen = {});

    // For a `Furnish`. The level runs along +z and is 20 m wide.
    Mission& NewMission() const { return *mission_; }
    /// Its player spawn lies 2 m inside.
    GameZone& AddZone(float fromZ, float toZ);
    GameZoneDojo& AddArena();
    /// Its volume is a strip of 1 m across the level.
    static SpawnZone& AddSpawner(GameZone& zone, float z);
    /// Used on every difficulty, and facing -z.
    static SpawnPointEnemy& AddSpawnPoint(E_EnemyType type, Vector3 position);
    /// A wall across the level; each of its clips takes half a second.
    static PadLock& AddGate(float z);
    /// Used from 1 m before it; its clips take a second.
    static InteractionLever& AddLever(GameZone& zone, Vector3 position);
    static SceneObject& AddTrigger(Vector3 center, Vector3 size, SceneObject* parent = nullptr);
    /// A solid box: a wall or a post.
    static SceneObject& AddBlock(Vector3 center, Vector3 size);
    /// A clip that raises the object's child "part" by 1 m.
    static Ref<const AnimationClip> AddClip(SceneObject& object, const std::string& name, float length);

private:
    void AddCommonScenes();
    void BuildLevel(const Furnish& furnish);
    void Enlist(GameZoneBaze& zone, Vector3 playerSpawn);

    Mission* mission_ = nullptr;
};

}  // namespace lanternfall
