#pragma once

#include "host/graphics/typeface.h"
#include "host/resource_cache.h"
#include "platform/graphics/draw_list.h"

namespace lanternfall {

/// Sets a text in its area: finds the glyphs, wraps the lines and shrinks the size until all of it fits.
class TextLayout {
public:
    struct Letter {
        char32_t Character = 0;
        Typeface* Face = nullptr;
        int Glyph = 0;
        /// In ems, with the kerning toward the next letter.
        float Advance = 0;
        /// On the baseline, in pixels.
        Vector2 Pen;
    };

    /// `area` and `fontSize` are in the window's pixels and stand for those of `style`.
    void Set(std::string_view text, const ScreenDraw& style, const Rect& area, float fontSize);
    void DropDeadFonts() { faces_.DropDead(); }

    std::span<const Letter> Letters() const { return letters_; }
    int PixelsPerEm() const { return pixelsPerEm_; }

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// In ems, without the blanks at the end.
        float Width = 0;
    };

    void Shape(std::string_view text, const Ref<const Font>& font);
    Letter FindLetter(char32_t character, const Ref<const Font>& font);
    Line TakeLine(std::size_t begin, float room) const;
    /// False when the lines do not fit.
    bool Wrap(const Rect& area);
    float BlockHeight() const;
    void Place(const ScreenDraw& style, const Rect& area);

    ResourceCache<Font, Typeface> faces_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    int pixelsPerEm_ = 0;
};

}  // namespace lanternfall
