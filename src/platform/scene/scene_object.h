#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/transform.h"

namespace lanternfall {

class Component;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

/// A named node of the scene that carries components. The scene owns it.
class SceneObject : public Tracked {
public:
    /// A new active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name, or null. It walks the whole scene.
    static SceneObject* Find(std::string_view name);
    /// Every living object, active or not, in the order of creation.
    static std::vector<SceneObject*> All();
    /// The first such component of any object, active or not. It walks the whole scene.
    template <class T>
    static T* FindComponent();

    ~SceneObject();

    std::string Name;
    int Layer = 0;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    SceneObject* Parent() const { return transform_.Parent() ? &transform_.Parent()->Object() : nullptr; }
    SceneObject& CreateChild(std::string name) { return Create(std::move(name), this); }
    SceneObject* FindChild(std::string_view path) const;

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);
    /// Sets the flag of the object and of every descendant, and only then runs the callbacks.
    void SetActiveRecursively(bool active);

    /// While a scene or template is being built the creation callback waits for its end; otherwise it runs now.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component of that class or interface, or null.
    template <class T>
    T* Get() const;
    /// As `Get`, then through the descendants, depth first, active or not.
    template <class T>
    T* GetInChildren() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls the method on every component that has the interface, in the order in which they were added.
    template <class Interface, class... Params, class... Args>
    void Send(void (Interface::*message)(Params...), Args&&... args);

    /// Switches the object and its descendants off at once and frees them at the end of the frame.
    void Destroy();
    /// Keeps this object, detached from any parent, and its descendants across scene loads.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class Scene;
    friend class Scheduler;
    friend class Transform;

    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    static bool IsDestroyed(const Component& component);
    template <class T>
    T* ComponentAs(std::size_t index) const;
    void SetFlags(bool active);
    void RefreshActivity();
    void RefreshFlags();
    void RunActivityCallbacks();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = true;
    bool destroyed_ = false;
    bool kept_ = false;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (requires { added.template Subscribe<T>(); }) added.template Subscribe<T>();
    Attach(std::move(component));
    return added;
}

template <class T>
T* SceneObject::ComponentAs(std::size_t index) const {
    return IsDestroyed(*components_[index]) ? nullptr : dynamic_cast<T*>(components_[index].get());
}

template <class T>
T* SceneObject::Get() const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (T* found = ComponentAs<T>(i)) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Transform* child : transform_.Children()) {
        if (T* found = child->Object().GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindComponent() {
    for (const SceneObject* object : All()) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class Interface, class... Params, class... Args>
void SceneObject::Send(void (Interface::*message)(Params...), Args&&... args) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* receiver = ComponentAs<Interface>(i)) (receiver->*message)(args...);
    }
}

}  // namespace lanternfall
