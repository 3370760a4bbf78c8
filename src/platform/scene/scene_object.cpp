/*
 * Works out which objects are active and which components run. A change of activity goes down the
 * tree twice: `RefreshFlags` settles the flags, then `RunActivityCallbacks` calls `SyncRunning` on
 * the components, so a callback sees the whole subtree in its new state. Creation and destruction
 * are handed to the scene.
 */
#include "platform/scene/scene_object.h"

#include "platform/systems.h"

namespace lanternfall {

SceneObject::SceneObject(std::string name) : Name(std::move(name)), transform_(*this) {}

// Defined here because destroying the owned components needs the complete `Component`, which the
// header only declares.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Systems::Current().Scene.Create(std::move(name), parent);
}

SceneObject* SceneObject::Find(std::string_view name) {
    for (const auto& object : Systems::Current().Scene.Objects()) {
        if (object->active_ && object->Name == name) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::All() {
    std::vector<SceneObject*> all;
    for (const auto& object : Systems::Current().Scene.Objects()) {
        if (!object->destroyed_) all.push_back(object.get());
    }
    return all;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const Transform* child = transform_.Find(path);
    return child ? &child->Object() : nullptr;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void SceneObject::SetActiveRecursively(bool active) {
    SetFlags(active);
    RefreshActivity();
}

void SceneObject::SetFlags(bool active) {
    activeSelf_ = active;
    for (Transform* child : transform_.Children()) child->Object().SetFlags(active);
}

void SceneObject::RefreshActivity() {
    RefreshFlags();
    RunActivityCallbacks();
}

void SceneObject::RefreshFlags() {
    const bool wasActive = active_;
    // The parent's flag must be settled first, hence the walk from the top down. An object
    // switched on under an inactive parent stays inactive.
    active_ = activeSelf_ && !destroyed_ && (!Parent() || Parent()->active_);
    if (wasActive && !active_) {
        // Disabled components are told too: their routines end, though `SyncRunning` will find no
        // change in them.
        for (const auto& component : components_) component->OnObjectDeactivated();
    }
    for (Transform* child : transform_.Children()) child->Object().RefreshFlags();
}

// By index, because a callback may add components and children.
void SceneObject::RunActivityCallbacks() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SyncRunning();
    const std::vector<Transform*>& children = transform_.Children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Object().RunActivityCallbacks();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // On a destroyed object the component is born destroyed: it is never created and is freed with
    // the object.
    component->destroyed_ = destroyed_;
    components_.push_back(std::move(component));
    Systems::Current().Scene.Adopt(*components_.back());
}

bool SceneObject::IsDestroyed(const Component& component) { return component.destroyed_; }

void SceneObject::Destroy() { Systems::Current().Scene.Destroy(*this); }

void SceneObject::KeepAcrossScenes() {
    // Detached first, because `Scene::IsKept` asks only the root.
    transform_.SetParent(nullptr);
    kept_ = true;
}

void Component::SetComponentEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

void Component::Destroy() { Systems::Current().Scene.Destroy(*this); }

void Component::SyncRunning() {
    const bool running = created_ && enabled_ && !destroyed_ && object_->IsActive();
    // Stored before the callbacks, so that an `OnEnable` which disables its own component leads to
    // one `OnDisable`, from within.
    if (std::exchange(running_, running) == running) return;
    OnRunningChanged();
    running ? OnEnable() : OnDisable();
}

}  // namespace lanternfall
