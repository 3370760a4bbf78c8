/*
 * Taps through a comic's pages in a small scene built for the test, and checks which clips play,
 * how opaque the buttons are, which links open, where the play button leads and what is saved.
 * Open builds the scene and points Comic at it, so it comes before any Press or Shows. Press turns
 * a button's place into a screen point for the tap and judges the answer by sound alone.
 */
#include "game/comix_level.h"

#include "gui/basic_dialog.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

SceneObject* AddAnimated(std::vector<const char*> names,
                         std::initializer_list<ComixLevel::PageClips> turns = {}) {
    SceneObject& object = SceneObject::Create("Part");
    Animation& animation = object.Add<Animation>();
    // Page clips come in groups, which are flattened into the one list of names before the clips
    // are made.
    for (const ComixLevel::PageClips& clips : turns) names.insert(names.end(), clips.begin(), clips.end());
    for (const char* name : names) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = name;
        clip->Length = 1;
        animation.AddClip(clip);
    }
    return &object;
}

// Shared by AddSceneButton and Press, which must agree on it. Next sits at x = 0 and ids one apart
// are 2 m apart, so the 1 m colliders do not overlap.
Vector3 PlaceOf(int button) { return {2.0f * static_cast<float>(button - ComixLevel::NextID), 0, 10}; }

SceneObject* AddSceneButton(int layer) {
    SceneObject* button = AddAnimated({"In", "ComixButtonPress", "ComixButtonOut"});
    button->Layer = layer;
    button->GetTransform().SetPosition(PlaceOf(layer));
    button->Add<BoxCollider>().Size = Vector3::One();
    button->Add<SkinnedMeshRenderer>().Material = MakeAtlas();
    return button;
}

class ComixLevelTest : public GuiTest {
public:
    // Links the game opens are collected in Links, and the empty scenes are the three that the
    // play button leads to in these tests.
    ComixLevelTest() {
        Restart({.OpenLink = [this](const std::string& url) { Links.push_back(url); }});
        for (const char* name : {"MainMenu", "tutorial", "Next"}) AddEmptyScene(name);
        StartScene("Level", [] {});
    }
    void Open(const std::string& name = "Comics02") {
        StartScene(name, [this] {
            SceneObject::Create("Camera").Add<Camera>().IsMain = true;
            Comic = &SceneObject::Create("Comic").Add<ComixLevel>();
            Comic->Object().Add<AudioSource>();
            Comic->NextLevel = "Next";
            Comic->NextPage = {MakeSound("page")};
            Comic->Background = AddAnimated({"In", "ComixRewind", "ComixPag8toLoad"},
                                            {ComixLevel::AnimForward, ComixLevel::AnimBackward});
            Comic->Counter =
                AddAnimated({"CounterIdle"}, {ComixLevel::CountForward, ComixLevel::CountBackward});
            Comic->BackgroundButtons = AddAnimated({"In", "ButtonLineOut"});
            Comic->ButtonRewind = AddSceneButton(ComixLevel::RewID);
            Comic->ButtonPrev = AddSceneButton(ComixLevel::PrevID);
            Comic->ButtonNext = AddSceneButton(ComixLevel::NextID);
            Comic->ButtonGame = AddSceneButton(ComixLevel::GameID);
            Comic->Buy = AddSceneButton(ComixLevel::BuyID);
        });
    }
    /// Whether the button answered with its sound.
    bool Press(int button) { return !SoundsOfTap(Camera::Main()->WorldToScreenPoint(PlaceOf(button))).empty(); }
    bool Shows(const char* page, const char* count) const {
        return Comic->Background->Get<Animation>()->IsPlaying(page) &&
               Comic->Counter->Get<Animation>()->IsPlaying(count);
    }
    /// The opacity of rewind, previous and next.
    std::array<float, 3> Alphas() const {
        const auto alpha = [](SceneObject* button) { return button->Get<MeshRenderer>()->Material->Tint.a; };
        return {alpha(Comic->ButtonRewind), alpha(Comic->ButtonPrev), alpha(Comic->ButtonNext)};
    }

    ComixLevel* Comic = nullptr;
    std::vector<std::string> Links;
};

TEST_F(ComixLevelTest, PagesBothWaysWithinItsEndsAndRewinds) {
    Open();
    EXPECT_FALSE(Press(ComixLevel::PrevID) || Press(ComixLevel::RewID));
    EXPECT_THAT(Alphas(), ElementsAre(0.2f, 0.2f, 1));
    // Seven turns lead from page 0 to page 7, the last of eight; a button that has nowhere to lead
    // is dimmed to 0.2 and stays silent.
    for (int page = 1; page < 8; ++page) EXPECT_TRUE(Press(ComixLevel::NextID));
    EXPECT_TRUE(Shows("ComixPag7to8", "CountPag7to8"));
    EXPECT_THAT(Alphas(), ElementsAre(1, 1, 0.2f));
    EXPECT_FALSE(Press(ComixLevel::NextID));

    Press(ComixLevel::PrevID);
    EXPECT_TRUE(Shows("ComixPag8to7", "CountPag8to7"));
    EXPECT_THAT(Alphas(), ElementsAre(1, 1, 1));
    Press(ComixLevel::RewID);
    EXPECT_TRUE(Shows("ComixRewind", "CounterIdle"));
    EXPECT_EQ(Comic->CurrentPage, 0);
    EXPECT_THAT(Alphas(), ElementsAre(0.2f, 0.2f, 1));
    EXPECT_THAT(Problems(), ElementsAre());
}

TEST_F(ComixLevelTest, IgnoresTouchesUnderTheDialogAndNeedsNoSounds) {
    Open();
    Comic->NextPage.clear();
    BasicDialog::state = BasicDialog::State::Show;
    Press(ComixLevel::NextID);
    BasicDialog::state = BasicDialog::State::Hide;
    // The press is silent because NextPage is empty, yet it counts: page 1 means that this one
    // turned and the one under the dialog did not.
    EXPECT_FALSE(Press(ComixLevel::NextID));
    EXPECT_EQ(Comic->CurrentPage, 1);
}

TEST_F(ComixLevelTest, OpensOnlyWebLinks) {
    Open();
    // The entries belong to pages 0, 1 and 2, and the loop also asks on page 3, which has none.
    // Only the third entry is opened.
    Comic->BuyLink = {"", "file:///etc/passwd", "https://example.org/3"};
    for (int page = 0; page < 4; ++page) {
        Press(ComixLevel::BuyID);
        Press(ComixLevel::NextID);
    }
    EXPECT_THAT(Links, ElementsAre("https://example.org/3"));
}

TEST_F(ComixLevelTest, PlayLeadsOnByGameTypeAndNothingAnswersMeanwhile) {
    const std::pair<E_GameType, const char*> cases[] = {{E_GameType::SinglePlayer, "Next"},
                                                        {E_GameType::Tutorial, "MainMenu"},
                                                        {E_GameType::FirstTimeTutorial, "tutorial"}};
    for (const auto& [type, scene] : cases) {
        // NextLevel is the same in all three runs, so the game type alone makes the difference.
        Game::Instance->SetGameType(type);
        Open();
        EXPECT_TRUE(Press(ComixLevel::GameID));
        // Both presses are made, since the second is skipped only if the first is answered, which
        // fails the test anyway. They fall within the 0.7 s before the next scene.
        EXPECT_FALSE(Press(ComixLevel::GameID) || Press(ComixLevel::NextID));
        RunSeconds(0.7f);
        EXPECT_EQ(Scenes::ActiveName(), scene);
    }
    EXPECT_THAT(Problems(), ElementsAre());
}

TEST_F(ComixLevelTest, TheStoryIsSavedAtAComicAndItsEndIsRecordedByDifficulty) {
    Game::Instance->GameDifficulty = E_GameDifficulty::Hard;
    Open();
    // Opened before the game type is set to SinglePlayer, the comic leaves neither key.
    EXPECT_FALSE(Preferences::Has("ChapterOnlySaveExist") || Preferences::Has("Hard"));
    Game::Instance->SetGameType(E_GameType::SinglePlayer);
    // Spelled in lower case while the scene is not; the saved name has the scene's capital.
    Game::Instance->CurrentLevel = "comics08";
    Open("Comics08");
    EXPECT_EQ(Preferences::GetString("SinglePlayerLevel"), "Comics08");
    EXPECT_EQ(Preferences::GetInt("Hard"), 1);
    EXPECT_FALSE(Preferences::Has("Easy") || Preferences::Has("Normal"));
}

}  // namespace
}  // namespace lanternfall
