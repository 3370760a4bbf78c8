/*
 * Drives the engine through small scripted scenes and checks what it hands to the outside:
 * visibility, draws, sound commands and loaded resources. The fixture supplies one camera; a test
 * adds triangles, emitters or a sound source, advances frames and reads the result. Draws and
 * sound commands describe the frame just run, so a frame has to pass between a change and its
 * check. The random number test needs no engine.
 */
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/renderers.h"
#include "platform/random.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

class PresentationTest : public EngineTest {
protected:
    // The corners span x from -1 to 1 around the position, which the visibility test counts on.
    // Bounds are derived from the positions, so they are computed after these are filled in.
    static MeshRenderer& AddTriangle(Vector3 position, Surface surface = {}) {
        const auto mesh = std::make_shared<Mesh>();
        mesh->Positions = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        mesh->RecalculateBounds();
        auto& renderer = SceneObject::Create("triangle").Add<MeshRenderer>();
        renderer.GetTransform().SetPosition(position);
        renderer.Mesh = mesh;
        renderer.Material = std::make_shared<Material>(surface);
        return renderer;
    }
    const DrawList& Drawn() { return GetEngine().GetDrawList(); }

    Camera& Eye = SceneObject::Create("camera").Add<Camera>();
};

TEST_F(PresentationTest, VisibilityIsTheFrustumAndTheLayersWithOrWithoutDrawing) {
    MeshRenderer& ahead = AddTriangle({0, 0, 10});
    // At depth 10 this triangle reaches from x = 10 to 12 and the next one from 11 to 13. The side
    // of the default view has to take in the first and leave out the second.
    MeshRenderer& atTheEdge = AddTriangle({11, 0, 10});
    MeshRenderer& beside = AddTriangle({12, 0, 10});
    MeshRenderer& behind = AddTriangle({0, 0, -10});
    // This one stands in the same place as the visible triangle, so just the layer mask can hide
    // it.
    MeshRenderer& masked = AddTriangle({0, 0, 10});
    masked.Object().Layer = 5;
    Eye.CullingMask = ~MaskOf(5);
    for (const bool drawing : {false, true}) {
        GetEngine().SetDrawing(drawing);
        RunFrames();
        EXPECT_TRUE(ahead.IsVisible() && atTheEdge.IsVisible());
        EXPECT_FALSE(beside.IsVisible() || behind.IsVisible() || masked.IsVisible());
        EXPECT_EQ(Drawn().Meshes.size(), drawing ? 2u : 0u);
    }
}

// The triangles are added from near to far, so insertion order would give 5, 6, 7, 8. The decal
// blends too, but sits between the solid and the other blended ones.
TEST_F(PresentationTest, SolidsComeBeforeDecalsAndBlendedThingsFarToNear) {
    AddTriangle({0, 0, 5}, {.Blend = BlendMode::Alpha});
    AddTriangle({0, 0, 6}, {.Blend = BlendMode::Additive});
    AddTriangle({0, 0, 7}, {.Blend = BlendMode::Alpha, .Depth = DepthMode::Decal});
    AddTriangle({0, 0, 8});
    RunFrames();
    std::vector<float> depths;
    for (const MeshDraw& draw : Drawn().Meshes) depths.push_back(draw.World.TransformPoint({}).z);
    EXPECT_EQ(depths, (std::vector<float>{8, 7, 6, 5}));
}

TEST_F(PresentationTest, AScreenRayLeadsBackToItsPixel) {
    Eye.GetTransform().SetPosition({3, 8, -4});
    Eye.GetTransform().LookAt({});
    for (const bool orthographic : {false, true}) {
        Eye.Orthographic = orthographic;
        const Ray ray = Eye.ScreenPointToRay({200, 600});
        EXPECT_LT(Distance(Eye.WorldToScreenPoint(ray.Origin + ray.Direction * 9), {200, 600}), 0.1f);
    }
}

TEST_F(PresentationTest, EmittersOfOneMaterialShareADrawAndEndWithTheirParticles) {
    // The burst comes after 0.2 s and its particles live 0.5 s, so they are gone at 0.7 s: the
    // check at 0.4 s finds them, the one at 0.8 s does not.
    const auto settings = std::make_shared<ParticleSettings>(ParticleSettings{
        .Material = std::make_shared<Material>(), .Delay = 0.2f, .Burst = 5, .Life = {0.5f, 0.5f}});
    SceneObject& effect = SceneObject::Create("effect");
    for (int i = 0; i < 2; ++i) effect.CreateChild("puff").Add<ParticleEmitter>().Settings = settings;
    for (int use = 0; use < 2; ++use) {
        effect.SetActiveRecursively(true);
        // This holds during the delay as well, before the burst.
        EXPECT_TRUE(ParticleEmitter::AnyAlive(effect));
        RunSeconds(0.4f);
        ASSERT_EQ(Drawn().Meshes.size(), 1u);
        // Two emitters with 5 particles of 2 triangles make 20.
        EXPECT_EQ(Drawn().Meshes[0].Mesh->TriangleCount(), 20u);
        RunSeconds(0.4f);
        EXPECT_FALSE(ParticleEmitter::AnyAlive(effect));
        effect.SetActiveRecursively(false);
    }
}

TEST_F(PresentationTest, ASourceReportsItsStartItsChangesAndItsEndWithItsObject) {
    const auto commands = [&] {
        RunFrames();
        std::vector<SoundCommand::Kind> kinds;
        for (const SoundCommand& command : GetEngine().GetSoundFrame().Commands) kinds.push_back(command.What);
        return kinds;
    };
    using enum SoundCommand::Kind;
    auto& source = SceneObject::Create("music").Add<AudioSource>();
    source.Clip = std::make_shared<AudioClip>();
    source.Clip->Length = 0.5f;
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_EQ(commands(), std::vector{Start});
    EXPECT_TRUE(commands().empty());
    source.Volume = 0.5f;
    EXPECT_EQ(commands(), std::vector{Change});
    RunSeconds(0.5f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    // Two seconds is four lengths of the clip, so the looping source is still playing and the Stop
    // comes from destroying its object.
    RunSeconds(2);
    source.Object().Destroy();
    EXPECT_EQ(commands(), std::vector{Stop});
}

TEST_F(PresentationTest, OnlyResourcesThatNobodyHoldsAreUnloaded) {
    Resources::AddLoader("Pictures/", [](std::string_view name) {
        return name == "none" ? nullptr : std::make_shared<Texture>();
    });
    const Ref<Texture> held = Resources::Load<Texture>("Pictures/held");
    EXPECT_EQ(Resources::Load<Material>("Pictures/loose"), nullptr);
    EXPECT_EQ(Resources::Load<Texture>("Pictures/none"), nullptr);
    EXPECT_EQ(Problems().size(), 1u);
    Resources::UnloadUnused();
    // The local reference keeps this texture loaded, and loading it again returns the same object
    // instead of a fresh one.
    ASSERT_EQ(Resources::Loaded().size(), 1u);
    EXPECT_EQ(Resources::Load<Texture>("Pictures/held"), held);
    EXPECT_EQ(held->Name, "held");
}

TEST(RandomTest, WholeNumbersCoverTheirRangeWithoutItsEnd) {
    RandomSource source(7);
    int counts[4] = {};
    // Results -1, 0 and 1 land in slots 0 to 2; slot 3 would catch the excluded end, 2.
    for (int i = 0; i < 3000; ++i) ++counts[source.Range(-1, 2) + 1];
    for (int value = 0; value < 3; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(source.Range(5, 5), 5);
}

}  // namespace
}  // namespace lanternfall
