#pragma once

#include <cstdint>

#include "platform/scene/scene_object.h"

namespace lanternfall {

/// A part of a scene object. Made by `SceneObject::Add`; its constructor cannot reach the object yet.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    Transform& GetTransform() const { return object_->GetTransform(); }
    /// Rises in the order of creation.
    std::uint64_t Serial() const { return serial_; }

    bool IsComponentEnabled() const { return enabled_; }
    void SetComponentEnabled(bool enabled);
    /// Created, enabled, on an active object and not destroyed: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running_; }

    /// Stops this component at once and removes it at the end of the frame. Its object stays.
    void Destroy();

    /// Runs once the scene or template is built whole, on inactive objects too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs before anything that dies in the same frame is freed.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// The engine's own bookkeeping, which an override of `OnEnable` or `OnDisable` cannot skip.
    virtual void OnRunningChanged() {}
    virtual void OnObjectDeactivated() {}
    virtual void OnLifeEnded() {}
    void SyncRunning();

    SceneObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool destroyed_ = false;
};

}  // namespace lanternfall
