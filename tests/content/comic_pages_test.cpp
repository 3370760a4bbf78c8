#include <gmock/gmock.h>

#include <algorithm>

#include "content/comics/comic_scene.h"
#include "content/comics/tableau.h"
#include "content/content.h"
#include "content/data/assets.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

bool ShowsLit(const Prop& prop) { return IsLit(prop) || prop.Light; }

/// Of each prop of the stage, whether it is lit.
std::vector<bool> LitProps(const Landscape& stage) {
    std::vector<bool> lit;
    for (const PlacedProp& prop : stage.Props) lit.push_back(ShowsLit(*prop.Model));
    return lit;
}

using ComicPageTest = EngineTest;

// A page's "lamps" leaves that many of its set's lit props burning, the first ones in the set's list, and puts
// out the others; the page's own props burn as they are.
TEST_F(ComicPageTest, EveryPageShowsLitExactlyTheLampsThatItLeavesBurning) {
    InstallContent("assets");
    std::size_t mostPutOut = 0;
    for (const DataNode& scene : Assets::Read("scenes.json").Items()) {
        if (scene["kind"].Text() != "comic") continue;
        const DataNode pages = ReadComicScript(Assets::Read("comics/" + scene["script"].Text() + ".json"));
        for (std::size_t number = 0; number < pages.Items().size(); ++number) {
            SCOPED_TRACE(scene["name"].Text() + ", page " + std::to_string(number + 1));
            const ComicPage page = ReadComicPage(pages.At(static_cast<int>(number)));
            std::vector<bool> expected = LitProps(page.Stage);
            std::size_t litBefore = 0;
            std::size_t putOut = 0;
            for (std::size_t i = 0; i < page.SetProps; ++i) {
                if (expected[i] && litBefore++ >= page.Burning) {
                    expected[i] = false;
                    ++putOut;
                }
            }
            mostPutOut = std::max(mostPutOut, putOut);
            std::deque<Prop> cold;
            EXPECT_EQ(LitProps(LitStage(page, cold)), expected);
        }
    }
    EXPECT_GT(mostPutOut, 1u) << "no page puts out more than one lamp, so none shows how the second one goes";
}

}  // namespace
}  // namespace lanternfall
