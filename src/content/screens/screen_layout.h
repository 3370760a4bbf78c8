#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/data/data_node.h"
#include "content/screens/canvas_effects.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace lanternfall {

/// What a screen's buttons can do, by the names that its file uses.
using Handlers = std::map<std::string, std::function<void()>, std::less<>>;

/// A handler that calls a behaviour's method for as long as the behaviour lives. Without a behaviour it does
/// nothing, which lets the start-up check take a scene's handlers by their names before the scene exists.
template <class T, class... Args>
std::function<void()> Calling(T* target, void (T::*method)(Args...), Args... args) {
    return [alive = Handle<T>(target), method, args...] {
        if (alive) (alive.Get()->*method)(args...);
    };
}
template <class T, class... Args>
std::function<void()> Calling(T& target, void (T::*method)(Args...), Args... args) {
    return Calling(&target, method, args...);
}

/// "Chapter" and 3 give "Chapter3".
inline std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

/// One element of a screen file with the styles that it uses, read whole: what its canvas object will be made
/// of.
struct ScreenElement {
    struct Image {
        /// Empty for a plain rectangle.
        std::string Picture;
        std::optional<CanvasImage::Fit> Fits;
        Vector2 Border;
        Color Tint = Color::White();
        bool Blocks = false;
        bool Fades = false;
    };

    /// One line, or the lines that it shows by turns.
    struct Words {
        std::vector<std::string> Lines;
        bool Turns = false;
    };

    struct Text {
        Words OnPhone;
        /// On a computer, where they differ.
        std::optional<Words> OnComputer;
        const char* Font = "text";
        std::optional<float> Height;
        Color Tint = Color::White();
        std::optional<Color> Shadow;
        std::optional<TextAlign> Align;
        std::optional<TextAnchor> Anchor;
    };

    /// The names of its handlers, which the scene offers.
    struct Button {
        bool Enabled = true;
        DataNode Press;
        DataNode Release;
        DataNode Click;
    };

    struct Motion {
        CanvasMotion::Kind Moves = CanvasMotion::Kind::Enter;
        float Phase = 0;
    };

    std::string Name = "Element";
    bool Active = true;
    /// Left out on a computer (false) or on a phone (true).
    std::optional<bool> OnlyWithKeys;
    std::optional<Vector2> AnchorMin;
    std::optional<Vector2> AnchorMax;
    std::optional<Vector2> Pivot;
    Vector2 Offset;
    Vector2 Size;
    std::optional<struct Image> Picture;
    std::optional<struct Text> Label;
    std::optional<struct Button> Press;
    std::optional<struct Motion> Moves;
    std::optional<Control> Marks;
    std::vector<ScreenElement> Children;
    /// Its entry in the file.
    DataNode Source;
};

/// What a scene asks of its screen file by name: the elements that its code finds, as `ScreenLayout::Find`
/// takes them, and the handlers that it offers to the file's buttons.
struct ScreenNames {
    std::vector<std::string> Found;
    Handlers Offered;
};

/// Throws `DataError`, with the words that building would use, for a name that the screen's scene would find
/// and the screen lacks (on a phone or on a computer), or a button's handler that the scene does not offer.
void CheckNames(const ScreenElement& screen, const ScreenNames& names);

/// Reads an element and all below it with the styles of "screens/styles.json" (which describes the format), or
/// of `styles`. Throws `DataError` for any value that building would refuse.
ScreenElement ReadScreen(const DataNode& element, const DataNode& styles);
/// "screens/<name>.json".
ScreenElement ReadScreen(std::string_view name);

/// A tree of canvas objects built from a screen file. It serves while a scene is being wired; the objects
/// belong to the scene.
class ScreenLayout {
public:
    /// Builds "screens/<name>.json" under a canvas object, or without one as a canvas of its own. Its code
    /// finds only the elements that `NamesAskedOf` gives for the screen, which are those checked at start.
    static ScreenLayout Load(std::string_view name, SceneObject* parent = nullptr);
    ScreenLayout(const DataNode& element, const DataNode& styles, SceneObject* parent = nullptr);
    explicit ScreenLayout(const ScreenElement& element, SceneObject* parent = nullptr);

    SceneObject& Root() const { return *root_; }
    /// A descendant by name, or by names such as "Chapter3/Lock", each somewhere below the one before.
    SceneObject* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        T* component = Find(path)->Get<T>();
        if (!component) FailToFind("another kind of element as", path);
        return component;
    }

    /// Gives every button its handlers. A name that is not among them is an error in the file.
    void Bind(const Handlers& handlers) const;

private:
    struct Binding {
        DataNode Name;
        std::function<void()>* Slot;
    };

    SceneObject& Build(const ScreenElement& element, SceneObject* parent);
    void AddButton(const ScreenElement::Button& press, SceneObject& object);
    [[noreturn]] void FailToFind(std::string_view what, std::string_view path) const;

    /// For errors.
    DataNode source_;
    /// What code may find, for a screen read by its name; anything for one built from a node.
    std::optional<std::vector<std::string>> found_;
    std::vector<Binding> bindings_;
    SceneObject* root_;
};

}  // namespace lanternfall
