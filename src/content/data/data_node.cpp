/*
 * Parses JSON text into one shared tree and hands out light nodes that point into it. The text is
 * searched for NUL bytes, then parsed through Reader, which refuses repeated names and deep
 * nesting while the tree is still growing. Stepping from a node gives another node on the same
 * tree; a step to something missing is kept as text instead. Readers check type and range, and a
 * failed check becomes a DataError that begins with the node's place.
 */
#include "content/data/data_node.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace lanternfall {

using Json = nlohmann::ordered_json;

// Must stay at one address and unchanged while nodes exist, since they hold bare pointers into
// Root.
struct DataNode::Document {
    std::string File;
    Json Root;
};

namespace {

// A float holds whole numbers up to this size exactly, and it fits an int, so Int uses it for its
// bounds too.
constexpr float kLargestNumber = 1e6f;
/// Readers and the error text recurse, so a file nested without end would overflow the stack.
constexpr int kDeepestNesting = 40;
constexpr std::size_t kLongestQuote = 60;

const Json& JsonOf(const void* value) { return *static_cast<const Json*>(value); }

// Escapes everything outside ASCII, so that the cut after 60 bytes cannot split a character of
// several bytes, and replaces invalid UTF-8, which would otherwise make dump throw in the middle
// of reporting another error.
std::string Quote(const void* value) {
    if (!value) return "nothing";
    const std::string text = JsonOf(value).dump(-1, ' ', true, Json::error_handler_t::replace);
    return text.size() <= kLongestQuote ? text : text.substr(0, kLongestQuote) + "...";
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string joined;
    for (const std::string_view name : names) joined.append(joined.empty() ? "" : ", ").append(name);
    return joined;
}

/// Builds the document as the parser reads it, and refuses a second member of one name in an object, which
/// would silently replace the first, so that a reader missed whatever the first one held.
class Reader {
public:
    Reader(Json& root, const std::string& file) : dom_(root), file_(file) {}

    bool null() { return Counted(dom_.null()); }
    bool boolean(bool value) { return Counted(dom_.boolean(value)); }
    bool number_integer(Json::number_integer_t value) { return Counted(dom_.number_integer(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Counted(dom_.number_unsigned(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Counted(dom_.number_float(value, text));
    }
    bool string(Json::string_t& value) { return Counted(dom_.string(value)); }
    bool binary(Json::binary_t& value) { return Counted(dom_.binary(value)); }
    bool start_object(std::size_t size) { return Open(true) && dom_.start_object(size); }
    bool start_array(std::size_t size) { return Open(false) && dom_.start_array(size); }
    // The container's own level is closed first, so that the finished object counts as an item of
    // the list around it.
    bool end_object() { return Close() && Counted(dom_.end_object()); }
    bool end_array() { return Close() && Counted(dom_.end_array()); }
    template <class Error>
    bool parse_error(std::size_t position, const std::string& last, const Error& error) {
        return dom_.parse_error(position, last, error);
    }

    bool key(Json::string_t& name) {
        std::vector<std::string>& names = open_.back().Names;
        const bool repeated = std::find(names.begin(), names.end(), name) != names.end();
        // Added before the throw, since Path ends with the last name: the second "a" in {"zones":
        // [{}, {"a": 1, "a": 2}]} is reported at zones[1].a.
        names.push_back(name);
        if (repeated) throw DataError(file_ + ": " + Path() + ": expected each name once in its object");
        return dom_.key(name);
    }

private:
    struct Level {
        bool IsObject = false;
        std::vector<std::string> Names;
        std::size_t Items = 0;
    };

    bool Open(bool object) {
        // The root is opened with nothing around it, so containers may lie 40 deep below it; one
        // more throws.
        if (open_.size() > kDeepestNesting) throw DataError(file_ + ": expected less deeply nested JSON");
        open_.push_back({.IsObject = object});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    /// After an item of a list.
    bool Counted(bool done) {
        // Items is thereby the index of the item being read: 2 after two finished ones. Objects
        // are placed by name and need no count.
        if (!open_.empty() && !open_.back().IsObject) ++open_.back().Items;
        return done;
    }

    /// As `DataNode::Place` writes it, up to the member last entered.
    std::string Path() const {
        std::string path;
        for (const Level& level : open_) {
            if (!level.IsObject) {
                path.append("[").append(std::to_string(level.Items)).append("]");
            } else if (!level.Names.empty()) {
                path.append(path.empty() ? "" : ".").append(level.Names.back());
            }
        }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    const std::string& file_;
    std::vector<Level> open_;
};

/// Writes the steps from `node` down to `target` after `path`, as `DataNode::Place` shows them.
bool FindPath(const Json& node, const void* target, std::string& path) {
    // Compares addresses, not contents, so that of two equal values the right one is found.
    if (&node == target) return true;
    if (!node.is_structured()) return false;
    const std::size_t before = path.size();
    std::size_t index = 0;
    for (const auto& member : node.items()) {
        if (node.is_object()) {
            path.append(path.empty() ? "" : ".").append(member.key());
        } else {
            path.append("[").append(std::to_string(index++)).append("]");
        }
        if (FindPath(member.value(), target, path)) return true;
        // Takes back a step that led nowhere; on success the path is left complete for the caller.
        path.resize(before);
    }
    return false;
}

/// Where a byte lies, as the parser's errors say it.
std::string LineAndColumn(std::string_view text, std::size_t at) {
    const std::size_t lineStart = text.rfind('\n', at);
    const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// Comments are allowed.
void Read(std::string_view text, Reader& reader, const std::string& file) {
    // The parser takes a NUL byte for the end of its text, as in a string of C, so that whatever followed one
    // would pass unread. No JSON text holds one outside a quote, nor a quote one unescaped.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw DataError(file + ": " + LineAndColumn(text, nul) + ": expected JSON text, not a NUL byte");
    try {
        // The first flag refuses anything after the value, the second skips comments. The result
        // is not needed, because the tree builder throws on a syntax error. A DataError from
        // Reader is no Json::exception and passes the catch below unchanged.
        Json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, true, true);
    } catch (const Json::exception& error) {
        const std::string_view what = error.what();
        throw DataError(file + ": " + std::string(what.substr(what.find("] ") + 2)));
    }
}

}  // namespace

// The document is in its final place before parsing, because Reader and the root node refer to its
// fields where they lie.
DataNode DataNode::Parse(std::string_view text, std::string file) {
    const auto document = std::make_shared<Document>();
    document->File = std::move(file);
    Reader reader(document->Root, document->File);
    Read(text, reader, document->File);
    DataNode root;
    root.document_ = document;
    root.value_ = &document->Root;
    return root;
}

// These tests are false for an absent node. A JSON null is present but of none of these types, so
// a reader with a fallback still throws for it.
bool DataNode::IsNumber() const { return value_ && JsonOf(value_).is_number(); }
bool DataNode::IsBool() const { return value_ && JsonOf(value_).is_boolean(); }
bool DataNode::IsText() const { return value_ && JsonOf(value_).is_string(); }
bool DataNode::IsList() const { return value_ && JsonOf(value_).is_array(); }
bool DataNode::IsObject() const { return value_ && JsonOf(value_).is_object(); }

DataNode DataNode::Child(const void* value, std::string_view step, std::string key) const {
    DataNode child;
    child.document_ = document_;
    child.value_ = value;
    child.key_ = std::move(key);
    if (!value) {
        // A step below an absent node keeps its anchor and lengthens the rest. If zones[1] lacks
        // "fight", asking it for "fight" and then for "x" gives the anchor zones[1] and the rest
        // ".fight.x".
        child.anchor_ = value_ ? value_ : anchor_;
        child.rest_.append(value_ ? "" : rest_).append(step);
    }
    return child;
}

DataNode DataNode::operator[](std::string_view key) const {
    // An absent node lets the step pass, so a chain of optional members needs no test at each
    // link.
    if (value_ && !IsObject()) Fail("an object");
    const Json* member = nullptr;
    if (value_) {
        const auto found = JsonOf(value_).find(key);
        if (found != JsonOf(value_).end()) member = &*found;
    }
    return Child(member, member ? "" : "." + std::string(key), std::string(key));
}

DataNode DataNode::At(std::size_t index) const {
    if (value_ && !IsList()) Fail("a list");
    const Json* item = value_ && index < JsonOf(value_).size() ? &JsonOf(value_)[index] : nullptr;
    return Child(item, item ? "" : "[" + std::to_string(index) + "]", {});
}

// Ends at the absent node that At gives for an index past the end. A null element is present and
// does not end it; a value that is no list throws in the first At.
std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items;
    while (DataNode item = At(items.size())) items.push_back(std::move(item));
    return items;
}

std::vector<DataNode> DataNode::Members() const {
    if (!value_) return {};
    if (!IsObject()) Fail("an object");
    std::vector<DataNode> members;
    for (const auto& member : JsonOf(value_).items()) {
        members.push_back(Child(&member.value(), "", member.key()));
    }
    return members;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!value_) return;
    if (!IsObject()) Fail("an object");
    for (const auto& member : JsonOf(value_).items()) {
        if (std::find(keys.begin(), keys.end(), member.key()) != keys.end()) continue;
        throw DataError(Place() + ": expected only the members " + Join(keys) + ", found \"" + member.key() +
                        "\"");
    }
}

float DataNode::Float() const {
    if (!IsNumber()) Fail("a number");
    return FloatIn(-kLargestNumber, kLargestNumber);
}

float DataNode::FloatIn(float low, float high) const {
    // Tested as a double, because a value such as 1e300 does not fit a float. The limit holds even
    // when `high` is larger.
    if (IsNumber() && std::abs(JsonOf(value_).get<double>()) <= kLargestNumber) {
        const auto number = JsonOf(value_).get<float>();
        // Compared as floats, like the bounds: as a double, the 0.1 of a file is slightly less
        // than 0.1f and would miss that lower bound.
        if (number >= low && number <= high) return number;
    }
    Fail("a number from " + ToText(low) + " to " + ToText(high));
}

int DataNode::Int() const { return IntIn(-static_cast<int>(kLargestNumber), static_cast<int>(kLargestNumber)); }

int DataNode::IntIn(int low, int high) const {
    if (value_ && JsonOf(value_).is_number_integer()) {
        // Read as a double, since 4294967297 could wrap round to 1 as an int and pass for a small
        // number.
        const auto number = JsonOf(value_).get<double>();
        if (number >= low && number <= high) return static_cast<int>(number);
    }
    Fail("a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

bool DataNode::Bool() const {
    if (!IsBool()) Fail("true or false");
    return JsonOf(value_).get<bool>();
}

// The reference points into the document and lasts as long as some node keeps that alive.
const std::string& DataNode::Text() const {
    if (!IsText()) Fail("a text");
    return JsonOf(value_).get_ref<const std::string&>();
}

Vector2 DataNode::Vec2() const {
    return Vec2In({-kLargestNumber, -kLargestNumber}, {kLargestNumber, kLargestNumber});
}

Vector2 DataNode::Vec2In(Vector2 low, Vector2 high) const {
    if (!IsList() || JsonOf(value_).size() != 2) Fail("a list of two numbers");
    return {At(0).FloatIn(low.x, high.x), At(1).FloatIn(low.y, high.y)};
}

Vector3 DataNode::Vec3() const { return Vec3In(-kLargestNumber, kLargestNumber); }

Vector3 DataNode::Vec3In(float low, float high) const {
    if (!IsList() || JsonOf(value_).size() != 3) Fail("a list of three numbers");
    return {At(0).FloatIn(low, high), At(1).FloatIn(low, high), At(2).FloatIn(low, high)};
}

Color DataNode::Rgba() const {
    const std::string_view text = IsText() ? Text() : std::string_view();
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        std::uint32_t digits = 0;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data() + 1, end, digits, 16).ptr == end) {
            if (text.size() == 7) return Color::FromHex(digits);
            // "#d6452f80" splits into the colour d6452f and the alpha 80, which is 128 of 255, or
            // about 0.5.
            return Color::FromHex(digits >> 8).WithAlpha(static_cast<float>(digits & 255) / 255);
        }
    }
    Fail("a colour such as \"#d6452f\"");
}

std::string DataNode::Place() const {
    std::string path;
    const void* present = value_ ? value_ : anchor_;
    if (document_ && present) FindPath(document_->Root, present, path);
    // Directly below the root the path is still empty, so ".music" is written without its dot.
    if (!value_) path.append(path.empty() && rest_.starts_with('.') ? rest_.substr(1) : rest_);
    const std::string file = document_ ? document_->File : "(no file)";
    return path.empty() ? file : file + ": " + path;
}

void DataNode::Fail(std::string_view expected) const {
    throw DataError(Place() + ": expected " + std::string(expected) + ", found " + Quote(value_));
}

void DataNode::FailToHave(std::string_view expected) const {
    throw DataError(Place() + ": expected " + std::string(expected));
}

void DataNode::FailOneOf(const std::vector<std::string_view>& names) const { Fail("one of " + Join(names)); }

}  // namespace lanternfall
