#include "content/screens/screen_layout.h"

#include "content/data/assets.h"
#include "content/screens/canvas_effects.h"
#include "platform/application.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

/// Deeper than any real screen; a style that contains itself would otherwise never end.
constexpr int kMaxDepth = 48;

DataNode Lookup(const DataNode& table, const DataNode& name) {
    if (DataNode found = table[name.Text()]) return found;
    std::vector<DataNode> members = table.Members();
    std::vector<std::string_view> names;
    for (const DataNode& member : members) names.push_back(member.Key());
    name.FailOneOf(names);
}

Vector2 ReadPoint(const DataNode& node) {
    if (node.IsList()) return node.Vec2();
    return node.Choice<Vector2>({{"top-left", {0, 1}},
                                 {"top", {0.5f, 1}},
                                 {"top-right", {1, 1}},
                                 {"left", {0, 0.5f}},
                                 {"center", {0.5f, 0.5f}},
                                 {"right", {1, 0.5f}},
                                 {"bottom-left", {0, 0}},
                                 {"bottom", {0.5f, 0}},
                                 {"bottom-right", {1, 0}}});
}

SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->Object().Name == name) return &child->Object();
        if (SceneObject* found = FindBelow(child->Object(), name)) return found;
    }
    return nullptr;
}

}  // namespace

/// One entry of a screen file, seen together with the styles that it uses and the values given to them.
class ScreenLayout::Element {
public:
    Element(const DataNode& node, const DataNode& styles, const Element* outer)
        : styles_(styles), outer_(outer) {
        depth_ = outer ? outer->depth_ : 0;
        for (DataNode layer = node; layer;
             layer = layer["use"] ? Lookup(styles["styles"], layer["use"]) : DataNode()) {
            if (++depth_ > kMaxDepth) node.Fail("styles that do not contain themselves");
            layer.AllowOnly({"name",   "use",   "with",  "children", "active",  "only",    "anchor", "span",
                             "pivot",  "at",    "size",  "picture",  "fit",     "border",  "tint",   "blocks",
                             "fades",  "text",  "keys",  "font",     "height",  "color",   "align",  "valign",
                             "shadow", "click", "press", "release",  "enabled", "control", "motion", "phase"});
            layers_.push_back(layer);
        }
    }

    /// The entry's own value, else its style's. A text "$x" stands for the nearest "with" value of that name.
    DataNode operator[](std::string_view key) const {
        for (const DataNode& layer : layers_) {
            if (const DataNode value = layer[key]) return Resolve(value);
        }
        return {};
    }

    /// The style's children come first, so the entry's own draw over them.
    std::vector<DataNode> Children() const {
        std::vector<DataNode> children;
        for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
            for (const DataNode& child : (*layer)["children"].Items()) children.push_back(child);
        }
        return children;
    }

    bool IsWanted() const {
        const DataNode only = (*this)["only"];
        return !only || only.Choice<bool>({{"keyboard", true}, {"touch", false}}) == Application::HasKeyboard();
    }

    void AddRect(SceneObject& object) const {
        const Element& self = *this;
        auto& rect = object.Add<CanvasRect>();
        if (const DataNode span = self["span"]) {
            rect.AnchorMin = span.At(0).Vec2();
            rect.AnchorMax = span.At(1).Vec2();
        } else if (const DataNode anchor = self["anchor"]) {
            rect.AnchorMin = rect.AnchorMax = rect.Pivot = ReadPoint(anchor);
        } else if (!self["size"]) {
            rect.AnchorMin = {0, 0};
            rect.AnchorMax = {1, 1};
        }
        if (const DataNode pivot = self["pivot"]) rect.Pivot = ReadPoint(pivot);
        rect.Offset = self["at"].Vec2({});
        rect.Size = self["size"].Vec2({});
    }

    void AddImage(SceneObject& object) const {
        using Fit = CanvasImage::Fit;
        const Element& self = *this;
        auto& image = object.Add<CanvasImage>();
        if (const DataNode picture = self["picture"]) {
            if (!Assets::Exists("pictures/" + picture.Text() + ".png")) picture.Fail("the name of a picture");
            image.Picture = Assets::Picture(picture.Text());
        }
        if (const DataNode fit = self["fit"]) {
            image.Fits =
                fit.Choice<Fit>({{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}});
        }
        const Vector2 border = self["border"].Vec2({});
        image.BorderTexels = border.x;
        image.BorderUnits = border.y;
        image.Tint = ReadColor("tint", Color::White());
        image.BlocksTouches = self["blocks"].Bool(false);
        image.FadesChildren = self["fades"].Bool(false);
    }

    void AddText(SceneObject& object) const {
        const Element& self = *this;
        auto& text = object.Add<CanvasText>();
        const DataNode words = Application::HasKeyboard() && self["keys"] ? self["keys"] : self["text"];
        if (words.IsList()) {
            auto& rotation = object.Add<TextRotation>();
            for (const DataNode& line : words.Items()) rotation.Lines.push_back(line.Text());
        } else {
            text.Text = words.Text();
        }
        const DataNode font = self["font"];
        text.Font =
            Assets::Typeface(font ? font.Choice<const char*>({{"text", "text"}, {"title", "title"}}) : "text");
        text.FontSize = self["height"].Float(text.FontSize);
        text.Tint = ReadColor("color", Color::White());
        text.Shadow = ReadColor("shadow", text.Shadow);
        Align(text);
    }

    void AddMotion(SceneObject& object) const {
        using Kind = CanvasMotion::Kind;
        auto& motion = object.Add<CanvasMotion>();
        motion.Moves = (*this)["motion"].Choice<Kind>(
            {{"enter", Kind::Enter}, {"float", Kind::Float}, {"pulse", Kind::Pulse}});
        motion.Phase = (*this)["phase"].Float(0);
    }

private:
    DataNode Resolve(const DataNode& value) const {
        if (!value.IsText() || !value.Text().starts_with('$')) return value;
        const std::string_view name = std::string_view(value.Text()).substr(1);
        for (const Element* scope = this; scope; scope = scope->outer_) {
            for (const DataNode& layer : scope->layers_) {
                if (layer["with"] && layer["with"][name]) return layer["with"][name];
            }
        }
        value.Fail("a value that a \"with\" gives");
    }

    Color ReadColor(std::string_view key, Color fallback) const {
        const DataNode node = (*this)[key];
        if (!node) return fallback;
        return node.Text().starts_with('#') ? node.Rgba() : Lookup(styles_["colors"], node).Rgba();
    }

    void Align(CanvasText& text) const {
        if (const DataNode align = (*this)["align"]) {
            text.Align = align.Choice<TextAlign>(
                {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
        }
        if (const DataNode align = (*this)["valign"]) {
            text.Anchor = align.Choice<TextAnchor>(
                {{"top", TextAnchor::Top}, {"middle", TextAnchor::Middle}, {"bottom", TextAnchor::Bottom}});
        }
    }

    const DataNode& styles_;
    const Element* outer_;
    int depth_;
    /// The entry, then its style, then that one's style.
    std::vector<DataNode> layers_;
};

ScreenLayout ScreenLayout::Load(std::string_view name, SceneObject* parent) {
    return {Assets::Read("screens/" + std::string(name) + ".json"), Assets::Read("screens/styles.json"),
            parent};
}

ScreenLayout::ScreenLayout(const DataNode& element, const DataNode& styles, SceneObject* parent)
    : source_(element), styles_(styles), root_(&Build(Element(source_, styles_, nullptr), parent)) {
    if (!parent) root_->Add<Canvas>();
}

SceneObject& ScreenLayout::Build(const Element& element, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(element["name"].Text("Element"), parent);
    object.SetActive(element["active"].Bool(true));
    element.AddRect(object);
    if (element["picture"] || element["tint"]) element.AddImage(object);
    if (element["text"]) element.AddText(object);
    if (element["click"] || element["press"]) AddButton(element, object);
    if (element["motion"]) element.AddMotion(object);
    if (const DataNode control = element["control"]) {
        object.Add<ControlAnchor>().Which = control.Choice<Control>({{"stick", Control::Stick},
                                                                     {"x", Control::AttackX},
                                                                     {"o", Control::AttackO},
                                                                     {"roll", Control::Roll},
                                                                     {"use", Control::Use},
                                                                     {"pause", Control::Pause}});
    }
    for (const DataNode& node : element.Children()) {
        const Element child(node, styles_, &element);
        if (child.IsWanted()) Build(child, &object);
    }
    return object;
}

void ScreenLayout::AddButton(const Element& element, SceneObject& object) {
    auto& button = object.Add<CanvasButton>();
    button.Interactable = element["enabled"].Bool(true);
    // Opaque, so that a price that cannot be paid can still be read.
    button.DisabledShade = {0.66f, 0.64f, 0.68f};
    const Binding events[] = {{element["press"], &button.OnPress},
                              {element["release"], &button.OnRelease},
                              {element["click"], &button.OnClick}};
    for (const Binding& event : events) {
        if (event.Name) bindings_.push_back(event);
    }
}

SceneObject* ScreenLayout::Find(std::string_view path) const {
    SceneObject* object = root_;
    for (std::size_t start = 0; object && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        object = FindBelow(*object, path.substr(start, end - start));
        start = end + 1;
    }
    if (!object) FailToFind("an element named", path);
    return object;
}

void ScreenLayout::FailToFind(std::string_view what, std::string_view path) const {
    throw DataError(source_.Place() + ": expected " + std::string(what) + " \"" + std::string(path) + '"');
}

void ScreenLayout::Bind(const Handlers& handlers) const {
    std::vector<std::string_view> names;
    for (const auto& handler : handlers) names.push_back(handler.first);
    for (const Binding& binding : bindings_) {
        const auto handler = handlers.find(binding.Name.Text());
        if (handler == handlers.end()) binding.Name.FailOneOf(names);
        *binding.Slot = handler->second;
    }
}

}  // namespace lanternfall
