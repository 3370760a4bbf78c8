#pragma once

#include "gui/sprites/atlas_cell.h"
#include "platform/handle.h"
#include "platform/math/geometry.h"
#include "platform/screen.h"

namespace lanternfall {

class Sprite;
class SpriteUI;
struct Touch;

/// Widgets are laid out in fractions of the screen, from its lower left, and rounded up to whole pixels.
namespace Layout {

/// As a height: as many pixels as the width.
inline constexpr float kSquare = -1;

inline int Across(float fraction) { return CeilToInt(fraction * static_cast<float>(Screen::Width())); }
inline int Up(float fraction) { return CeilToInt(fraction * static_cast<float>(Screen::Height())); }
inline int Height(float height, float width) { return height == kSquare ? Across(width) : Up(height); }

constexpr Rect Pixels(int left, int bottom, int width, int height) {
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
            static_cast<float>(height)};
}
inline Rect Area(float left, float bottom, float width, float height) {
    return Pixels(Across(left), Up(bottom), Across(width), Height(height, width));
}
/// Unlike `Rect::Contains`, without the edges.
constexpr bool IsWithin(Vector2 point, const Rect& area) {
    return point.x > area.x && point.x < area.x + area.Width && point.y > area.y &&
           point.y < area.y + area.Height;
}

}  // namespace Layout

/// Declares where the part `P` of a static record is on the screen: the fractions `_PScreenLeft`,
/// `_PScreenBottom`, `_PScreenWidth` and `_PScreenHeight`, their pixels `PScreenLeft()` and so on, and
/// `PArea()`. The prefix may be empty.
#define LAYOUT_AREA(P, left, bottom, width, height)                                                     \
    static constexpr float _##P##ScreenLeft = left, _##P##ScreenBottom = bottom;                        \
    static constexpr float _##P##ScreenWidth = width, _##P##ScreenHeight = height;                      \
    static int P##ScreenLeft() { return Layout::Across(_##P##ScreenLeft); }                             \
    static int P##ScreenBottom() { return Layout::Up(_##P##ScreenBottom); }                             \
    static int P##ScreenWidth() { return Layout::Across(_##P##ScreenWidth); }                           \
    static int P##ScreenHeight() { return Layout::Height(_##P##ScreenHeight, _##P##ScreenWidth); }      \
    static Rect P##Area() {                                                                             \
        return Layout::Pixels(P##ScreenLeft(), P##ScreenBottom(), P##ScreenWidth(), P##ScreenHeight()); \
    }                                                                                                   \
    static_assert(width >= 0)

/// Declares the picture of the part `P`: `PUvLeft`, `PUvTop`, `PUvWidth`, `PUvHeight`, and all four as `PCell`.
#define LAYOUT_CELL(P, left, top, width, height)                                                     \
    static constexpr int P##UvLeft = left, P##UvTop = top, P##UvWidth = width, P##UvHeight = height; \
    static constexpr AtlasCell P##Cell { left, top, width, height }

/// One widget's place on the screen and its picture in the 1024 x 1024 atlas.
class GuiElementData {
public:
    GuiElementData(Rect fractions, AtlasCell cell);

    float _ScreenLeft;
    float _ScreenBottom;
    float _ScreenWidth;
    float _ScreenHeight;
    int _UvLeft;
    int _UvTop;
    int _UvWidth;
    int _UvHeight;
    /// Stored by whoever makes the widget. Records outlive scenes, so it reads as null after one.
    Handle<class Sprite> Sprite;

    int ScreenLeft() const { return Layout::Across(_ScreenLeft); }
    int ScreenBottom() const { return Layout::Up(_ScreenBottom); }
    int ScreenWidth() const { return Layout::Across(_ScreenWidth); }
    int ScreenHeight() const { return Layout::Height(_ScreenHeight, _ScreenWidth); }
    Rect Area() const { return Layout::Area(_ScreenLeft, _ScreenBottom, _ScreenWidth, _ScreenHeight); }
    /// On a whole pixel.
    Vector2 Center() const;

    int UvLeft() const { return _UvLeft; }
    int UvTop() const { return _UvTop; }
    int UvWidth() const { return _UvWidth; }
    int UvHeight() const { return _UvHeight; }
    AtlasCell Cell() const { return {_UvLeft, _UvTop, _UvWidth, _UvHeight}; }

    /// Makes the widget and keeps it in `Sprite`.
    class Sprite* AddTo(SpriteUI& batch);

    bool IsInside(const Touch& touch) const;
    bool IsInside(const Touch& touch, float radius) const;
};

/// A record of which the program has one: the newest that was constructed.
template <class Record>
class GuiRecord : public GuiElementData {
public:
    static Record& Instance() {
        if (!_Instance) {
            static Record first;
            _Instance = &first;
        }
        return static_cast<Record&>(*_Instance);
    }

    GuiRecord(const GuiRecord&) = delete;
    GuiRecord& operator=(const GuiRecord&) = delete;

protected:
    GuiRecord(Rect fractions, AtlasCell cell) : GuiElementData(fractions, cell) { _Instance = this; }
    ~GuiRecord() {
        if (_Instance == this) _Instance = nullptr;
    }

private:
    static inline GuiRecord* _Instance = nullptr;
};

/// Declares a record from its fractions (left, bottom, width, height) and its atlas cell.
#define LAYOUT_RECORD(Name, ...)           \
    struct Name : GuiRecord<Name> {        \
        Name() : GuiRecord(__VA_ARGS__) {} \
    }

/// The record of a widget that has no layout.
class GuiObjectsData {};

}  // namespace lanternfall
