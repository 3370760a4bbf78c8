/*
 * Owns the objects and carries them from creation to release. New components pass through `Adopt`,
 * which creates them at once or, inside `Build`, after the outermost build. Destruction has two
 * steps: `Destroy` marks and switches off at once, and `Sweep` later runs `OnDestroy` and frees
 * the memory, so that pointers stay good until then. `Scenes::Load` only records a request;
 * `BuildRequested` carries it out.
 */
#include "platform/scene/scene.h"

#include <cctype>

#include "platform/log.h"
#include "platform/scene/template.h"
#include "platform/systems.h"

namespace lanternfall {
namespace {

Scene& CurrentScene() { return Systems::Current().Scene; }

// `tolower` is undefined for negative values, hence the unsigned characters. The four-iterator
// `equal` also compares lengths, so a mere prefix does not match.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    SceneObject& object = *objects_.back();
    if (parent) {
        object.transform_.Link(&parent->transform_);
        // The new object has no components yet, so the parent's state can be copied without
        // callbacks.
        object.active_ = parent->active_;
    }
    return object;
}

void Scene::Adopt(Component& component) {
    // Serials begin at 1, so that `Serial() - 1` in `RunningList::Set` cannot wrap around.
    component.serial_ = ++lastSerial_;
    if (buildDepth_ > 0) {
        uncreated_.push_back(&component);
    } else {
        RunCreation(component);
    }
}

void Scene::RunCreation(Component& component) {
    // Destroyed before the build ended: it gets neither `OnCreate` nor, in `Sweep`, `OnDestroy`.
    if (component.destroyed_) return;
    component.OnCreate();
    component.created_ = true;
    component.SyncRunning();
}

void Scene::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // What was half built never comes to life, and goes with the scene.
        if (--buildDepth_ == 0) uncreated_.clear();
        throw;
    }
    if (--buildDepth_ > 0) return;
    // Taken out first: a callback may build a template of its own, which fills `uncreated_` again
    // during this walk.
    for (Component* component : std::exchange(uncreated_, {})) RunCreation(*component);
}

void Scene::BuildRequested() {
    // The request is cleared before building, so that the new scene does not count as departing
    // and may itself request a load.
    ActiveIndex = std::exchange(RequestedIndex, -1);
    Build(Scenes::Builder(Listings[ActiveIndex].Build));
}

bool Scene::IsKept(const SceneObject& object) {
    // Only the root's flag counts; a kept object that is given a parent later shares the fate of
    // that tree.
    return object.Parent() ? IsKept(*object.Parent()) : object.kept_;
}

void Scene::Destroy(Component& component) {
    if (std::exchange(component.destroyed_, true)) return;
    component.SyncRunning();
    component.OnLifeEnded();
    dying_.push_back(&component);
    needsSweep_ = true;
}

void Scene::Destroy(SceneObject& object) {
    if (std::exchange(object.destroyed_, true)) return;
    object.active_ = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) Destroy(*object.components_[i]);
    for (Transform* child : std::vector(object.transform_.Children())) Destroy(child->Object());
    needsSweep_ = true;
}

void Scene::Sweep() {
    // A destruction callback may destroy more.
    for (std::size_t i = 0; i < dying_.size(); ++i) {
        if (dying_[i]->created_) dying_[i]->OnDestroy();
    }
    // Tasks point to their hosts and must go before these are freed.
    Systems::Current().Scheduler.DropStopped();
    if (std::exchange(needsSweep_, false)) FreeDestroyed();
}

void Scene::FreeDestroyed() {
    for (Component* component : dying_) {
        std::erase_if(component->Object().components_,
                      [=](const auto& owned) { return owned.get() == component; });
    }
    dying_.clear();
    for (const auto& object : objects_) {
        const SceneObject* parent = object->Parent();
        // Where only one of the two dies, the link is cut, or the survivor would point to freed
        // memory.
        if (parent && parent->destroyed_ != object->destroyed_) object->transform_.Link(nullptr);
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

void Scene::Clear(Kept kept) {
    // Destruction callbacks may create objects, which must not leak into the next scene.
    for (bool found = true; found;) {
        found = false;
        for (SceneObject* object : SceneObject::All()) {
            if (kept == Kept::Spare && IsKept(*object)) continue;
            Destroy(*object);
            found = true;
        }
        Sweep();
    }
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = SceneObject::Create(Name, parent);
    // Inside another build this one only raises the depth, and the creation callbacks wait for the
    // outer one.
    CurrentScene().Build([&] { build_(root); });
    return root;
}

void Scenes::Add(std::string name, Builder build) {
    CurrentScene().Listings.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const Scene::Listing& listing : CurrentScene().Listings) names.push_back(listing.Name);
    return names;
}

int Scenes::Count() { return static_cast<int>(CurrentScene().Listings.size()); }

int Scenes::IndexOf(std::string_view name) {
    for (int index = 0; index < Count(); ++index) {
        if (SameIgnoringCase(CurrentScene().Listings[index].Name, name)) return index;
    }
    return -1;
}

void Scenes::Load(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return Log::Error("no scene \"" + std::string(name) + "\"");
    Load(index);
}

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= Count())
        return Log::Error("no scene number " + std::to_string(buildIndex));
    // A later request in the same frame replaces this one.
    CurrentScene().RequestedIndex = buildIndex;
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return ActiveIndex() < 0 ? none : CurrentScene().Listings[ActiveIndex()].Name;
}

int Scenes::ActiveIndex() { return CurrentScene().ActiveIndex; }

}  // namespace lanternfall
