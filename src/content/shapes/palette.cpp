/*
 * Turns colour texts into colours. Read splits the text at the star, looks the first part up among
 * the names, then tries it as hex digits, and shades the result by the number after the star. Add
 * stores what Read returns, so a name can build on those stored before it.
 */
#include "content/shapes/palette.h"

#include <charconv>
#include <cstdlib>

namespace lanternfall {
namespace {

constexpr float kMaxBrightness = 4;

std::optional<Color> ParseHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends short and is
    // refused.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Color::FromHex(rgb);
}

float ReadBrightness(const DataNode& color, std::size_t star) {
    if (star == std::string::npos) return 1;
    const char* start = color.Text().c_str() + star + 1;
    char* end = nullptr;
    const float brightness = std::strtof(start, &end);
    // The range check is negated so that NaN, which fails both comparisons, is refused as well.
    if (end == start || *end || !(brightness >= 0 && brightness <= kMaxBrightness)) {
        color.Fail("a brightness from 0 to 4 after the star");
    }
    return brightness;
}

}  // namespace

void Palette::Add(const DataNode& colors) {
    for (const DataNode& color : colors.Members()) {
        // Read runs before the name is stored, so "wood": "wood*0.8" darkens the wood known so
        // far.
        const Color value = Read(color);
        colors_[color.Key()] = value;
    }
}

Color Palette::Read(const DataNode& color) const {
    const std::size_t star = color.Text().find('*');
    const std::string_view name = std::string_view(color.Text()).substr(0, star);
    const float brightness = ReadBrightness(color, star);
    if (const auto named = colors_.find(name); named != colors_.end()) {
        if (noted_) noted_->emplace_back(name);
        return named->second.Shaded(brightness);
    }
    if (const auto hex = ParseHex(name)) return hex->Shaded(brightness);
    std::vector<std::string_view> names{"#rrggbb"};
    for (const auto& entry : colors_) names.push_back(entry.first);
    color.FailOneOf(names);
}

}  // namespace lanternfall
