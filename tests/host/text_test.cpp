/*
 * Checks how text is broken, sized and placed, first on the laid-out letters and at the end on
 * rendered pixels. Most tests adjust Style, call Set and compare the lines it returns, then ask
 * Layout for the details of that same text. Heights count upwards from the bottom of the area.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "content/data/assets.h"
#include "host/graphics/text_layout.h"
#include "host/offscreen/offscreen.h"
#include "platform/asset_files.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

using ::testing::ElementsAre;

class TextTest : public EngineTest {
public:
    TextTest() {
        Assets::Open("assets");
        Style.Font = Assets::Typeface("text");
    }

    /// Sets the text at 40 pixels and returns its lines.
    std::vector<std::u32string> Set(std::string_view text, float width, float height = 1000) {
        Layout.Set(text, Style, {0, 0, width, height}, 40);
        std::vector<std::u32string> lines;
        std::optional<float> baseline;
        for (const TextLayout::Letter& letter : Layout.Letters()) {
            // A letter on another baseline than the one before opens a line. The first letter does
            // so too, as the optional is still empty, so lines.back() exists.
            if (std::exchange(baseline, letter.Pen.y) != letter.Pen.y) lines.emplace_back();
            lines.back() += letter.Character;
        }
        return lines;
    }
    // The advance is in ems and the pen in pixels. There must be at least one letter.
    float RightEdge() const {
        return Layout.Letters().back().Pen.x + Layout.Letters().back().Advance * Layout.PixelsPerEm();
    }

    ScreenDraw Style{.Align = TextAlign::Left};
    TextLayout Layout;
};

TEST_F(TextTest, WrapsBetweenWordsAndAtLineEnds) {
    EXPECT_THAT(Set("one two three\n\nfour", 170), ElementsAre(U"one two ", U"three\n", U"\n", U"four"));
    EXPECT_EQ(Layout.PixelsPerEm(), 40);
}

TEST_F(TextTest, TakesChineseFromTheFallbackAndWrapsItAnywhereButBeforePunctuation) {
    // A copy, so that the fallback is not added to the typeface that Assets shares.
    const auto font = std::make_shared<Font>(*Style.Font);
    font->Fallback = Assets::Typeface("chinese");
    Style.Font = font;
    // Room for three characters of one em but not four. The lamp character would still fit on the
    // second line, but its full stop would then begin the third, so the two move down together.
    const float threeWide = 3.2f * 40;
    Set("A。", 1000);
    EXPECT_NE(Layout.Letters()[1].Face, Layout.Letters()[0].Face);
    EXPECT_NE(Layout.Letters()[1].Glyph, 0);
    EXPECT_THAT(Set("游戏名版本灯。", threeWide), ElementsAre(U"游戏名", U"版本", U"灯。"));
}

TEST_F(TextTest, ShrinksWhatDoesNotFit) {
    EXPECT_THAT(Set("Lamplighter", 100), ElementsAre(U"Lamplighter"));
    // The lower bound shows that the word shrinks no further than it must.
    EXPECT_THAT(RightEdge(), ::testing::AllOf(::testing::Gt(90), ::testing::Le(100)));
    Set("one two three four five six", 170, 60);
    EXPECT_LT(Layout.PixelsPerEm(), 30);
    EXPECT_GT(Layout.Letters().back().Pen.y, 0);
}

TEST_F(TextTest, KernsAndAligns) {
    Set("AH", 500);
    const float unkerned = Layout.Letters()[1].Pen.x;
    Set("AV", 500);
    // The A is the same in both pairs, so a nearer second letter is due to kerning.
    EXPECT_LT(Layout.Letters()[1].Pen.x, unkerned - 1);
    Style.Align = TextAlign::Right;
    Style.Anchor = TextAnchor::Top;
    Set("AV", 500);
    EXPECT_NEAR(RightEdge(), 500, 0.01f);
    EXPECT_GT(Layout.Letters()[0].Pen.y, 960);
}

TEST_F(TextTest, SurvivesMalformedTextAndACutFont) {
    // A stray byte and each sequence cut short become one question mark, and the g after a cut
    // sequence survives. As g is no hexadecimal digit, it also ends the escape before it.
    EXPECT_THAT(Set("\x80g\xc3\xa9\xe4g\xf0\x9f", 1000), ElementsAre(U"?gé?g?"));

    const TemporaryFolder folder;
    const std::vector<std::uint8_t> whole = ReadAsset(Style.Font->File, AssetKind::Font).Bytes;
    folder.Write("cut.ttf", std::string(whole.begin(), whole.begin() + whole.size() / 2));
    const auto font = std::make_shared<Font>();
    font->File = folder.Path("cut.ttf");
    Style.Font = font;
    Set("text", 1000);
    EXPECT_EQ(CountLogged("cut.ttf"), 1);
}

TEST_F(TextTest, LooksTheSameAfterTheAtlasHasOverflowed) {
    Offscreen gpu(1280, 720, Offscreen::Edges::Hard);
    DrawList list;
    list.AddText({.Area = {0, 0, 400, 100}, .Font = Style.Font, .FontSize = 50}, "Lanternfall");
    const Image alone = gpu.Capture(list);
    const auto isInk = [](PackedColor pixel) { return pixel.r == 255; };
    EXPECT_GT(std::count_if(alone.Pixels.begin(), alone.Pixels.end(), isInk), 500);

    // Thirty large sizes of five letters need more room than the atlas has. They lie above the 720
    // rows of the picture, so it must not change.
    for (float size = 300; size < 330; ++size) {
        list.AddText({.Area = {0, 2000, 4000, 400}, .Font = Style.Font, .FontSize = size}, "MWQHB");
    }
    // The second frame starts with the atlas as the overflow left it. More than one call shows
    // that the text no longer went through in a single batch.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_GT(gpu.Draw(list).DrawCalls, 1);
        EXPECT_EQ(std::memcmp(gpu.Read().Pixels.data(), alone.Pixels.data(), alone.Pixels.size() * 4), 0);
    }
}

}  // namespace
}  // namespace lanternfall
