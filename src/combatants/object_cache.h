#pragma once

#include "platform/scene/routine.h"
#include "platform/scene/template.h"

namespace lanternfall {

/// A pooled object's layer tells whether it is taken.
inline constexpr int cache_inuse = 20;
inline constexpr int cache_free = 21;

/// A fixed number of copies of a template, lent out and taken back: enemies, cut bodies and arrows.
class ObjectCache {
public:
    /// Adds a free copy, switched off, with the number appended to its name.
    SceneObject& Add(const Template& original, int number);
    /// The first free copy, switched on and parked out of sight; null when all are taken.
    SceneObject* Get();
    /// Switches a copy off and frees it after the delay; false for an object of another pool.
    bool Return(SceneObject& object, float delay);

    const std::vector<SceneObject*>& Objects() const { return objects_; }

private:
    static Routine Hide(SceneObject& object, float delay);

    std::vector<SceneObject*> objects_;
};

}  // namespace lanternfall
