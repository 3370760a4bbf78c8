/*
 * Measures the cast by posing each character at chosen moments of its clips and checking where
 * blades, feet and pieces of cut bodies then lie. The fixture installs the content and loads an
 * empty scene before any template is instantiated. FighterTest runs its parameterised cases once
 * for each template path listed below them, asking the fighter's AnimSet for a clip's name and
 * then looking that name up in its Animation. JointAt is the shared way from a clip and a time to
 * a joint's matrix, and it leaves the figure in the pose it sampled.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <set>

#include "content/cast/cut_bodies.h"
#include "content/cast/figure.h"
#include "content/cast/tuning.h"
#include "content/content.h"
#include "content/data/assets.h"
#include "core/agent.h"
#include "core/anim_sets/anim_set_player.h"
#include "platform/animation/animation.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

constexpr E_WeaponType kKatana = E_WeaponType::Katana;

// Counts from 0 to `last` inclusive, so it suits only enums whose values run from 0 without gaps.
// An enumerator placed after `last` is not covered until the caller names it instead.
template <class Enum>
std::vector<Enum> UpTo(Enum last) {
    std::vector<Enum> values;
    for (int value = 0; value <= static_cast<int>(last); ++value) values.push_back(static_cast<Enum>(value));
    return values;
}

// `time` is a position on the clip itself, so a caller that holds seconds of play multiplies by
// the clip's speed first. Sampling has to come before the matrices are gathered, because they are
// computed from the pose that it leaves in the skin. `joint` indexes the result unchecked.
Matrix4 JointAt(SceneObject& figure, const std::string& clip, float time, int joint) {
    const SkinnedMeshRenderer& skin = *figure.GetInChildren<SkinnedMeshRenderer>();
    figure.Get<Animation>()->Sample(clip, time);
    std::vector<Matrix4> matrices;
    skin.GetSkeleton()->AppendMatrices(skin.Pose, matrices);
    return matrices[joint];
}

class CastTest : public EngineTest {
public:
    CastTest() {
        InstallContent("assets");
        LoadScene("stage", [] {});
    }

    static SceneObject& Make(const std::string& path) { return Resources::Load<Template>(path)->Instantiate(); }
};

class FighterTest : public CastTest, public ::testing::WithParamInterface<const char*> {
public:
    // Members are initialised in this order, after the base constructor has installed the content.
    // The three below are all reached through Fighter, so it must stay first.
    SceneObject& Fighter = Make(GetParam());
    AnimSet& Set = *Fighter.Get<AnimSet>();
    Animation& Clips = *Fighter.Get<Animation>();
    const BlackBoard& Board = Fighter.Get<Agent>()->BlackBoard;

    bool Is(std::string_view name) const { return Fighter.Name == name; }

    // Gathers records by address, so one that answers for several attack types counts once. For
    // the player it adds the whole table, since the first attacks alone need not reach each
    // record. Types without an attack answer null, which a single erase removes from a set.
    std::set<const AnimAttackData*> Attacks() {
        std::set<const AnimAttackData*> records;
        for (const auto type : UpTo(E_AttackType::Berserk))
            records.insert(Set.GetFirstAttackAnim(kKatana, type));
        if (const auto* player = Fighter.Get<AnimSetPlayer>()) {
            for (const AnimAttackData& record : player->AttackData) records.insert(&record);
        }
        records.erase(nullptr);
        return records;
    }

    WrapMode WrapOf(std::string_view name) const {
        for (const auto& clip : Clips.Clips()) {
            if (clip->Name == name) return clip->Wrap;
        }
        return WrapMode::Default;
    }

    // A null or empty name passes, as the set's way of saying that it has no such clip; only names
    // that it does answer with are held to account. Without `wrap` the wrap mode goes unchecked.
    void ExpectClip(const char* name, std::optional<WrapMode> wrap = {}) {
        if (!name || !*name) return;
        EXPECT_GT(Clips.Length(name), 0) << name;
        EXPECT_THAT(Set.AllClips(), ::testing::Contains(name))
            << "a set's list misses a clip that it answers with";
        EXPECT_TRUE(!wrap || WrapOf(name) == *wrap) << name << " wraps the wrong way";
    }

    /// A point a metre up the blade that strikes.
    Vector3 BladeAt(const AnimAttackData& attack, float seconds) {
        // Turns seconds of play into a position on the clip: at a speed of 1.1, 0.5 s of play lies
        // 0.55 s into it.
        const float time = seconds * Clips.Speed(attack.AnimName);
        const Vector3 right =
            JointAt(Fighter, attack.AnimName, time, Joint::kWeaponR).TransformPoint(Vector3::Up());
        const Vector3 left =
            JointAt(Fighter, attack.AnimName, time, Joint::kWeaponL).TransformPoint(Vector3::Up());
        // One attack of one fighter strikes with the left hand; the others are measured at the
        // right.
        return Is("EnemyDoubleSwordsman") && attack.AnimName == "attackAA" ? left : right;
    }
};

TEST_P(FighterTest, HasEveryClipThatItsSetNames) {
    for (const auto state : {E_WeaponState::NotInHands, E_WeaponState::Ready}) {
        ExpectClip(Set.GetIdleAnim(kKatana, state), WrapMode::Loop);
        ExpectClip(Set.GetRollAnim(kKatana, state), WrapMode::Once);
        if (!Is("EnemyBowman")) ExpectClip(Set.GetIdleActionAnim(kKatana, state));
        for (const auto motion : UpTo(E_MotionType::Block)) {
            for (const auto way : UpTo(E_MoveType::StrafeRight))
                ExpectClip(Set.GetMoveAnim(motion, way, kKatana, state), WrapMode::Loop);
            for (const auto side : {E_RotationType::Left, E_RotationType::Right})
                ExpectClip(Set.GetRotateAnim(motion, side), WrapMode::Loop);
        }
    }
    using enum E_BlockState;
    for (const auto phase : {Start, Loop, End, HitBlocked, Failed})
        ExpectClip(Set.GetBlockAnim(phase, kKatana));
    for (const auto phase :
         {E_KnockdownState::Down, E_KnockdownState::Loop, E_KnockdownState::Up, E_KnockdownState::Fatality}) {
        ExpectClip(Set.GetKnockdowAnim(phase, kKatana));
    }
    for (const auto object : {E_InteractionObjects::UseLever, E_InteractionObjects::UseExperience}) {
        ExpectClip(Set.GetUseAnim(object, E_InteractionType::On));
    }
    ExpectClip(Set.GetShowWeaponAnim(kKatana));
    ExpectClip(Set.GetHideWeaponAnim(kKatana));
    for (int phase = 0; phase < 4; ++phase) ExpectClip(Set.GetInjuryPhaseAnim(phase));
    if (const AnimAttackData* whirl = Set.GetWhirlAttackAnim()) ExpectClip(whirl->AnimName.c_str());
    for (const AnimAttackData* attack : Attacks()) ExpectClip(attack->AnimName.c_str());
    // The sets choose among these by chance. An injury that never ended would cover every clip below its layer.
    for (int draw = 0; draw < 40; ++draw) {
        const E_DamageType type = draw % 2 == 0 ? E_DamageType::Front : E_DamageType::Back;
        if (!Is("EnemyBossOrochi")) ExpectClip(Set.GetInjuryAnim(kKatana, type), WrapMode::Once);
        ExpectClip(Set.GetDeathAnim(kKatana, type), WrapMode::ClampForever);
    }
    // Stays last, so that what the queries above log is counted too.
    EXPECT_EQ(CountLogged("clip"), 0) << "the set configures a clip that the character lacks";
}

TEST_P(FighterTest, AttackClipsOutlastTheirRecordsByLittle) {
    for (const AnimAttackData* attack : Attacks()) {
        // The state is taken to last nine tenths of the clip, and must cover both the hit and the
        // attack's end without lingering more than 0.31 s. With a hit at 0.5 and an end at 0.6,
        // the clip may be about 0.67 to 1.01 s long.
        const float needed = std::max(attack->HitTime, attack->AttackEndTime);
        const float stateLasts = 0.9f * Clips.Length(attack->AnimName);
        EXPECT_GE(stateLasts, needed) << attack->AnimName;
        EXPECT_LE(stateLasts, needed + 0.31f) << attack->AnimName;
    }
}

TEST_P(FighterTest, BladeCrossesTheTargetAtTheHitTime) {
    // The bowman has no blade to follow. Just before the hit his weapon joint must point forward
    // at 1.35 to 1.65 m above the ground; at the hit its up axis must have shrunk to nothing.
    // Attacks() must hold at least one record here.
    if (Is("EnemyBowman")) {
        const AnimAttackData& shot = **Attacks().begin();
        const Matrix4 drawn = JointAt(Fighter, shot.AnimName, shot.HitTime - 0.03f, Joint::kWeaponR);
        EXPECT_TRUE(IsNear(drawn.TransformVector(Vector3::Up()), Vector3::Forward(), 0.05f));
        EXPECT_NEAR(drawn.TransformPoint({}).y, 1.5f, 0.15f);
        EXPECT_TRUE(IsNear(
            JointAt(Fighter, shot.AnimName, shot.HitTime, Joint::kWeaponR).TransformVector(Vector3::Up()), {}));
        return;
    }
    for (const AnimAttackData* attack : Attacks()) {
        SCOPED_TRACE(attack->AnimName);
        const Vector3 blade = BladeAt(*attack, attack->HitTime);
        // Points are measured from the figure's own place, with forward along z. A blade at (0.3,
        // 1.2, 1.5) is some 11 degrees off, and passes for a weapon range of 2, which asks for a z
        // above 1.4.
        EXPECT_LT(Angle(blade.Flat(), Vector3::Forward()), 15);
        EXPECT_LT(blade.y, 1.8f);
        // The finisher stabs down at one who lies underfoot.
        if (attack->AnimName != "attackKnockdown") {
            EXPECT_GT(blade.z, 0.7f * Board.WeaponRange);
        }
        // Moving 0.4 m within 0.05 s means a blade travelling at 8 m/s or more.
        EXPECT_GT(Distance(blade, BladeAt(*attack, attack->HitTime - 0.05f)), 0.4f)
            << "the blade is not in mid-strike";
    }
}

TEST_P(FighterTest, PlantedFootKeepsPaceWithTheGround) {
    // The clips run on the spot, so a planted foot slides backwards under the body, and early
    // minus late gives the body's own velocity. In a clip of 0.6 s the samples lie 0.09 s apart; a
    // slide of 0.45 m between them means 5 m/s. The right foot must be on the ground from 5 to 20
    // per cent of the clip.
    const auto expectPace = [&](E_MotionType motion, E_MoveType way, Vector3 velocity) {
        const std::string clip = Set.GetMoveAnim(motion, way, kKatana, E_WeaponState::Ready);
        const float length = Clips.Length(clip);
        const Vector3 early = JointAt(Fighter, clip, 0.05f * length, Joint::kFootR).TransformPoint({});
        const Vector3 late = JointAt(Fighter, clip, 0.2f * length, Joint::kFootR).TransformPoint({});
        EXPECT_TRUE(IsNear((early - late) / (0.15f * length), velocity, 0.15f * velocity.Length())) << clip;
    };
    expectPace(E_MotionType::Run, E_MoveType::Forward, {0, 0, Board.MaxRunSpeed});
    expectPace(E_MotionType::Walk, E_MoveType::Forward,
               {0, 0, Is("Player") ? Board.MaxWalkSpeed : Board.MaxCombatMoveSpeed});
    if (Clips.Has("combatMoveL"))
        expectPace(E_MotionType::Walk, E_MoveType::StrafeLeft, {-Board.MaxCombatMoveSpeed, 0, 0});
}

// Test names are what follows the first slash of the path, so each path needs a slash and a last
// part that differs from the others.
INSTANTIATE_TEST_SUITE_P(Cast, FighterTest,
                         ::testing::Values("Characters/Player", "Enemies/EnemyPeasant",
                                           "Enemies/EnemyPeasantEasy", "Enemies/EnemySwordsMan",
                                           "Enemies/EnemySwordsManEasy", "Enemies/EnemyDoubleSwordsman",
                                           "Enemies/EnemyBowman", "Enemies/EnemyMiniBoss",
                                           "Enemies/EnemyBossOrochi"),
                         [](const auto& test) { return std::string(std::strchr(test.param, '/') + 1); });

TEST_F(CastTest, EveryTrailRunsThroughItsBladeAtTheHit) {
    SceneObject& player = Make("Characters/Player");
    for (const AnimAttackData& attack : player.Get<AnimSetPlayer>()->AttackData) {
        ASSERT_TRUE(attack.Trail && attack.Material) << attack.AnimName;
        const float time = attack.HitTime * player.Get<Animation>()->Speed(attack.AnimName);
        const Vector3 tip =
            JointAt(player, attack.AnimName, time, Joint::kWeaponR).TransformPoint({0, 1.25f, 0});
        // Starts far beyond the limit, so a trail whose mesh has no points fails instead of
        // passing unmeasured.
        float nearest = 100;
        for (const Vector3 point : attack.Trail->Get<MeshRenderer>()->Mesh->Positions) {
            nearest = std::min(nearest, Distance(point + Vector3{0, 0.15f, 0}, tip));
        }
        EXPECT_LT(nearest, 0.2f) << attack.AnimName;
    }
}

TEST_F(CastTest, CutBodiesEndInTwoPiecesOnTheGround) {
    int bodies = 0;
    for (const DataNode& entry : Assets::Read("characters/roster.json")["Enemies"].Members()) {
        if (entry.IsText()) continue;
        SCOPED_TRACE(entry.Key());
        ++bodies;
        SceneObject& body = Make("Enemies/" + entry.Key());
        const Mesh& mesh = *body.GetInChildren<SkinnedMeshRenderer>()->Mesh;
        MeshBuilder pieces[2];
        for (std::size_t i = 0; i < mesh.Positions.size(); i += 3) {
            const Vector3 point = JointAt(body, "fall", 10, mesh.Joints[i]).TransformPoint(mesh.Positions[i]);
            // A cut body carries two skeletons' joints in one list: dividing by kCount gives 0 for
            // the first piece and 1 for the second. Each facet is one point three times over,
            // enough for Measure to find the bounds.
            pieces[mesh.Joints[i] / Joint::kCount].Facets.push_back({{point, point, point}});
        }
        for (const MeshBuilder& piece : pieces) {
            EXPECT_GT(piece.Facets.size(), 30u);
            EXPECT_LT(piece.Measure().Low().y, 0.1f);
            EXPECT_NEAR(piece.Measure().Center.y, 0.25f, 0.45f);
        }
        EXPECT_GT(Distance(pieces[0].Measure().Center, pieces[1].Measure().Center), 0.8f);
    }
    // Keeps the loop from passing because it skipped the entries; adding or removing a cut body in
    // the roster changes this number.
    EXPECT_EQ(bodies, 27);
}

TEST_F(CastTest, CopiesShareMeshesButNotMaterials) {
    const auto* first = Make("Enemies/EnemyPeasant").GetInChildren<SkinnedMeshRenderer>();
    // Must run between the two copies: it shows that a mesh still worn by a living figure outlasts
    // the clearing and is found again.
    Resources::UnloadUnused();
    SceneObject& second = Make("Enemies/EnemyPeasant");
    EXPECT_EQ(first->Mesh, second.GetInChildren<SkinnedMeshRenderer>()->Mesh);
    EXPECT_NE(first->Object().Parent()->Get<Agent>()->TransparentMaterial,
              second.Get<Agent>()->TransparentMaterial);
}

TEST_F(CastTest, OnlyTheEffectsThatRideOnAFighterNeverEnd) {
    for (const DataNode& entry : Assets::Read("effects/combat.json").Members()) {
        const SceneObject& effect = Make("Effects/" + entry.Key());
        // Seeing particles early comes first, so that an effect which emits nothing cannot pass
        // for one that has ended.
        RunFrames(2);
        EXPECT_TRUE(ParticleEmitter::AnyAlive(effect)) << entry.Key();
        RunSeconds(2);
        EXPECT_EQ(ParticleEmitter::AnyAlive(effect), entry.Key() == "Whirl" || entry.Key() == "Roll")
            << entry.Key();
    }
}

TEST_F(CastTest, FigurePlaysOrStandsFrozen) {
    const auto hips = [](SceneObject& figure) {
        return figure.GetInChildren<SkinnedMeshRenderer>()->Pose[Joint::kHips].Position;
    };
    SceneObject& playing = AddFigure("peasant", "death01");
    SceneObject& frozen = AddFigure("player", "kneel", 0.0f);
    EXPECT_GT(hips(playing).y, 0.7f);
    RunSeconds(2);
    EXPECT_LT(hips(playing).y, 0.3f);
    EXPECT_NEAR(hips(frozen).y, 0.5f, 0.05f);
    EXPECT_THROW(AddFigure("nobody", "kneel"), DataError);
    EXPECT_THROW(AddFigure("player", "juggle"), DataError);
}

TEST_F(CastTest, DamagedMovesAndTuningAreRefusedWithTheirPlace) {
    // A pose that refers to itself is refused only when a move uses it, so building this library
    // must not throw.
    const PoseLibrary poses(DataNode::Parse(R"({"rest": {}, "echo": {"like": "echo"}})", "poses.json"), {});
    const std::pair<const char*, const char*> cases[] = {
        {R"({"keys": [[0, "rest"], [1, "limbo"]]})", "a.keys[1][1]"},
        {R"({"keys": [[0, "rest"], [0, "rest"]]})", "a.keys[1][0]"},
        {R"({"keys": [[0, "rest"], [1, "", {"tail": 1}]]})", "tail"},
        {R"({"keys": [[0, "rest"]]})", "two keys"},
        {R"({"keys": [[0, "echo"], [1, ""]]})", "like themselves"},
        {R"({"like": "b"})", "a.like"},
    };
    for (const auto& [text, place] : cases) {
        const DataNode file = DataNode::Parse(std::string("{\"a\": ") + text + "}", "moves.json");
        EXPECT_THAT([&] { Move(file, file["a"], poses, {}, {}); },
                    ::testing::ThrowsMessage<DataError>(::testing::HasSubstr(place)));
    }
    EXPECT_THROW(Tuning(DataNode::Parse(R"({"MaxHelth": 5})", "tuning.json").Members()), DataError);
}

}  // namespace
}  // namespace lanternfall
