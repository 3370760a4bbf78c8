/*
 * Turns the JSON entries of a screen into canvas objects in two steps. `ReadTree` lays an entry
 * over its styles through `Element` and gives a plain `ScreenElement` tree, refusing bad values on
 * the way. `ScreenLayout` then builds scene objects from that tree and notes the slot of each
 * named button event, which `Bind` fills once the scene has its scripts. `CheckNames` works on the
 * first tree alone, without a scene, so `ReadBelow` and `IsBuilt` have to follow the same order
 * and rule as `FindBelow` and `Build`.
 */
#include "content/screens/screen_layout.h"

#include "content/data/assets.h"
#include "content/screens/canvas_effects.h"
#include "content/screens/screen_names.h"
#include "platform/application.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

/// Deeper than any real screen; a style that contains itself would otherwise never end.
constexpr int kMaxDepth = 48;
/// Units of the game's screen that a size or an offset may span, twice its width and more.
constexpr float kFarthest = 4096;

// The members are gathered only for a missing name, so that the error can offer the keys that
// would have been accepted.
DataNode Lookup(const DataNode& table, const DataNode& name) {
    if (DataNode found = table[name.Text()]) return found;
    std::vector<DataNode> members = table.Members();
    std::vector<std::string_view> names;
    for (const DataNode& member : members) names.push_back(member.Key());
    name.FailOneOf(names);
}

// The vertical axis grows upward: "top-left" is {0, 1} and "bottom-right" is {1, 0}. A list gives
// the point in numbers, each from 0 to 1.
Vector2 ReadPoint(const DataNode& node) {
    if (node.IsList()) return node.Vec2In({0, 0}, {1, 1});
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

// Anchors and pivot that the file left out are not touched, so the component keeps its own
// defaults for them.
void AddRect(const ScreenElement& element, SceneObject& object) {
    auto& rect = object.Add<CanvasRect>();
    if (element.AnchorMin) rect.AnchorMin = *element.AnchorMin;
    if (element.AnchorMax) rect.AnchorMax = *element.AnchorMax;
    if (element.Pivot) rect.Pivot = *element.Pivot;
    rect.Offset = element.Offset;
    rect.Size = element.Size;
}

// With no picture named, the component gets a tint and no picture, which is how a plain rectangle
// is made. The border's first number counts texels of the picture, the second units of the screen.
void AddImage(const ScreenElement::Image& look, SceneObject& object) {
    auto& image = object.Add<CanvasImage>();
    if (!look.Picture.empty()) image.Picture = Assets::Picture(look.Picture);
    if (look.Fits) image.Fits = *look.Fits;
    image.BorderTexels = look.Border.x;
    image.BorderUnits = look.Border.y;
    image.Tint = look.Tint;
    image.BlocksTouches = look.Blocks;
    image.FadesChildren = look.Fades;
}

void AddText(const ScreenElement::Text& look, SceneObject& object) {
    auto& text = object.Add<CanvasText>();
    // A computer falls back to the phone's words when the file gives no "keys".
    const ScreenElement::Words& words =
        Application::HasKeyboard() && look.OnComputer ? *look.OnComputer : look.OnPhone;
    if (words.Turns) {
        object.Add<TextRotation>().Lines = words.Lines;
    } else {
        // `ReadWords` puts exactly one line here when the words do not turn. A `Words` filled by
        // hand must do so too, as `front` needs a line.
        text.Text = words.Lines.front();
    }
    text.Font = Assets::Typeface(look.Font);
    if (look.Height) text.FontSize = *look.Height;
    text.Tint = look.Tint;
    if (look.Shadow) text.Shadow = *look.Shadow;
    if (look.Align) text.Align = *look.Align;
    if (look.Anchor) text.Anchor = *look.Anchor;
}

// Shared by the check at start and by `ScreenLayout`, so a missing element is reported in the same
// words from both.
[[noreturn]] void FailToFindIn(const DataNode& screen, std::string_view what, std::string_view path) {
    throw DataError(screen.Place() + ": expected " + std::string(what) + " \"" + std::string(path) + '"');
}

// The reference points into `handlers` and lasts no longer than that map; `Bind` copies the
// function out of it.
const std::function<void()>& HandlerNamed(const Handlers& handlers, const DataNode& name) {
    const auto handler = handlers.find(name.Text());
    if (handler != handlers.end()) return handler->second;
    std::vector<std::string_view> names;
    for (const auto& offered : handlers) names.push_back(offered.first);
    name.FailOneOf(names);
}

/// Whether the element is built on a device with keys or without.
bool IsBuilt(const ScreenElement& element, bool withKeys) {
    // Without "only" the element is built everywhere. With "touch" the value is false, so it
    // matches a device without keys and no other.
    return !element.OnlyWithKeys || *element.OnlyWithKeys == withKeys;
}

/// As `FindBelow` finds in the built tree: depth first, in the order of the file.
const ScreenElement* ReadBelow(const ScreenElement& element, std::string_view name, bool withKeys) {
    for (const ScreenElement& child : element.Children) {
        // An element that is left out takes everything below it along, just as `Build` never
        // descends into it.
        if (!IsBuilt(child, withKeys)) continue;
        // A child is compared before its own descendants, and those before the next sibling. Where
        // a name occurs twice, this order decides which element is meant.
        if (child.Name == name) return &child;
        if (const ScreenElement* found = ReadBelow(child, name, withKeys)) return found;
    }
    return nullptr;
}

/// Each name of a path such as "Chapter3/Lock" somewhere below the one before, as `ScreenLayout::Find` goes.
template <class Node, class Below>
Node* FindPath(Node* node, std::string_view path, Below below) {
    // For "Chapter3/Lock" the first turn takes characters 0 to 8, "Chapter3", and the second
    // starts at 9 and takes "Lock" up to the end at 13; start becomes 14 and the loop stops. There
    // is no going back: if the first "Chapter3" holds no "Lock", a later "Chapter3" is not tried.
    // An empty path gives the starting node itself.
    for (std::size_t start = 0; node && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        node = below(*node, path.substr(start, end - start));
        start = end + 1;
    }
    return node;
}

// Called for the error that `HandlerNamed` throws; the handler it returns is dropped. Elements
// meant for the other kind of device are visited as well, whereas `Bind` meets only those that
// were built.
void CheckHandlers(const ScreenElement& element, const Handlers& offered) {
    if (element.Press) {
        for (const DataNode* name : {&element.Press->Press, &element.Press->Release, &element.Press->Click}) {
            if (*name) HandlerNamed(offered, *name);
        }
    }
    for (const ScreenElement& child : element.Children) CheckHandlers(child, offered);
}

// The counterpart of `ReadBelow` on live objects. A change to the order here must be made there
// too, or the check at start would approve a different element from the one found later.
SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
    for (const Transform* child : object.GetTransform().Children()) {
        if (child->Object().Name == name) return &child->Object();
        if (SceneObject* found = FindBelow(child->Object(), name)) return found;
    }
    return nullptr;
}

/// One entry of a screen file, seen together with the styles that it uses and the values given to them.
class Element {
public:
    // Collects the entry, the style it uses, the style that one uses, and so on. The depth carries
    // on from the outer element: an entry with one style reaches 2, and its plain child 3.
    // Counting across both is what stops a style whose children use the same style again, since
    // each `Element` on its own would have a short chain. "use" is read as written, without "$"
    // values.
    Element(const DataNode& node, const DataNode& styles, const Element* outer)
        : styles_(styles), outer_(outer) {
        depth_ = outer ? outer->depth_ : 0;
        for (DataNode layer = node; layer;
             layer = layer["use"] ? Lookup(styles["styles"], layer["use"]) : DataNode()) {
            if (++depth_ > kMaxDepth) node.Fail("styles that do not contain themselves");
            // Applies to styles as well as entries, so a misspelt key is an error wherever it
            // stands. A new key must be added to this list before any `Read` method can see it.
            layer.AllowOnly({"name",   "use",   "with",  "children", "active",  "only",    "anchor", "span",
                             "pivot",  "at",    "size",  "picture",  "fit",     "border",  "tint",   "blocks",
                             "fades",  "text",  "keys",  "font",     "height",  "color",   "align",  "valign",
                             "shadow", "click", "press", "release",  "enabled", "control", "motion", "phase"});
            layers_.push_back(layer);
        }
    }

    /// The entry's own value, else its style's. A text "$x" stands for the nearest "with" value of that name.
    DataNode operator[](std::string_view key) const {
        // The nearest layer that has the key wins outright; values from several layers are not
        // merged.
        for (const DataNode& layer : layers_) {
            if (const DataNode value = layer[key]) return Resolve(value);
        }
        return {};
    }

    // The constructor pushes the entry before any style, so the first layer is the entry itself.
    const DataNode& Entry() const { return layers_.front(); }
    const DataNode& Styles() const { return styles_; }

    /// The style's children come first, so the entry's own draw over them.
    std::vector<DataNode> Children() const {
        std::vector<DataNode> children;
        // Runs from the deepest style outward: for an entry that uses A, which uses B, the
        // children come as B's, A's, then the entry's.
        for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
            for (const DataNode& child : (*layer)["children"].Items()) children.push_back(child);
        }
        return children;
    }

    /// Everything but the children.
    ScreenElement Read() const {
        const Element& self = *this;
        ScreenElement read{.Name = self["name"].Text("Element"), .Active = self["active"].Bool(true)};
        if (const DataNode only = self["only"])
            read.OnlyWithKeys = only.Choice<bool>({{"keyboard", true}, {"touch", false}});
        ReadRect(read);
        // A tint alone is enough for an image. "border", "blocks" and "fades" are read only as
        // part of one, so they do nothing without a picture or a tint.
        if (self["picture"] || self["tint"]) read.Picture = ReadImage();
        if (self["text"]) read.Label = ReadText();
        // "click" or "press" makes the element a button; "release" and "enabled" count only beside
        // one of them.
        if (self["click"] || self["press"]) {
            read.Press = {.Enabled = self["enabled"].Bool(true),
                          .Press = self["press"],
                          .Release = self["release"],
                          .Click = self["click"]};
        }
        if (const DataNode motion = self["motion"]) {
            using Kind = CanvasMotion::Kind;
            read.Moves = {.Moves = motion.Choice<Kind>(
                              {{"enter", Kind::Enter}, {"float", Kind::Float}, {"pulse", Kind::Pulse}}),
                          .Phase = self["phase"].FloatIn(0, 1, 0)};
        }
        if (const DataNode control = self["control"]) read.Marks = ReadControl(control);
        return read;
    }

private:
    // Searches this element's "with" first, then outward. If a style's child has the text "$label"
    // and no "with" of its own, the search moves to the entry that used the style, whose "with"
    // may give "Play". The value found is returned as it stands, so a "$" in it is not followed
    // further. Only a value that is itself a text is replaced, not texts inside a list.
    DataNode Resolve(const DataNode& value) const {
        if (!value.IsText() || !value.Text().starts_with('$')) return value;
        const std::string_view name = std::string_view(value.Text()).substr(1);
        for (const Element* scope = this; scope; scope = scope->outer_) {
            for (const DataNode& layer : scope->layers_) {
                // The entry's layer comes before its styles, so a "with" in a style serves as a
                // default that the entry can override.
                if (layer["with"] && layer["with"][name]) return layer["with"][name];
            }
        }
        value.Fail("a value that a \"with\" gives");
    }

    void ReadRect(ScreenElement& read) const {
        const Element& self = *this;
        // A span sets the two anchors apart, and wins over "anchor" if both are given. An anchor
        // puts both at one point and the pivot there too. With neither, an element without a size
        // fills its parent, while one with a size leaves its anchors unset.
        if (const DataNode span = self["span"]) {
            read.AnchorMin = span.At(0).Vec2In({0, 0}, {1, 1});
            read.AnchorMax = span.At(1).Vec2In({0, 0}, {1, 1});
        } else if (const DataNode anchor = self["anchor"]) {
            read.AnchorMin = read.AnchorMax = read.Pivot = ReadPoint(anchor);
        } else if (!self["size"]) {
            read.AnchorMin = Vector2{0, 0};
            read.AnchorMax = Vector2{1, 1};
        }
        // Must follow the anchor, whose pivot it replaces: "top-left" with the pivot "center" puts
        // the element's middle on the corner.
        if (const DataNode pivot = self["pivot"]) read.Pivot = ReadPoint(pivot);
        read.Offset = self["at"].Vec2In({-kFarthest, -kFarthest}, {kFarthest, kFarthest}, {});
        // Where the anchors stand apart the size is added to the span between them, and may take from it; where
        // they meet it is the whole size, and one below zero turns the element inside out, out of every touch.
        const auto lowest = [&](float min, float max) { return min == max ? 0 : -kFarthest; };
        // Unset anchors are taken to meet at the centre, so a size without an anchor may not be
        // negative. The limit is chosen for each axis: a span from {0, 1} to {1, 1} allows a size
        // of {-40, 60}, 40 narrower than the parent and 60 high, but no negative height.
        const Vector2 min = read.AnchorMin.value_or(Vector2{0.5f, 0.5f});
        const Vector2 max = read.AnchorMax.value_or(Vector2{0.5f, 0.5f});
        read.Size =
            self["size"].Vec2In({lowest(min.x, max.x), lowest(min.y, max.y)}, {kFarthest, kFarthest}, {});
    }

    ScreenElement::Image ReadImage() const {
        using Fit = CanvasImage::Fit;
        const Element& self = *this;
        ScreenElement::Image image{.Border = self["border"].Vec2In({0, 0}, {kFarthest, kFarthest}, {}),
                                   .Tint = ReadColor("tint", Color::White()),
                                   .Blocks = self["blocks"].Bool(false),
                                   .Fades = self["fades"].Bool(false)};
        if (const DataNode picture = self["picture"]) {
            // Only the picture's name is kept in the tree; `AddImage` fetches the picture itself.
            Assets::Require(picture, "pictures/", picture.Text(), ".png");
            image.Picture = picture.Text();
        }
        if (const DataNode fit = self["fit"])
            image.Fits =
                fit.Choice<Fit>({{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}});
        return image;
    }

    // A list means lines shown by turns, even if it has a single one; a plain text means one fixed
    // line.
    static ScreenElement::Words ReadWords(const DataNode& words) {
        ScreenElement::Words read{.Turns = words.IsList()};
        if (!read.Turns) read.Lines.push_back(words.Text());
        for (const DataNode& line : read.Turns ? words.Items() : std::vector<DataNode>{})
            read.Lines.push_back(line.Text());
        return read;
    }

    ScreenElement::Text ReadText() const {
        const Element& self = *this;
        ScreenElement::Text text{.OnPhone = ReadWords(self["text"]),
                                 .Tint = ReadColor("color", Color::White())};
        if (self["keys"]) text.OnComputer = ReadWords(self["keys"]);
        // The field is a bare pointer, which is sound because each choice is a string literal and
        // lives as long as the program.
        if (const DataNode font = self["font"])
            text.Font = font.Choice<const char*>({{"text", "text"}, {"title", "title"}});
        if (self["height"]) text.Height = self["height"].FloatIn(1, 512);
        if (self["shadow"]) text.Shadow = ReadColor("shadow", {});
        if (const DataNode align = self["align"]) {
            text.Align = align.Choice<TextAlign>(
                {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
        }
        if (const DataNode align = self["valign"]) {
            text.Anchor = align.Choice<TextAnchor>(
                {{"top", TextAnchor::Top}, {"middle", TextAnchor::Middle}, {"bottom", TextAnchor::Bottom}});
        }
        return text;
    }

    static Control ReadControl(const DataNode& control) {
        return control.Choice<Control>({{"stick", Control::Stick},
                                        {"x", Control::AttackX},
                                        {"o", Control::AttackO},
                                        {"roll", Control::Roll},
                                        {"use", Control::Use},
                                        {"pause", Control::Pause}});
    }

    // The key goes through the layers and "$" first, so a "with" may give either form. A text that
    // starts with "#" is the colour itself; any other is a name under "colors", whose value must
    // be written out, as names there do not refer to one another.
    Color ReadColor(std::string_view key, Color fallback) const {
        const DataNode node = (*this)[key];
        if (!node) return fallback;
        return node.Text().starts_with('#') ? node.Rgba() : Lookup(styles_["colors"], node).Rgba();
    }

    // Held by reference, like the outer element by pointer, so an `Element` must not outlive
    // either. `ReadTree` keeps to this: each child lives only during its own call, while its
    // parent is still in use.
    const DataNode& styles_;
    const Element* outer_;
    // Layers counted from the outermost element through the last style of this one.
    int depth_;
    /// The entry, then its style, then that one's style.
    std::vector<DataNode> layers_;
};

ScreenElement ReadTree(const Element& element) {
    ScreenElement read = element.Read();
    read.Source = element.Entry();
    for (const DataNode& node : element.Children())
        read.Children.push_back(ReadTree(Element(node, element.Styles(), &element)));
    return read;
}

}  // namespace

ScreenElement ReadScreen(const DataNode& element, const DataNode& styles) {
    return ReadTree(Element(element, styles, nullptr));
}

ScreenElement ReadScreen(std::string_view name) {
    return ReadScreen(Assets::Read("screens/" + std::string(name) + ".json"),
                      Assets::Read("screens/styles.json"));
}

// Both kinds of device are tried whatever the game runs on, so a name missing on computers is also
// reported on a phone.
void CheckNames(const ScreenElement& screen, const ScreenNames& names) {
    CheckHandlers(screen, names.Offered);
    for (const std::string& path : names.Found) {
        for (const bool withKeys : {false, true}) {
            const auto below = [withKeys](const ScreenElement& element, std::string_view name) {
                return ReadBelow(element, name, withKeys);
            };
            if (!FindPath(&screen, path, below)) FailToFindIn(screen.Source, "an element named", path);
        }
    }
}

// The list is set even when it is empty, and then every `Find` on this screen throws. A layout
// built from a node leaves it unset and may look for anything.
ScreenLayout ScreenLayout::Load(std::string_view name, SceneObject* parent) {
    ScreenLayout layout(ReadScreen(name), parent);
    layout.found_ = NamesAskedOf(name).Found;
    return layout;
}

ScreenLayout::ScreenLayout(const DataNode& element, const DataNode& styles, SceneObject* parent)
    : ScreenLayout(ReadScreen(element, styles), parent) {}

// `Build` runs while `root_` is being initialised and already adds to `bindings_`, so `bindings_`
// must stay declared before `root_` in the class. The root is built whatever its "only" says,
// since that is asked of children alone.
ScreenLayout::ScreenLayout(const ScreenElement& element, SceneObject* parent)
    : source_(element.Source), root_(&Build(element, parent)) {
    if (!parent) root_->Add<Canvas>();
}

SceneObject& ScreenLayout::Build(const ScreenElement& element, SceneObject* parent) {
    SceneObject& object = SceneObject::Create(element.Name, parent);
    object.SetActive(element.Active);
    AddRect(element, object);
    if (element.Picture) AddImage(*element.Picture, object);
    if (element.Label) AddText(*element.Label, object);
    if (element.Press) AddButton(*element.Press, object);
    if (element.Moves) {
        auto& motion = object.Add<CanvasMotion>();
        motion.Moves = element.Moves->Moves;
        motion.Phase = element.Moves->Phase;
    }
    if (element.Marks) object.Add<ControlAnchor>().Which = *element.Marks;
    for (const ScreenElement& child : element.Children) {
        // The same rule as `IsBuilt`; the two must change together, or `CheckNames` would judge a
        // tree that is never built.
        if (!child.OnlyWithKeys || *child.OnlyWithKeys == Application::HasKeyboard()) Build(child, &object);
    }
    return object;
}

void ScreenLayout::AddButton(const ScreenElement::Button& press, SceneObject& object) {
    auto& button = object.Add<CanvasButton>();
    button.Interactable = press.Enabled;
    // Opaque, so that a price that cannot be paid can still be read.
    button.DisabledShade = {0.66f, 0.64f, 0.68f};
    // Each binding keeps the address of a function inside the button, so the button must still
    // exist when `Bind` writes through it. Events without a name are skipped and their slots left
    // alone.
    const Binding events[] = {
        {press.Press, &button.OnPress}, {press.Release, &button.OnRelease}, {press.Click, &button.OnClick}};
    for (const Binding& event : events) {
        if (event.Name) bindings_.push_back(event);
    }
}

// The whole path must be declared as it is asked for: "Chapter3" in the list does not cover
// "Chapter3/Lock". An undeclared path is the code's mistake and throws `std::logic_error`; a
// declared one that the screen lacks throws `DataError`. The result is never null.
SceneObject* ScreenLayout::Find(std::string_view path) const {
    // A name that the start-up check does not know would be found only once this scene is built.
    if (found_ && std::find(found_->begin(), found_->end(), path) == found_->end())
        throw std::logic_error(source_.Place() + ": \"" + std::string(path) +
                               "\" is not among the names that the screen's scene declares");
    SceneObject* object = FindPath(root_, path, FindBelow);
    if (!object) FailToFind("an element named", path);
    return object;
}

void ScreenLayout::FailToFind(std::string_view what, std::string_view path) const {
    FailToFindIn(source_, what, path);
}

// The layout itself does not change, as the functions are copied into the buttons. Binding again
// replaces the earlier ones.
void ScreenLayout::Bind(const Handlers& handlers) const {
    for (const Binding& binding : bindings_) *binding.Slot = HandlerNamed(handlers, binding.Name);
}

}  // namespace lanternfall
