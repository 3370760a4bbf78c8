#include "host/graphics/typeface.h"

#include "host/read_file.h"
#include "platform/log.h"
#include "platform/ui/font.h"

namespace lanternfall {
namespace {

/// stb_truetype checks no offset, so it would read past the end of a file that was cut short.
bool HoldsAllItsTables(std::span<const std::uint8_t> file) {
    constexpr std::size_t kHeaderSize = 12;
    constexpr std::size_t kEntrySize = 16;
    const auto number = [&](std::size_t at, std::size_t bytes) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : file.subspan(at, bytes)) value = value << 8 | byte;
        return value;
    };
    if (file.size() < kHeaderSize) return false;
    for (std::size_t table = 0; table < number(4, 2); ++table) {
        const std::size_t entry = kHeaderSize + table * kEntrySize;
        if (entry + kEntrySize > file.size()) return false;
        if (number(entry + 8, 4) + number(entry + 12, 4) > file.size()) return false;
    }
    return true;
}

}  // namespace

Typeface::Typeface(const Font& font) : file_(ReadFile(font.File)) {
    if (HoldsAllItsTables(file_) && stbtt_InitFont(&info_, file_.data(), 0)) {
        emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&info_, 1);
    } else {
        Log::Error(font.File + ": expected a whole TrueType or OpenType font");
    }
}

Typeface::Glyph Typeface::Find(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew && emsPerUnit_ > 0) {
        const int index = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
        int advance = 0;
        stbtt_GetGlyphHMetrics(&info_, index, &advance, nullptr);
        entry->second = {index, advance * emsPerUnit_};
    }
    return entry->second;
}

float Typeface::Kerning(int leftGlyph, int rightGlyph) {
    const auto [entry, isNew] = kernings_.try_emplace(static_cast<std::uint32_t>(leftGlyph) << 16 | rightGlyph);
    if (isNew && emsPerUnit_ > 0) {
        entry->second = stbtt_GetGlyphKernAdvance(&info_, leftGlyph, rightGlyph) * emsPerUnit_;
    }
    return entry->second;
}

Typeface::Bitmap Typeface::Rasterize(int glyph, int pixelsPerEm, float shift) const {
    if (emsPerUnit_ <= 0) return {};
    const float scale = emsPerUnit_ * pixelsPerEm;
    int width = 0, height = 0, left = 0, top = 0;
    std::uint8_t* coverage =
        stbtt_GetGlyphBitmapSubpixel(&info_, scale, scale, shift, 0, glyph, &width, &height, &left, &top);
    if (!coverage) return {};
    Bitmap bitmap{Image::Filled(width, height, {}), left, -top - height};
    for (int i = 0; i < width * height; ++i) {
        PackedColor& pixel = bitmap.Image.At(i % width, height - 1 - i / width);
        pixel.r = pixel.g = pixel.b = pixel.a = coverage[i];
    }
    stbtt_FreeBitmap(coverage, nullptr);
    return bitmap;
}

}  // namespace lanternfall
