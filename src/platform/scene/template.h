#pragma once

#include "platform/resources.h"
#include "platform/scene/scene_object.h"

namespace lanternfall {

/// A recipe for an object tree.
class Template : public Resource {
public:
    /// Fills a new root object, which bears the template's name, with components and children.
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string name, Builder build) : build_(std::move(build)) { Name = std::move(name); }

    /// Builds a copy whole and runs its creation callbacks at once. While a scene or another template is
    /// being built, they wait for the end of that.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    Builder build_;
};

}  // namespace lanternfall
