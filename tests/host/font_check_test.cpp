/*
 * Builds a tiny TrueType font in memory and checks which damaged or odd variants are refused and
 * which still draw. A test edits the Tables or Glyphs of a TestFont, and Bytes then derives the
 * remaining tables and joins them into a file image. That image goes straight to
 * IsWholeTrueTypeFont, or through DrawA, which writes it to a temporary file and has a Typeface
 * find and rasterize the letter A. Edits must therefore come before the call to Bytes or DrawA.
 */
#include "host/graphics/font_check.h"

#include <gmock/gmock.h>

#include <map>

#include "host/graphics/typeface.h"
#include "platform/asset_files.h"
#include "platform/ui/font.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

// Masking keeps the low 16 bits, so a negative value comes out in two's complement: -1 gives FF
// FF.
std::string Big16(int value) { return {static_cast<char>(value >> 8 & 255), static_cast<char>(value & 255)}; }
std::string Big32(std::uint32_t value) {
    return Big16(static_cast<int>(value >> 16)) + Big16(static_cast<int>(value));
}

/// Points of a simple glyph, each on the curve and given as a 16-bit step from the one before.
std::string SimpleGlyph(std::vector<std::pair<int, int>> points, int boxTop = 700) {
    // The contour count and the box take the first ten bytes. The top of the box is a parameter of
    // its own so that a test can make it disagree with the points.
    std::string glyph = Big16(1) + Big16(0) + Big16(0) + Big16(500) + Big16(boxTop);
    glyph += Big16(static_cast<int>(points.size()) - 1) + Big16(0);
    glyph += std::string(points.size(), '\x01');
    for (const bool alongX : {true, false}) {
        int last = 0;
        for (const auto& [x, y] : points)
            glyph += Big16((alongX ? x : y) - std::exchange(last, alongX ? x : y));
    }
    return glyph;
}

const std::vector<std::pair<int, int>> kSquare = {{0, 0}, {500, 0}, {500, 700}, {0, 700}};

/// A font of the fewest tables that the reader needs, 1000 units to the em: glyph 0 is empty, glyph 1 is a
/// square 0.5 em wide and 0.7 em high, and "A" is glyph 1.
struct TestFont {
    TestFont() {
        std::string head(54, '\0');
        head.replace(0, 4, Big32(0x10000));
        head.replace(12, 4, Big32(0x5F0F3CF5));
        head.replace(18, 2, Big16(1000));
        Tables["head"] = head;
        Tables["hhea"] = Big32(0x10000) + std::string(30, '\0') + Big16(2);
        // The character map starts at byte 12, after a header of 4 bytes and one record of 8. The
        // delta 1 - 'A' is -64, which takes code 65 to glyph 1.
        Tables["cmap"] = Big16(0) + Big16(1) + Big16(3) + Big16(1) + Big32(12) + CharacterMap(1 - 'A');
        Glyphs = {"", SimpleGlyph(kSquare)};
    }

    /// Format 4, with "A" alone in a segment and the closing segment.
    static std::string CharacterMap(int delta) {
        // Sixteen values of two bytes make up the stated length of 32. In the closing segment a
        // delta of 1 wraps 0xFFFF round to glyph 0.
        return Big16(4) + Big16(32) + Big16(0) + Big16(4) + Big16(4) + Big16(1) + Big16(0) + Big16('A') +
               Big16(0xFFFF) + Big16(0) + Big16('A') + Big16(0xFFFF) + Big16(delta) + Big16(1) + Big16(0) +
               Big16(0);
    }

    std::string Bytes() const {
        std::map<std::string, std::string> tables = Tables;
        std::string glyf, loca;
        for (const std::string& glyph : Glyphs) {
            // Offsets are stored halved, so glyphs are padded to an even length. Glyph 0 is empty
            // because its start and end are both 0, and the 34 bytes of the square end at 17.
            loca += Big16(static_cast<int>(glyf.size() / 2));
            glyf += glyph + std::string(glyph.size() % 2, '\0');
        }
        const int count = static_cast<int>(Glyphs.size());
        // A table that a test has already put in Tables, such as its own loca or hmtx, is kept;
        // try_emplace fills in just those that are absent.
        tables.try_emplace("maxp", Big32(0x5000) + Big16(count));
        // Two glyphs have a full metric, matching the count in hhea, and later ones just a side
        // bearing of two bytes. There must be at least two glyphs, or the length here would be
        // negative.
        tables.try_emplace("hmtx",
                           Big16(0) + Big16(0) + Big16(600) + Big16(0) + std::string(2 * (count - 2), '\0'));
        tables.try_emplace("glyf", glyf);
        tables.try_emplace("loca", loca + Big16(static_cast<int>(glyf.size() / 2)));
        std::string directory = Big32(0x10000) + Big16(static_cast<int>(tables.size())) + std::string(6, '\0');
        std::string data;
        std::size_t offset = 12 + 16 * tables.size();
        // The map yields the tags in sorted order, which the directory needs. An offset is worked
        // out before its table is appended: with seven tables the first starts at 12 + 16 * 7 =
        // 124.
        for (const auto& [tag, table] : tables) {
            directory += tag + Big32(0) + Big32(static_cast<std::uint32_t>(offset + data.size())) +
                         Big32(static_cast<std::uint32_t>(table.size()));
            data += table + std::string((4 - table.size() % 4) % 4, '\0');
        }
        return directory + data;
    }

    std::map<std::string, std::string> Tables;
    std::vector<std::string> Glyphs;
};

// The span points into the text and must not outlive it. A temporary passed here lasts until the
// end of the full expression, so the result can go straight into a call but not into a variable.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FontCheckTest : public EngineTest {
protected:
    struct Drawn {
        int Glyph = 0;
        Typeface::Bitmap Bitmap;
    };

    /// The glyph of "A", and that glyph at 100 pixels to the em, as a typeface of the font draws it.
    Drawn DrawA(const TestFont& font) {
        folder_.Write("test.ttf", font.Bytes());
        Font file;
        file.File = folder_.Path("test.ttf");
        Typeface face(file);
        const int glyph = face.Find(U'A').Index;
        return {glyph, face.Rasterize(glyph, 100, 0)};
    }

private:
    TemporaryFolder folder_;
};

TEST_F(FontCheckTest, TakesTheBakedFontsAndASmallWholeOne) {
    for (const char* name : {"text", "title", "chinese"}) {
        EXPECT_TRUE(
            IsWholeTrueTypeFont(ReadAsset(std::string("assets/fonts/") + name + ".ttf", AssetKind::Font).Bytes))
            << name;
    }
    const Typeface::Bitmap square = DrawA(TestFont()).Bitmap;
    EXPECT_EQ(square.Image.Width, 50);
    EXPECT_EQ(square.Image.Height, 70);
    EXPECT_EQ(square.Image.At(25, 35).a, 255);
    EXPECT_TRUE(Problems().empty());
}

// The font's reader trusts the file, and each of these would have it read outside the file, assert, recurse
// without end or make a bitmap of any size.
TEST_F(FontCheckTest, RefusesWhatTheReaderWouldTrust) {
    // A contour count of -1 marks a glyph made of parts. In the cases below, part flags of 0 mean
    // that matching points place the part, and 2 means that an offset does. A pushed glyph becomes
    // number 2, so a part that names glyph 2 names its own glyph.
    const std::string compound = Big16(-1) + std::string(8, '\0');
    const struct {
        const char* Damage;
        std::function<void(TestFont&)> Do;
    } cases[] = {
        {"a part placed by matching points",
         [&](TestFont& font) { font.Glyphs.push_back(compound + Big16(0) + Big16(1) + Big16(0)); }},
        {"a part that holds itself",
         [&](TestFont& font) { font.Glyphs.push_back(compound + Big16(2) + Big16(2) + Big16(0)); }},
        {"points beyond eight ems",
         [](TestFont& font) {
             // At 1000 units to the em, 9000 units are nine ems.
             font.Glyphs[1] = SimpleGlyph({{0, 0}, {9000, 0}, {0, 700}});
         }},
        {"a last contour of one point off the curve",
         [](TestFont& font) {
             font.Glyphs[1] = font.Glyphs[1].substr(0, 10) + Big16(0) + Big16(0) + '\0' + Big16(0) + Big16(0);
         }},
        {"flags that run past the glyph", [](TestFont& font) { font.Glyphs[1].resize(20); }},
        {"a character map of high bytes", [](TestFont& font) { font.Tables["cmap"].replace(12, 2, Big16(2)); }},
        {"a segment search that starts elsewhere",
         [](TestFont& font) { font.Tables["cmap"].replace(20, 2, Big16(40)); }},
        {"no horizontal metrics", [](TestFont& font) { font.Tables["hhea"].replace(34, 2, Big16(0)); }},
        {"metrics of fewer glyphs than there are",
         [](TestFont& font) { font.Tables["hmtx"] = Big16(600) + Big16(0); }},
        {"no units to the em", [](TestFont& font) { font.Tables["head"].replace(18, 2, Big16(0)); }},
        {"offsets to glyphs past their table",
         [](TestFont& font) { font.Tables["loca"] = Big16(0) + Big16(0) + Big16(999); }},
        {"kerning pairs past their table",
         [](TestFont& font) {
             // The subtable claims 50 pairs and ends right after that count.
             font.Tables["kern"] = Big16(0) + Big16(1) + Big16(0) + Big16(6) + Big16(1) + Big16(50);
         }},
        {"paired glyphs that a pair set lacks",
         [](TestFont& font) {
             // The coverage gives glyph 1 the index 30000, while the pair table on the next line
             // has a set count of 0.
             const std::string coverage = Big16(2) + Big16(1) + Big16(1) + Big16(1) + Big16(30000);
             const std::string pairs = Big16(1) + Big16(10) + Big16(4) + Big16(0) + Big16(0) + coverage;
             const std::string lookup = Big16(2) + Big16(0) + Big16(1) + Big16(8);
             font.Tables["GPOS"] =
                 Big32(0x10000) + Big16(0) + Big16(0) + Big16(10) + Big16(1) + Big16(4) + lookup + pairs;
         }},
    };
    for (const auto& [damage, make] : cases) {
        TestFont font;
        make(font);
        EXPECT_FALSE(IsWholeTrueTypeFont(AsBytes(font.Bytes()))) << damage;
        EXPECT_EQ(DrawA(font).Bitmap.Image.Width, 0) << damage;
    }
    EXPECT_EQ(CountLogged("expected a whole TrueType font"), std::ssize(cases));

    std::string longDirectory = TestFont().Bytes();
    // With 200 entries of 16 bytes the directory would need 3212 bytes, and the whole file has
    // 320.
    longDirectory.replace(4, 2, Big16(200));
    EXPECT_FALSE(IsWholeTrueTypeFont(AsBytes(longDirectory)))
        << "a directory of more tables than the file holds";
}

TEST_F(FontCheckTest, DrawsWhatAFileMisstates) {
    TestFont lowBox;
    // A box 10 units high would be a single pixel at 100 pixels to the em, so a height of 70 shows
    // that the points decide the size.
    lowBox.Glyphs[1] = SimpleGlyph(kSquare, 10);
    EXPECT_EQ(DrawA(lowBox).Bitmap.Image.Height, 70)
        << "the box written in the glyph, which the points overflow";

    TestFont unknownGlyph;
    unknownGlyph.Tables["cmap"] = unknownGlyph.Tables["cmap"].substr(0, 12) + TestFont::CharacterMap(999 - 'A');
    EXPECT_TRUE(IsWholeTrueTypeFont(AsBytes(unknownGlyph.Bytes())));
    EXPECT_EQ(DrawA(unknownGlyph).Glyph, 0) << "a character mapped to a glyph that the font lacks";
    EXPECT_TRUE(Problems().empty());
}

TEST_F(FontCheckTest, RefusesAFileLargerThanAnyFontBeforeItReadsIt) {
    const TemporaryFolder folder;
    Font big;
    big.File = folder.Path("big.ttf");
    // The file begins with a whole font, so that its size is what gets it refused.
    WriteWithHole(big.File, TestFont().Bytes(), std::uintmax_t{1} << 31);
    EXPECT_EQ(Typeface(big).Find(U'A').Index, 0);
    EXPECT_EQ(CountLogged("big.ttf: size: expected at most 8388608 bytes for a font"), 1);
}

}  // namespace
}  // namespace lanternfall
