/*
 * Opens a dialog in a scene of its own, taps the labels it draws and checks which texts are drawn
 * afterwards. Open hands the pages and the store channel to a scene builder, and the tests then
 * read either the drawn texts or the dialog's own copy of the pages.
 */
#include "gui/basic_dialog.h"

#include "overlay/scene_scripts.h"
#include "overlay/vorn_settings.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

class BasicDialogTest : public GuiTest {
public:
    // Both values are static and would otherwise carry over into the next test.
    ~BasicDialogTest() override {
        BasicDialog::state = BasicDialog::State::Hide;
        VornSettings::appstore = VornSettings::Appstore::Default;
    }
    void Open(std::vector<std::string> pages, VornSettings::Appstore channel = {}) {
        // Pages and channel are captured by value, so the builder does not depend on Open's
        // parameters still existing.
        StartScene("Dialog", [=, this] {
            SceneObject& object = SceneObject::Create("Dialog");
            object.Add<VornSettings>().mAppstore = channel;
            object.Add<lanternfall::Test>();
            Dialog = &object.Add<BasicDialog>();
            Dialog->texts = pages;
        });
    }

    BasicDialog* Dialog = nullptr;
};

TEST_F(BasicDialogTest, PagesForwardClosesAndReopensOnTheFirstPage) {
    Open({"one", "two"});
    EXPECT_THAT(DrawnTexts(), ElementsAre("标题", "one", "关闭", "下一页"));
    TapText("下一页");
    EXPECT_THAT(DrawnTexts(), ElementsAre("标题", "two", "关闭"));
    TapText("关闭");
    EXPECT_THAT(DrawnTexts(), ElementsAre("显示"));
    TapText("显示");
    EXPECT_THAT(DrawnTexts(), ElementsAre("标题", "one", "关闭", "下一页"));
}

// With 480 as the height, a title of 1/15 is 32 pixels, a tenth of the shorter side, 320.
TEST_F(BasicDialogTest, WithoutPagesItCanOnlyBeClosedAndItsBarFollowsTheShorterSide) {
    UseScreen(320, 480);
    Open({});
    EXPECT_THAT(DrawnTexts(), ElementsAre("标题", "关闭"));
    EXPECT_FLOAT_EQ(Dialog->titleHeight, 1.0f / 15);
    EXPECT_FLOAT_EQ(Dialog->midX, 0.3325f);
}

// The mm channel marks both version labels in one text, while vornweb sets its name and leaves the
// text alone.
TEST_F(BasicDialogTest, OneStoreChannelRewritesTheLabels) {
    Open({"游戏名：a 版本：1 版本：2"}, VornSettings::Appstore::mm);
    EXPECT_EQ(Dialog->texts[0], "游戏名：MM-a MM版本：1 MM版本：2");
    Restart();
    Open({"版本：1"}, VornSettings::Appstore::vornweb);
    EXPECT_EQ(Dialog->texts[0], "版本：1");
    EXPECT_EQ(VornSettings::appstoreName, "vornweb");
}

}  // namespace
}  // namespace lanternfall
