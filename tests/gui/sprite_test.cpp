/*
 * Runs sprite batches, flip books and the screen's sprite layer in a small test engine and checks
 * the mesh, texture coordinates or positions that come out. Batch tests call Build first, since it
 * loads the scene and sets the Batch pointer that Add and Uploaded use. Changes to a sprite reach
 * the mesh when frames run, so TopLeft runs frames itself before it reads the drawn corner. The
 * frame order of a flip book is also tested alone, without a scene.
 */
#include "core/layers.h"
#include "gui/sprites/uv_animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderers.h"
#include "platform/physics/colliders.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

class SpriteTest : public GuiTest {
public:
    // The adjustment runs last inside the scene's load, so it can override the defaults or add
    // other objects before the first sprite exists. Blocks of two make the batch grow at the third
    // sprite.
    void Build(std::function<void(SpriteManager&)> adjust = [](SpriteManager&) {}) {
        LoadScene("Batch", [this, adjust] {
            Batch = &SceneObject::Create("Batch").Add<SpriteManager>();
            Batch->material = MakeAtlas();
            Batch->allocBlockSize = 2;
            adjust(*Batch);
        });
    }
    Sprite* Add(Vector3 position, bool billboarded = false) {
        SceneObject& client = SceneObject::Create("Client");
        client.GetTransform().SetPosition(position);
        return Batch->AddSprite(&client, 2, 4, 290, 106, 222, 52, billboarded);
    }
    const Mesh& Uploaded() { return *Batch->Object().Get<MeshRenderer>()->Mesh; }
    Vector3 TopLeft(const Sprite* sprite) {
        RunFrames();
        return Uploaded().Positions[sprite->mv1];
    }

    SpriteManager* Batch = nullptr;
};

TEST_F(SpriteTest, GrowsByBlocksAndEarlierQuadsStayUsable) {
    Build([](SpriteManager& batch) { batch.winding = SpriteManager::WINDING_ORDER::CW; });
    Sprite* first = Add({10, 0, 0});
    Add({});
    EXPECT_EQ(Add({})->index, 2);
    EXPECT_EQ(Batch->SpriteCount(), 4);
    EXPECT_TRUE(IsNear(TopLeft(first), {9, 2, 0}));
    EXPECT_THAT(std::span(Uploaded().Indices).subspan(6, 6), ElementsAre(4, 7, 5, 7, 6, 5));
    // The numbers fit an atlas 1024 pixels a side: 290 / 1024 = 0.283203125, and because v runs
    // upwards, 1 - 106 / 1024 = 0.896484375.
    EXPECT_EQ(Uploaded().Uvs[1], (Vector2{0.283203125f, 0.896484375f}));
    EXPECT_EQ(Uploaded().Uvs[3] - Uploaded().Uvs[1], (Vector2{0.216796875f, 0.05078125f}));
    first->SetSizeYZ(2, 4);
    EXPECT_TRUE(IsNear(TopLeft(first), {10, 2, -1}));
}

TEST_F(SpriteTest, ARemovedQuadIsReusedLastAndComesBackClean) {
    Build();
    Sprite* removed = Add({5, 5, 5});
    removed->SetColor(Color::Black(0.5f));
    removed->offset = {1, 1, 1};
    removed->SetHidden(true);
    removed->client()->Destroy();
    RunFrames();
    Batch->RemoveSprite(removed);
    // Slot 0 went behind the free slot 1 when it was removed, so slot 1 is handed out first.
    EXPECT_EQ(Add({})->index, 1);
    ASSERT_EQ(Add({}), removed);
    EXPECT_TRUE(IsNear(TopLeft(removed), {-1, 2, 0}));
    EXPECT_EQ(Uploaded().Colors[0].a, 255);
}

TEST_F(SpriteTest, AHiddenQuadDrawsNothingUntilShownHoweverItIsChanged) {
    Build();
    Sprite* sprite = Add({10, 0, 0});
    Batch->HideSprite(sprite);
    sprite->SetSizeXY(6, 6);
    // The corners of a hidden quad lie at the origin, and a new size must not bring them back.
    // Once shown, the left edge is 10 - 3 = 7.
    EXPECT_TRUE(IsNear(TopLeft(sprite), {}));
    Batch->ShowSprite(sprite);
    EXPECT_TRUE(IsNear(TopLeft(sprite), {7, 3, 0}));
}

TEST_F(SpriteTest, UploadsOnlyWhatChangedAndBoundsOnlyWhenAsked) {
    Build();
    Sprite* sprite = Add({});
    RunFrames();
    const auto versions = [this] {
        return std::array{Uploaded().Version(Mesh::kPositions), Uploaded().Version(Mesh::kColors),
                          Uploaded().Version(Mesh::kUvs), Uploaded().Version(Mesh::kIndices)};
    };
    auto expected = versions();
    sprite->SetColor(Color::Black());
    sprite->SetColor(Color::White(0));
    RunFrames(3);
    // Two colour changes before a frame cost one upload, and the frames after it add none. Index 1
    // is the colours.
    ++expected[1];
    EXPECT_EQ(versions(), expected);

    EXPECT_FALSE(Uploaded().Bounds);
    Batch->ScheduleBoundsUpdate(0.1f);
    RunSeconds(0.2f);
    ASSERT_TRUE(Uploaded().Bounds);
    EXPECT_TRUE(IsNear(Uploaded().Bounds->Size, {2, 4, 0}));
}

TEST_F(SpriteTest, DropsOntoGroundWithinReachOnly) {
    Build([](SpriteManager& batch) {
        batch.plane = SpriteManager::SPRITE_PLANE::XZ;
        SceneObject& ground = SceneObject::Create("Ground");
        ground.Layer = kGroundLayer;
        ground.Add<BoxCollider>().Size = {20, 2, 20};
    });
    Sprite* near = Add({0, 4, 0});
    Sprite* far = Add({0, 7, 0});
    near->TransformToGround();
    far->TransformToGround();
    // The box is 2 high around the origin, so its top is at y = 1. From y = 4 the drop is 3 and
    // succeeds; from y = 7 it is 6, and the sprite stays put.
    EXPECT_TRUE(IsNear(TopLeft(near), {-1, 1, 2}));
    EXPECT_TRUE(IsNear(TopLeft(far), {-1, 7, 2}));
}

TEST_F(SpriteTest, ABillboardTurnsWithTheMainCamera) {
    Build([](SpriteManager&) { SceneObject::Create("Camera").Add<Camera>().IsMain = true; });
    Sprite* sprite = Add({}, true);
    Camera::Main()->GetTransform().SetRotation(Quaternion::FromYaw(90));
    EXPECT_TRUE(IsNear(TopLeft(sprite), {0, 2, 1}));
}

TEST_F(SpriteTest, AFlipBookPlaysByNameAndReportsItsEndOnce) {
    Build();
    Sprite* sprite = Add({});
    auto book = std::make_shared<UVAnimation>();
    book->name = "burn";
    book->BuildUVAnim({}, {0.25f, 0.5f}, 2, 2, 3, 10);
    int ends = 0;
    sprite->SetAnimCompleteDelegate([&] { ++ends; });
    sprite->AddAnimation(book);
    sprite->PlayAnim("burn");
    EXPECT_EQ(sprite->lowerLeftUV(), (Vector2{0.25f, 0}));
    RunSeconds(1);
    EXPECT_EQ(sprite->lowerLeftUV(), (Vector2{0, 0.5f}));
    EXPECT_EQ(ends, 1);
}

TEST(UVAnimationTest, LoopsAndBounces) {
    const auto play = [](int frames, int cycles, bool bounce) {
        UVAnimation book;
        book.BuildUVAnim({}, {1, 0}, frames, 1, frames, 1);
        book.loopCycles = cycles;
        book.loopReverse = bounce;
        std::string shown;
        // Cells are 1 wide, so uv.x is the frame number. The limit of ten characters is what stops
        // a book that loops forever.
        for (Vector2 uv; shown.size() < 10 && book.GetNextFrame(uv);) shown += ToText(uv.x);
        return shown;
    };
    // The first step already moves on from frame 0, which gives 12, and the one extra cycle adds
    // 012.
    EXPECT_EQ(play(3, 1, false), "12012");
    EXPECT_EQ(play(3, 0, true), "1210");
    EXPECT_EQ(play(3, UVAnimation::kLoopForever, true), "1210121012");
    EXPECT_EQ(play(1, 0, true), "0");
    EXPECT_EQ(play(0, 1, false), "");
}

TEST_F(SpriteTest, AWidgetIsDrawnAtItsPixelsAndSlidesExactlyToItsGoal) {
    UseScreen(480, 320);
    SpriteUI* ui = nullptr;
    LoadScene("Screen", [&] { ui = &AddSpriteUi(); });
    Sprite* widget = ui->AddElement({50, 206, 222, 52}, {290, 106, 222, 52});
    // Pixels count from the lower left: the centre is (50 + 111, 206 + 26) = (161, 232), and
    // taking off half the screen, (240, 160), leaves (-79, 72).
    EXPECT_TRUE(IsNear(widget->clientTransform->Position(), {-79, 72, 9}));
    RunFrames();
    EXPECT_EQ(GetEngine().GetDrawList().Meshes.size(), 1u);
    const Vector2 corner = SceneObject::FindComponent<Camera>()->WorldToScreenPoint(
        widget->clientTransform->TransformPoint(widget->v2));
    EXPECT_LT(Distance(corner, {50, 206}), 0.01f);

    ui->StartRoutine(ui->MoveSprite(widget, 0.5f, 0.5f, {150, 6}));
    RunSeconds(0.4f);
    EXPECT_TRUE(IsNear(PixelsOf(widget), {50, 206, 222, 52}));
    // The slide starts after half a second and lasts another half, so at 0.75 s x is about midway
    // between 50 and 150.
    RunSeconds(0.35f);
    EXPECT_NEAR(PixelsOf(widget).x, 100, 15);
    RunSeconds(0.4f);
    EXPECT_TRUE(IsNear(PixelsOf(widget), {150, 6, 222, 52}));
}

}  // namespace
}  // namespace lanternfall
