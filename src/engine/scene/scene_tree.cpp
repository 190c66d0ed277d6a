/*
 * Creates objects in a dormant state, wakes them and carries out their destruction. DestroyLater()
 * and RemoveLater() only queue; DestroyDoomed() empties the queues at a fixed point of the frame,
 * and DestroyNow() and RemoveNow() run the hooks before they free anything. The queues hold
 * handles, so an entry whose target has already gone is skipped.
 */
#include "engine/scene/scene_tree.h"

#include "engine/scene/time.h"

namespace Quillo {

Object& SceneTree::MakeDormant(std::string name, Transform* parent)
{
    auto* object = new Object(std::move(name));
    // Set before linking, so that the object is never in the tree without it.
    object->m_isHeldDormant = true;
    object->Link(parent ? &parent->GetObject() : nullptr);
    return *object;
}

void SceneTree::Wake(Object& object)
{
    object.m_isHeldDormant = false;
    object.RefreshActive();
}

Object& SceneTree::Shelf()
{
    if (!m_shelf) {
        m_shelf = new Object("Prototypes");
        m_shelf->m_isHeldDormant = true;
    }
    return *m_shelf;
}

void SceneTree::DestroyLater(Object& object, float delay)
{
    // A delayed object does not count as doomed yet. With a delay of 2 at time 10 it is doomed by
    // the first DestroyDoomed() at 12 or later.
    if (delay > 0)
        m_delayed.push_back({object, Time::Now() + delay});
    else if (!std::exchange(object.m_isDoomed, true))
        m_doomed.emplace_back(object);
}

void SceneTree::DestroyDoomed()
{
    std::erase_if(m_delayed, [this, now = Time::Now()](const Delayed& each) {
        // With a delay of 0 this adds to m_doomed, never to the list being erased from, and the
        // loop below destroys the object in the same call.
        if (each.object && each.time <= now)
            DestroyLater(*each.object, 0);
        return !each.object || each.time <= now;
    });

    // A destruction hook may doom something else.
    while (!m_doomed.empty() || !m_removed.empty()) {
        // Takes the whole batch out first, so that hooks append to a fresh vector and not to the
        // one being walked.
        for (const Handle<Component>& component : std::exchange(m_removed, {})) {
            if (component)
                RemoveNow(*component);
        }
        for (const Handle<Object>& object : std::exchange(m_doomed, {})) {
            if (object)
                DestroyNow(*object);
        }
    }
}

void SceneTree::DestroyRoots(Roots which)
{
    // Newest first, so that the services that were there from the start outlast their users.
    const auto isTaken = [which](const Object* root) { return which == Roots::All || !root->m_isKeptAcrossScenes; };
    for (;;) {
        // Searched anew each time, because the hooks may add, move or remove roots.
        const auto newest = std::find_if(roots.rbegin(), roots.rend(), isTaken);
        if (newest == roots.rend())
            break;
        DestroyNow(**newest);
    }
    if (which == Roots::All)
        delete std::exchange(m_shelf, nullptr);
}

void SceneTree::BroadcastPause(bool paused)
{
    for (Component* component : FindAllInScene<Component>()) {
        if (component->IsLive())
            Guarded([&] { component->OnPause(paused); });
    }
}

void SceneTree::BroadcastQuit()
{
    for (Component* component : FindAllInScene<Component>()) {
        if (component->IsLive())
            component->Call(&Component::OnQuit);
    }
}

void SceneTree::DestroyNow(Object& object)
{
    // Marked as doomed here too, since DestroyRoots() comes without a request; a hook that calls
    // Destroy() on it then queues nothing.
    object.m_isDoomed = object.m_isHeldDormant = true;
    object.RefreshActive();

    // The hooks may rescue an object from the subtree, or move another into it.
    for (bool ranAny = true; std::exchange(ranAny, false);) {
        for (Component* component : object.FindAllInChildren<Component>(Search::IncludeInactive)) {
            if (component->GetObject().IsWithin(object))
                ranAny |= RunDestroyHook(*component);
        }
    }
    object.Unlink();
    delete &object;
}

void SceneTree::RemoveNow(Component& component)
{
    component.SetEnabled(false);
    RunDestroyHook(component);
    std::vector<std::unique_ptr<Component>>& components = component.GetObject().m_components;
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held in a local until the function returns, so that the component's destructor runs when the
    // vector is already in order.
    const std::unique_ptr<Component> removed = std::move(*slot);
    components.erase(slot);
}

bool SceneTree::RunDestroyHook(Component& component)
{
    using Stage = Component::Stage;
    // A dormant component keeps its stage and gets no OnDestroy. For the others the stage changes
    // before the hook, which therefore runs once.
    if (component.m_stage == Stage::Dormant || std::exchange(component.m_stage, Stage::Destroyed) == Stage::Destroyed)
        return false;
    component.Reconcile();
    component.Call(&Component::OnDestroy);
    return true;
}

}  // namespace Quillo
