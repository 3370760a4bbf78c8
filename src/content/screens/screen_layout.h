#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/data/data_node.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {

/// What a screen's buttons can do, by the names that its file uses.
using Handlers = std::map<std::string, std::function<void()>, std::less<>>;

/// A handler that calls a behaviour's method for as long as the behaviour lives.
template <class T, class... Args>
std::function<void()> Calling(T& target, void (T::*method)(Args...), Args... args) {
    return [alive = Handle<T>(&target), method, args...] {
        if (alive) (alive.Get()->*method)(args...);
    };
}

/// "Chapter" and 3 give "Chapter3".
inline std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

/// A tree of canvas objects built from a screen file. "screens/styles.json" describes the format.
/// It serves while a scene is being wired; the objects belong to the scene.
class ScreenLayout {
public:
    /// Builds "screens/<name>.json" under a canvas object, or without one as a canvas of its own.
    static ScreenLayout Load(std::string_view name, SceneObject* parent = nullptr);
    ScreenLayout(const DataNode& element, const DataNode& styles, SceneObject* parent = nullptr);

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
    class Element;

    struct Binding {
        DataNode Name;
        std::function<void()>* Slot;
    };

    SceneObject& Build(const Element& element, SceneObject* parent);
    void AddButton(const Element& element, SceneObject& object);
    [[noreturn]] void FailToFind(std::string_view what, std::string_view path) const;

    DataNode source_;
    DataNode styles_;
    std::vector<Binding> bindings_;
    SceneObject* root_;
};

}  // namespace lanternfall
