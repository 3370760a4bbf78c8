/*
 * Turns UTF-8 text into placed letters. Set runs the steps in a fixed order: Shape finds glyphs
 * and advances once, Wrap cuts lines for the current size and is repeated at smaller sizes until
 * they fit, and Place gives each letter its pen. Advances and line widths are in ems, so a new
 * size needs no new shaping. The letters point to typefaces kept in faces_, so they must not be
 * used after DropDeadFonts has dropped one of those.
 */
#include "host/graphics/text_layout.h"

#include <bit>

namespace lanternfall {
namespace {

// In ems. The first baseline is where capitals look centred in a line that is one em high.
constexpr float kLineSpacing = 1.22f;
constexpr float kFirstBaseline = 0.82f;
constexpr int kSmallestSize = 5;
constexpr int kLargestSize = 500;
constexpr char32_t kMalformed = U'?';

// The text must not be empty. The leading ones of the first byte give the length, and the mask
// keeps its payload: E4 B8 AD has three, so 4, then 0x138, then 0x4E2D.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMalformed;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in the text, since it may begin the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kMalformed;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

bool IsBlank(char32_t character) { return character <= U' '; }
bool IsChinese(char32_t character) { return character >= 0x2e80; }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）,.!?:;)";
    // A blank stays at the end of the line before it, where it does not count toward the width.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    return (IsChinese(before) || IsChinese(after)) && kNeverFirst.find(after) == std::u32string_view::npos;
}

/// The share of the spare room that lies before the text; both enumerations run start, middle, end.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view text, const ScreenDraw& style, const Rect& area, float fontSize) {
    Shape(text, style.Font);
    // Each try takes off 1 plus a fortieth: 100 goes to 97, but 30 only to 29. At the smallest
    // size the text is placed even if it does not fit.
    pixelsPerEm_ = std::clamp(static_cast<int>(std::lround(fontSize)), kSmallestSize, kLargestSize);
    while (!Wrap(area) && pixelsPerEm_ > kSmallestSize) pixelsPerEm_ -= 1 + pixelsPerEm_ / 40;
    Place(style, area);
}

void TextLayout::Shape(std::string_view text, const Ref<const Font>& font) {
    letters_.clear();
    while (font && !text.empty()) {
        const Letter letter = FindLetter(TakeCharacter(text), font);
        // Glyph numbers mean something only within their own font, so there is no kerning across a
        // fallback.
        if (!letters_.empty() && letters_.back().Face == letter.Face) {
            letters_.back().Advance += letter.Face->Kerning(letters_.back().Glyph, letter.Glyph);
        }
        letters_.push_back(letter);
    }
}

TextLayout::Letter TextLayout::FindLetter(char32_t character, const Ref<const Font>& font) {
    Typeface& face = faces_.Get(font);
    const Typeface::Glyph glyph = face.Find(IsBlank(character) ? U' ' : character);
    // The chain of fallbacks must end. If no font has the character, the last one's glyph 0 is
    // shown.
    if (glyph.Index == 0 && font->Fallback) return FindLetter(character, font->Fallback);
    return {character, &face, glyph.Index, glyph.Advance};
}

// A word wider than the room is left whole, so that the text shrinks rather than splits it.
TextLayout::Line TextLayout::TakeLine(std::size_t begin, float room) const {
    // With advances of 1 and room for 4, "ab cd" saves a break before c with width 2, reaches
    // width 5 at d and returns "ab " as the line.
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.End < letters_.size();) {
        const Letter& letter = letters_[line.End];
        if (line.End > begin && MayBreakBetween(letters_[line.End - 1].Character, letter.Character)) {
            atLastBreak = line;
        }
        ++line.End;
        if (letter.Character == U'\n') break;
        pen += letter.Advance;
        if (!IsBlank(letter.Character)) line.Width = pen;
        if (line.Width > room && atLastBreak) return *atLastBreak;
    }
    return line;
}

bool TextLayout::Wrap(const Rect& area) {
    const float room = area.Width / pixelsPerEm_;
    bool fits = true;
    lines_.clear();
    // Each line takes at least one letter, so this ends. Wrapping goes on after a misfit, because
    // the lines of the smallest size are used anyway.
    for (std::size_t next = 0; next < letters_.size(); next = lines_.back().End) {
        lines_.push_back(TakeLine(next, room));
        fits = fits && lines_.back().Width <= room;
    }
    return fits && BlockHeight() <= area.Height + 1;
}

// The first line counts one em and each further one 1.22, so three lines at 20 pixels per em take
// 3.44 * 20 = 68.8 pixels.
float TextLayout::BlockHeight() const {
    return (1 + (static_cast<float>(lines_.size()) - 1) * kLineSpacing) * pixelsPerEm_;
}

void TextLayout::Place(const ScreenDraw& style, const Rect& area) {
    const float top = area.y + area.Height - (area.Height - BlockHeight()) * ShareBefore(style.Anchor);
    float baseline = top - kFirstBaseline * pixelsPerEm_;
    for (const Line& line : lines_) {
        float x = area.x + (area.Width - line.Width * pixelsPerEm_) * ShareBefore(style.Align);
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            letters_[i].Pen = {x, baseline};
            x += letters_[i].Advance * pixelsPerEm_;
        }
        baseline -= kLineSpacing * pixelsPerEm_;
    }
}

}  // namespace lanternfall
