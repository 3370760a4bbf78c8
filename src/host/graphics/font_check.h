#pragma once

#include <cstdint>
#include <span>

namespace lanternfall {

/// True for a TrueType font that stb_truetype can read, measure, kern and draw without reading outside the
/// file, asserting or running out of memory. That library trusts every count and offset in a file, so
/// everything that it follows is checked here first: the tables, the character map that it picks, the metrics,
/// the kerning pairs and every glyph's outline, whose parts must nest without a loop and reach at most a few
/// ems.
bool IsWholeTrueTypeFont(std::span<const std::uint8_t> file);

}  // namespace lanternfall
