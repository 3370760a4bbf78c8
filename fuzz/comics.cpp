// Any bytes as a comic: refused with a `DataError` by the reader that the start-up check runs on it, or a comic
// whose every page reads, with the set, the props and the figures that it poses. Building a page takes a tenth
// of a second, which would leave a few inputs a second.
#include "content/cast/cast.h"
#include "content/comics/comic_scene.h"
#include "content/comics/tableau.h"
#include "support/harness.h"
#include "support/json_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("comics/fuzzed.json");
    static const ParsedFiles files = fuzz::BakedFilesWith(assets);
    fuzz::ReadAlone(assets, {data, size}, [&](Engine&) {
        static const ReadCharacters cast = ReadCast(files);
        const PropSources sources = fuzz::SharedSources(assets);
        for (const DataNode& page : ReadComicScript(files("comics/fuzzed.json")).Items()) {
            const ComicPage read = ReadComicPage(page, sources);
            read.Stage.Setting->Props.ReadEach();
            for (const ComicPage::Figure& figure : read.Cast) CheckFigure(figure.Who, figure.Clip, cast, files);
        }
    });
    return 0;
}
