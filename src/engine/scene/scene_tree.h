#pragma once

#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace Quillo {

/// Owns every object, and carries out their destruction. Private to the scene layer.
class SceneTree : public System {
public:
    enum class Roots { OfTheScene, All };

    /// An object that stays inactive until Wake().
    Object& MakeDormant(std::string name, Transform* parent);
    static void Wake(Object& object);
    /// The parent of the templates' prototypes: never active, and not among the roots.
    Object& Shelf();

    void DestroyLater(Object& object, float delay);
    void RemoveLater(Component& component) { m_removed.emplace_back(component); }
    void DestroyDoomed();
    void DestroyRoots(Roots which);

    void BroadcastPause(bool paused);
    void BroadcastQuit();

    std::vector<Object*> roots;
    size_t objectCount = 0;
    /// A stack of the components that the activations in progress have yet to visit.
    std::vector<Component*> touched;

private:
    struct Delayed {
        Handle<Object> object;
        double time;
    };

    static void DestroyNow(Object& object);
    static void RemoveNow(Component& component);
    static bool RunDestroyHook(Component& component);

    std::vector<Handle<Object>> m_doomed;
    std::vector<Handle<Component>> m_removed;
    std::vector<Delayed> m_delayed;
    Object* m_shelf = nullptr;
};

}  // namespace Quillo
