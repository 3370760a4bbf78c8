/*
 * Checks how layout records turn the screen size into pixel rectangles, and how a record relates
 * to the sprite made from it. Areas are worked out when asked for, so a test sets the screen first
 * and needs no widget or scene to read them. Touch tests use the same areas, and Instance gives
 * the record currently in charge of its type.
 */
#include "gui/layout/controls_layout.h"
#include "gui/layout/hud_layout.h"
#include "gui/layout/score_layout.h"
#include "gui/layout/shop_layout.h"
#include "platform/input/input.h"
#include "support/gui_test.h"

namespace lanternfall {
namespace {

using LayoutTest = GuiTest;

TEST_F(LayoutTest, RecordsRoundUpToPixels) {
    UseScreen(800, 480);
    // The odd entries matter too: a record may have an empty area, a height given as 0 stays 0,
    // and one square area of 800 reaches beyond the 480-pixel height.
    const std::pair<Rect, Rect> cases[] = {
        {GuiJoystick::Instance().Area(), {64, 68, 96, 96}},
        {GuiJoystickHat::Area(), {84, 88, 56, 56}},
        {GuiButtonShop::Instance().Area(), {48, 408, 48, 48}},
        {GuiButtonX::Instance().Area(), {}},
        {GuiMoneyNumbers::Instance().Area(), {218, 399, 21, 24}},
        {GuiHealthBar::HArea(), {100, 432, 170, 20}},
        {Layout::Pixels(GuiBlood::BloodLeft(0), GuiBlood::BloodBottom(0), GuiBlood::BloodSize(), 0),
         {148, 195, 68, 0}},
        {GuiShopComboButtons::BArea(0), {127, 344, 277, 68}},
        {GuiShopComboButtons::BArea(7), {420, 98, 277, 68}},
        {GuiShopComboButtons::CArea(0), {133, 368, 199, 20}},
        {GuiShopComboButtons::IArea(0), {143, 248, 20, 20}},
        {GuiShopComboButtons::LArea(2), {244, 183, 52, 52}},
        {GuiShopBuyInfo::BArea(), {200, 168, 400, 144}},
        {GuiShopBuyInfo::OkArea(), {522, 166, 64, 57}},
        {GuiShopBuyInfo::CancelArea(), {217, 176, 93, 39}},
        {GuiShopBuyInfo::SArea(), {0, 0, 800, 800}},
        {GuiShopBackgroundMiddle::Instance().Area(), {90, 56, 640, 392}},
        {GuiShopButtonOk::Instance().Area(), {559, 66, 144, 24}},
        {GuiSwordNumbers::Area(), {604, 374, 20, 20}},
    };
    for (const auto& [actual, expected] : cases) EXPECT_TRUE(IsNear(actual, expected));
}

// The joystick stays square and follows the width: 96 at 800 becomes 122.88, hence 123, at 1024,
// and 57.6, hence 58, at 480.
TEST_F(LayoutTest, RecordsFollowTheScreenSize) {
    UseScreen(1024, 768);
    EXPECT_TRUE(IsNear(GuiScoreTable::CountArea(), {594, 527, 17, 32}));
    EXPECT_TRUE(IsNear(GuiScoreTable::FinalArea(), {783, 208, 21, 39}));
    EXPECT_TRUE(IsNear(GuiJoystick::Instance().Area(), {82, 108, 123, 123}));
    EXPECT_EQ(GuiJoystick::Instance().Center(), (Vector2{143, 169}));
    UseScreen(480, 320);
    EXPECT_TRUE(IsNear(GuiScoreTable::ScoreArea(), {367, 220, 8, 14}));
    EXPECT_EQ(GuiScoreTable::RowHeight(), 14);
    EXPECT_TRUE(IsNear(GuiJoystick::Instance().Area(), {39, 45, 58, 58}));
}

// The stick covers x 64 to 160 and y 68 to 164, so its far corner still counts. Its centre is
// {112, 116}: with radius 10, a point 9.5 away is inside and one exactly 10 away is not.
TEST_F(LayoutTest, ARectangleIncludesItsEdgeAndACircleDoesNot) {
    UseScreen(800, 480);
    const GuiJoystick& stick = GuiJoystick::Instance();
    EXPECT_TRUE(stick.IsInside({.Position = {160, 164}}));
    EXPECT_FALSE(stick.IsInside({.Position = {160.5f, 164}}));
    EXPECT_TRUE(stick.IsInside({.Position = {121.5f, 116}}, 10));
    EXPECT_FALSE(stick.IsInside({.Position = {122, 116}}, 10));
}

TEST_F(LayoutTest, ARecordOutlivesItsWidgetAndItsReplacement) {
    SpriteUI* ui = nullptr;
    LoadScene("First", [&] { ui = &AddSpriteUi(); });
    GuiSaving& first = GuiSaving::Instance();
    ASSERT_NE(first.AddTo(*ui), nullptr);
    LoadScene("Second", [] {});
    // The widget went with the first scene, so the record's reference has to read as empty instead
    // of pointing to it.
    EXPECT_FALSE(first.Sprite);
    {
        // A newly made record takes over as Instance, and its end at the closing brace hands the
        // role back to the earlier one.
        GuiSaving newer;
        EXPECT_EQ(&GuiSaving::Instance(), &newer);
    }
    EXPECT_EQ(&GuiSaving::Instance(), &first);
}

}  // namespace
}  // namespace lanternfall
