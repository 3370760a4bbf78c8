/*
 * Reads the comics by touching their buttons and checks page, counter and the scene that follows.
 * Buttons here are objects in the world with colliders, so AreaOf projects them onto the screen
 * before Touch taps their centre. The time waited after a touch decides what is tested: the
 * default lets a page turn finish, while zero sends the next touch into the turn. EnterInStory
 * opens a comic as part of a story, which the tests of what comes next rely on.
 */
#include <set>

#include "game/comix_level.h"
#include "game/game.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/physics/colliders.h"
#include "screen_test.h"

namespace lanternfall {
namespace {

class ComicsTest : public ScreenTest {
public:
    // Looked up afresh at each call, because every opened scene has its own comic. A comic must be
    // open.
    static ComixLevel& Comic() { return *SceneObject::FindComponent<ComixLevel>(); }
    static std::string Caption() { return SceneObject::Find("Caption")->Get<CanvasText>()->Text; }

    // Projects two opposite corners of the collider, taken around the object's position. This fits
    // a button that is neither turned nor scaled and whose collider is centred on it.
    static Rect AreaOf(const SceneObject* button) {
        const Vector3 size = button->Get<BoxCollider>()->Size;
        const Vector2 low = Camera::Main()->WorldToScreenPoint(button->GetTransform().Position() - size / 2);
        const Vector2 high = Camera::Main()->WorldToScreenPoint(button->GetTransform().Position() + size / 2);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// The counter's digits that can be seen, in a row.
    static std::string Digits() {
        // An unused digit is shrunk rather than removed, hence the test of its scale. The last
        // character of an object's name is the digit it shows, and the order of the children is
        // the reading order.
        std::string shown;
        for (const Transform* digit : Comic().Counter->GetTransform().Children()) {
            if (digit->LocalScale().x > 0.01f) shown += digit->Object().Name.back();
        }
        return shown;
    }

    void Touch(const SceneObject* button, float thenWait = 0.7f) {
        Tap(AreaOf(button).Center());
        RunSeconds(thenWait);
    }

    void EnterInStory(const std::string& scene) {
        Open("MainMenu");
        Game::Instance->SetGameType(E_GameType::SinglePlayer);
        Game::Instance->LoadNextLevel(scene, 0);
        RunSeconds(0.7f);
    }
};

TEST_F(ComicsTest, EveryComicIsReadByTouchesAndLeadsOn) {
    const std::pair<const char*, const char*> comics[] = {{"Comics01", "level0"},    {"Comics02", "level01b1"},
                                                          {"Comics03", "level01b3"}, {"Comics04", "level02a1"},
                                                          {"Comics05", "level02a3"}, {"Comics06", "level03a1"},
                                                          {"Comics07", "level03a4"}, {"comics08", "MainMenu"}};
    std::set<std::string> captions;
    for (const auto& [scene, next] : comics) {
        SCOPED_TRACE(scene);
        EnterInStory(scene);
        std::vector<std::string> read;
        for (int page = 1; page <= 8; ++page) {
            EXPECT_EQ(Digits(), std::to_string(page));
            EXPECT_EQ(SceneObject::Find("Onward") != nullptr, page == 8);
            captions.insert(read.emplace_back(Caption()));
            // Also touched on page 8, where it must change nothing: Prev then has to show page 7,
            // which is read[6].
            Touch(Comic().ButtonNext);
        }
        Touch(Comic().ButtonPrev);
        EXPECT_EQ(Caption(), read[6]);
        Touch(Comic().ButtonRewind);
        EXPECT_EQ(Caption(), read[0]);
        EXPECT_EQ(Digits(), "1");
        Touch(Comic().ButtonGame, 0);
        EXPECT_TRUE(Reaches(next));
    }
    // Eight comics of eight pages: the set reaches 64 only if no caption occurs twice.
    EXPECT_EQ(captions.size(), 64u);
}

TEST_F(ComicsTest, HastyTurnsEndOnThePageThatTheCounterShows) {
    Open("Comics01");
    for (int i = 0; i < 4; ++i) Touch(Comic().ButtonNext);
    const std::string fifth = Caption();
    // Touches made during a turn must all count: rewinding gives 1, five steps on give 6, and one
    // back gives 5, the page whose caption was kept above.
    Touch(Comic().ButtonRewind, 0);
    for (int i = 0; i < 5; ++i) Touch(Comic().ButtonNext, 0);
    Touch(Comic().ButtonPrev);
    EXPECT_EQ(Digits(), "5");
    EXPECT_EQ(Caption(), fifth);
    EXPECT_FALSE(Comic().Background->FindChild("Leaf")->Get<MeshRenderer>()->IsVisible());
}

TEST_F(ComicsTest, TheButtonsAreLargeAndApartOnEveryScreen) {
    for (const int width : kScreenWidths) {
        UseScreen(width);
        Open("Comics01");
        float taken = 0;
        for (const SceneObject* button :
             {Comic().ButtonRewind, Comic().ButtonPrev, Comic().ButtonNext, Comic().ButtonGame}) {
            const Rect area = AreaOf(button);
            EXPECT_GE(std::min(area.Width, area.Height), 0.11f * Screen::Area().Height) << button->Name;
            // exchange hands over the previous button's right edge and stores this one's, so the
            // list must run from left to right. If one button spans 20 to 100, the next may not
            // begin before 100. The first is held against the screen's left edge, 0.
            EXPECT_GE(area.x, std::exchange(taken, area.x + area.Width)) << button->Name << " at " << width;
        }
        EXPECT_LE(taken, width);
    }
}

TEST_F(ComicsTest, TheEndingCanBeResumedUntilItIsReadAndThenANewStoryStarts) {
    EnterInStory("comics08");
    Open("MainMenu");
    Press({"Story", "ResumeStory"});
    ASSERT_TRUE(Reaches("Comics08"));
    RunSeconds(0.7f);
    Touch(Comic().ButtonGame, 0);
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_FALSE(Game::Instance->IsResumePossible(E_GameType::SinglePlayer));
    // With the ending read there is no story left to lose, so NewStory starts at once, without the
    // EraseStory step that a saved story requires.
    Press({"Story", "NewStory"});
    EXPECT_TRUE(Reaches("tutorial"));
}

}  // namespace
}  // namespace lanternfall
