#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace lanternfall {

/// A fault in an asset. Its text names the file, the place and what was expected.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON file that knows where it stands, so that every reader's errors can say so.
///
/// Asking for a missing member gives an absent node, which is false; reading that throws unless a fallback is
/// given. A value of the wrong type always throws. Copies are cheap and keep the document alive.
class DataNode {
public:
    /// Comments are allowed, and members keep their order. `file` is only used in errors.
    static DataNode Parse(std::string_view text, std::string file);

    DataNode() = default;
    explicit operator bool() const { return value_ != nullptr; }
    bool IsNumber() const;
    bool IsBool() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    DataNode operator[](std::string_view key) const;
    DataNode At(std::size_t index) const;
    /// The elements of a list, or the members of an object; none for an absent node.
    std::vector<DataNode> Items() const;
    std::vector<DataNode> Members() const;
    /// A member's name in its object.
    const std::string& Key() const { return key_; }
    /// Refuses any other member, which is how a misspelt name is found.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Numbers lie within a million of zero.
    float Float() const;
    float FloatIn(float low, float high) const;
    int Int() const;
    int IntIn(int low, int high) const;
    bool Bool() const;
    const std::string& Text() const;
    /// [x, y], [x, y, z], and "#rrggbb" or "#rrggbbaa".
    Vector2 Vec2() const;
    Vector3 Vec3() const;
    /// Each coordinate within its bounds.
    Vector2 Vec2In(Vector2 low, Vector2 high) const;
    Vector3 Vec3In(float low, float high) const;
    Color Rgba() const;
    /// The value that goes with the node's text.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const;

    float Float(float fallback) const { return *this ? Float() : fallback; }
    float FloatIn(float low, float high, float fallback) const { return *this ? FloatIn(low, high) : fallback; }
    Vector2 Vec2In(Vector2 low, Vector2 high, Vector2 fallback) const {
        return *this ? Vec2In(low, high) : fallback;
    }
    Vector3 Vec3In(float low, float high, Vector3 fallback) const {
        return *this ? Vec3In(low, high) : fallback;
    }
    int Int(int fallback) const { return *this ? Int() : fallback; }
    bool Bool(bool fallback) const { return *this ? Bool() : fallback; }
    std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
    Vector2 Vec2(Vector2 fallback) const { return *this ? Vec2() : fallback; }
    Vector3 Vec3(Vector3 fallback) const { return *this ? Vec3() : fallback; }
    Color Rgba(Color fallback) const { return *this ? Rgba() : fallback; }

    /// "levels/level0.json: zones[1].fight"
    std::string Place() const;
    /// The same for two nodes of one parsed document that stand for the same value; null for an absent node.
    const void* Identity() const { return value_; }
    /// Throws "<place>: expected <expected>, found <the value>".
    [[noreturn]] void Fail(std::string_view expected) const;
    [[noreturn]] void FailOneOf(const std::vector<std::string_view>& names) const;
    /// Throws "<place>: expected <expected>", for an object or list that lacks what was asked of it and would
    /// only be long to quote.
    [[noreturn]] void FailToHave(std::string_view expected) const;

private:
    struct Document;

    DataNode Child(const void* value, std::string_view step, std::string key) const;

    std::shared_ptr<const Document> document_;
    /// The parser's own type, kept out of this header because it is slow to compile.
    const void* value_ = nullptr;
    /// For an absent node, the nearest present one above it and the steps from there, as `Place` writes them.
    /// A present node's place is looked up only for an error, since readers step through thousands of nodes.
    const void* anchor_ = nullptr;
    std::string rest_;
    std::string key_;
};

template <class T>
T DataNode::Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) {
        if (IsText() && choice.first == Text()) return choice.second;
        names.push_back(choice.first);
    }
    FailOneOf(names);
}

}  // namespace lanternfall
