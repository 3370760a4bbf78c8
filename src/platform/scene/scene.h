#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace lanternfall {

/// Owns every object, and decides when creation callbacks run and when the destroyed are freed.
class Scene {
public:
    enum class Kept { Spare, Destroy };
    struct Listing {
        std::string Name;
        Scenes::Builder Build;
    };

    std::vector<Listing> Listings;
    int ActiveIndex = -1;
    int RequestedIndex = -1;

    SceneObject& Create(std::string name, SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    void Adopt(Component& component);
    /// Holds back the creation callbacks of all that `build` adds until the outermost build is done.
    void Build(const std::function<void()>& build);
    void BuildRequested();

    bool IsDeparting() const { return RequestedIndex >= 0; }
    /// False once the component's scene is departing.
    bool Hears(const Component& component) const { return !IsDeparting() || IsKept(component.Object()); }

    void Destroy(Component& component);
    void Destroy(SceneObject& object);
    /// Frees what was destroyed.
    void Sweep();
    void Clear(Kept kept);

private:
    static bool IsKept(const SceneObject& object);
    static void RunCreation(Component& component);
    void FreeDestroyed();

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> uncreated_;
    std::vector<Component*> dying_;
    std::uint64_t lastSerial_ = 0;
    int buildDepth_ = 0;
    bool needsSweep_ = false;
};

}  // namespace lanternfall
