// Any bytes as a font: it is refused, or its letters can be measured, kerned and drawn.
#include "platform/ui/font.h"
#include "host/graphics/typeface.h"
#include "platform/log.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    static const fuzz::AssetOverlay assets("fonts/fuzzed.ttf");
    Log::SetSink([](LogLevel, std::string_view) {});
    assets.Write({data, size});
    Font font;
    font.File = assets.File();
    Typeface face(font);
    int previous = 0;
    for (const char32_t character : U"Ag fi,.Wy\u00e9\u201c\u2026\u706f\u843d") {
        const Typeface::Glyph glyph = face.Find(character);
        face.Kerning(previous, glyph.Index);
        previous = glyph.Index;
        for (const int pixelsPerEm : {9, 40}) face.Rasterize(glyph.Index, pixelsPerEm, 0.5f);
    }
    return 0;
}
