/*
 * Searches a model's tree by name, either level by level from the root or through the engine's own
 * descendant search.
 */
#include "game/characters/deep_child.h"

#include "engine/scene/object.h"

namespace Quillo::TransformDeepChildExtension {

Transform* FindDeepChild(Transform& root, std::string_view name)
{
    std::vector<Object*> queue{&root.GetObject()};
    // Goes by index because the queue grows during the walk, which may invalidate iterators.
    for (size_t next = 0; next < queue.size(); ++next) {
        Object* object = queue[next];
        if (object->Name() == name)
            return object;
        std::ranges::copy(object->Children(), std::back_inserter(queue));
    }
    return nullptr;
}

Transform* FindDeeperChild(const Transform& root, std::string_view name)
{
    return root.GetObject().FindDescendant(name);
}

}  // namespace Quillo::TransformDeepChildExtension
