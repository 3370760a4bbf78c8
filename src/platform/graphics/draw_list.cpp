/*
 * Fills the flat part of a frame's draw list: texts go into one shared string, and bordered
 * pictures become nine plain draws.
 */
#include "platform/graphics/draw_list.h"

namespace lanternfall {
namespace {

/// The four edges that cut a span into its two borders and its middle.
std::array<float, 4> Cuts(float start, float length, float border) {
    // Capped at half the length so that the cuts stay in order: (10, 100, 20) gives 10, 30, 90,
    // 110.
    border = std::min(border, length / 2);
    return {start, start + border, start + length - border, start + length};
}

}  // namespace

void DrawList::AddText(ScreenDraw draw, std::string_view text) {
    if (text.empty()) return;
    // An offset stays right when `Characters` grows and moves its storage; a pointer would not.
    draw.TextStart = Characters.size();
    draw.TextLength = text.size();
    Characters += text;
    Screen.push_back(std::move(draw));
}

void DrawList::AddSliced(const ScreenDraw& draw, float texels, float pixels) {
    // One width for both axes keeps the corners square: an area 30 high cuts a border of 20 to 15.
    pixels = std::min({pixels, draw.Area.Width / 2, draw.Area.Height / 2});
    const auto x = Cuts(draw.Area.x, draw.Area.Width, pixels);
    const auto y = Cuts(draw.Area.y, draw.Area.Height, pixels);
    const auto u = Cuts(draw.Uv.x, draw.Uv.Width, texels / static_cast<float>(draw.Picture->Width));
    const auto v = Cuts(draw.Uv.y, draw.Uv.Height, texels / static_cast<float>(draw.Picture->Height));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            ScreenDraw& slice = Screen.emplace_back(draw);
            slice.Area = {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            slice.Uv = {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
        }
    }
}

void DrawList::Clear() {
    Passes.clear();
    Meshes.clear();
    Joints.clear();
    Screen.clear();
    Characters.clear();
}

}  // namespace lanternfall
