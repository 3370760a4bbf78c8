/*
 * Builds small screens from JSON and checks how elements take values from styles and how errors
 * are reported. Build joins a test's element with one fixed set of styles, and both tests do this
 * inside a scene that is being loaded. The styles are part of the cases: label needs words from
 * outside, corner supplies them, and loop contains itself.
 */
#include "content/screens/screen_layout.h"

#include <gmock/gmock.h>

#include "screens/screen_test.h"

namespace lanternfall {
namespace {

using ScreenLayoutTest = ScreenTest;

ScreenLayout Build(std::string_view element) {
    const DataNode styles = DataNode::Parse(R"({"colors": {"red": "#ff0000"}, "styles": {
        "label": {"text": "$words", "color": "red", "size": [100, 40]},
        "corner": {"use": "label", "anchor": "top-right", "with": {"words": "plain"}},
        "loop": {"children": [{"use": "loop"}]}}})",
                                            "styles.json");
    return {DataNode::Parse(element, "screen.json"), styles};
}

TEST_F(ScreenLayoutTest, AnElementInheritsFromItsStylesAndOverridesThem) {
    LoadScene("screen", [] {
        const ScreenLayout screen = Build(R"({"with": {"words": "outer"}, "children": [
            {"name": "A", "use": "corner", "at": [-10, -20]},
            {"name": "B", "use": "corner", "with": {"words": "own"}, "color": "#0000ff"},
            {"name": "Box", "children": [{"name": "A", "use": "label"}]}]})");
        // The nearest value of words wins: A gets the one from its style corner, B's own beats
        // that style, and the label in Box takes the outermost. The path Box/A is needed because
        // the name A occurs twice.
        EXPECT_EQ(screen.Find<CanvasText>("A")->Text, "plain");
        EXPECT_EQ(screen.Find<CanvasText>("B")->Text, "own");
        EXPECT_EQ(screen.Find<CanvasText>("Box/A")->Text, "outer");
        EXPECT_EQ(screen.Find<CanvasText>("A")->Tint, Color::FromHex(0xff0000));
        EXPECT_EQ(screen.Find<CanvasText>("B")->Tint, Color::FromHex(0x0000ff));
        // On a 1280 by 720 screen the top right corner, the offset and half the size give 1280 -
        // 10 - 50 = 1220 and 720 - 20 - 20 = 680.
        EXPECT_EQ(CanvasRect::Of(*screen.Find("A")).Center(), (Vector2{1220, 680}));
    });
}

TEST_F(ScreenLayoutTest, AFaultNamesTheFileThePlaceAndWhatWasExpected) {
    const struct {
        const char *Element, *Place, *Expected;
    } cases[] = {{R"({"children": [{"use": "lable"}]})", "screen.json: children[0].use", "label"},
                 {R"({"children": [{"sise": [1, 2]}]})", "screen.json: children[0]", "size"},
                 {R"({"picture": "unpainted"})", "screen.json: picture", "pictures/unpainted.png"},
                 {R"({"tint": "mauve"})", "screen.json: tint", "red"},
                 {R"({"anchor": "middle"})", "screen.json: anchor", "center"},
                 {R"({"click": "og"})", "screen.json: click", "go"},
                 {R"({"use": "label"})", "styles.json: styles.label.text", "with"},
                 {R"({"use": "loop"})", "styles.json: styles.loop", "contain themselves"},
                 {R"({"name": "Root"})", "screen.json", "an element named \"Needed\""}};
    LoadScene("screen", [&] {
        for (const auto& fault : cases) {
            // Building, binding and finding are wrapped together because any of them may throw.
            // The last case has a valid element and gets as far as Find.
            const auto wire = [&] {
                const ScreenLayout screen = Build(fault.Element);
                screen.Bind({{"go", [] {}}});
                screen.Find("Needed");
            };
            using namespace ::testing;
            // The matcher calls wire itself, and one message must hold both the place and the
            // expected word.
            EXPECT_THAT(wire,
                        ThrowsMessage<DataError>(AllOf(HasSubstr(fault.Place), HasSubstr(fault.Expected))))
                << fault.Element;
        }
    });
}

}  // namespace
}  // namespace lanternfall
