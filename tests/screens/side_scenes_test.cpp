/*
 * Opens scenes apart from the story one at a time and checks what each shows, and whether it
 * offers the button `Story` or asks the engine to quit.
 */
#include "gui/basic_dialog.h"
#include "screens/screen_test.h"

namespace lanternfall {
namespace {

using SideSceneTest = ScreenTest;

TEST_F(SideSceneTest, TheVendorGateShowsItsNoticeOrLetsThePlayerIn) {
    Open("VendorGate");
    EXPECT_TRUE(SceneObject::Find("Message"));
    EXPECT_TRUE(RunUntil([&] { return GetEngine().WantsToQuit(); }));

    // The first engine has already asked to quit, so the second case needs a new one, with its
    // content installed again.
    Restart({.GraphicsVendor = "NVIDIA"});
    InstallContent("assets");
    Open("VendorGate");
    EXPECT_TRUE(WaitFor("Story"));
}

TEST_F(SideSceneTest, TheLoadingSceneListsItsPicturesAndLeadsToTheMenu) {
    Open("Loading");
    EXPECT_TRUE(WaitFor("Story"));
    EXPECT_EQ(CountLogged("number of textures"), 1);
}

TEST_F(SideSceneTest, TheDevelopersButtonsAnswer) {
    Open("DialogTest");
    EXPECT_EQ(BasicDialog::state, BasicDialog::State::Hide);
    // These taps are fixed pixels, chosen for the fixture's default screen size.
    Tap({200, 570});
    EXPECT_EQ(BasicDialog::state, BasicDialog::State::Show);
    Tap({400, 140});
    EXPECT_EQ(BasicDialog::state, BasicDialog::State::Hide);

    Open("ServiceTest");
    Tap({200, 350});
    EXPECT_TRUE(GetEngine().WantsToQuit());
}

}  // namespace
}  // namespace lanternfall
