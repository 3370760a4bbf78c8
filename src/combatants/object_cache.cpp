/*
 * Lends out copies of a template, using each copy's layer as the mark of whether it is free. Get
 * scans for the first free one, and Return starts Hide as a routine on the mission.
 */
#include "combatants/object_cache.h"

#include "game/mission.h"

namespace lanternfall {

SceneObject& ObjectCache::Add(const Template& original, int number) {
    SceneObject& copy = original.Instantiate();
    copy.Name += std::to_string(number);
    copy.SetActiveRecursively(false);
    copy.Layer = cache_free;
    return *objects_.emplace_back(&copy);
}

SceneObject* ObjectCache::Get() {
    constexpr Vector3 kOutOfSight{0, 0, 10000};
    for (SceneObject* object : objects_) {
        if (object->Layer != cache_free) continue;
        // The copy is moved before it is switched on, so it does not appear where it was last
        // used.
        object->GetTransform().SetPosition(kOutOfSight);
        object->Layer = cache_inuse;
        object->SetActiveRecursively(true);
        return object;
    }
    return nullptr;
}

bool ObjectCache::Return(SceneObject& object, float delay) {
    if (std::find(objects_.begin(), objects_.end(), &object) == objects_.end()) return false;
    if (Mission::Instance) Mission::Instance->StartRoutine(Hide(object, delay));
    return true;
}

Routine ObjectCache::Hide(SceneObject& object, float delay) {
    object.SetActiveRecursively(false);
    // The layer still says in use during the wait, so Get passes the copy over.
    co_await WaitForSeconds(delay);
    // After a second return of the same object it may be in play again by now.
    if (!object.IsActiveSelf()) object.Layer = cache_free;
}

}  // namespace lanternfall
