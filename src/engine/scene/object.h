#pragma once

#include "engine/base/check.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quillo {

/// Whether a search of the tree looks into inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene that carries components. The scene owns it; hold it by Handle.
class Object final : public Transform {
public:
    /// An empty, active object. Without a parent it lasts until the next scene change.
    static Object& Create(std::string name, Transform* parent = nullptr);

    /// Creates an object and keeps it dormant while `fill` runs, so that creation hooks see finished values.
    static Object& Build(std::string name, Transform* parent, const std::function<void(Object&)>& fill);

    Object& AddChild(std::string name, Vec3 localPosition = {}, Vec3 localEuler = {});

    /// Takes effect at the end of the frame, children included. May be asked twice.
    void Destroy(float delay = 0);
    /// Destroy() has been called on it or on a parent, and the end of this frame will take it.
    bool IsDoomed() const;
    /// Makes it a root that scene changes leave alone.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }
    /// The names from its root down, for messages.
    std::string Path() const;

    /// Its own flag.
    bool IsActiveSelf() const { return m_isActiveSelf; }
    /// Its own flag and those of all its parents.
    bool IsActive() const { return m_isActive; }
    /// Runs the creation, enable or disable hooks of the whole subtree before it returns.
    void SetActive(bool active);

    /// Makes it the last child of `parent`; a root for null.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The first descendant of that name, depth first, active or not.
    Object* FindDescendant(std::string_view name) const;

    /// On an active object the creation and enable hooks run inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::HooksOf<T>()));
    }

    /// The first component that is a T; T may be a base class or an interface.
    template <class T>
    T* Find() const
    {
        for (const std::unique_ptr<Component>& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// As Find(), where a missing component is a checked failure.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            FailOnMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest parent, active or not.
    template <class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !m_parent ? found : m_parent->FindInParents<T>();
    }

    /// On this object or a descendant, depth first. ActiveOnly skips the branches that are switched off below here.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const
    {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i) {
            if (m_children[i]->IsSearchedBy(search))
                found = m_children[i]->FindInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> all;
        Collect(search, all);
        return all;
    }

    /// Calls `visit` for each component that is a T. The visitor may add components.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const
    {
        for (size_t i = 0, count = m_components.size(); i < count; ++i) {
            if (T* found = dynamic_cast<T*>(m_components[i].get()))
                visit(*found);
        }
    }

private:
    friend class SceneTree;

    explicit Object(std::string name);
    ~Object();

    Component& Attach(std::unique_ptr<Component> component, Component::HookSet hooks);
    void Link(Object* parent);
    void Unlink();
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Component*>& touched);
    bool IsSearchedBy(Search search) const { return m_isActiveSelf || search == Search::IncludeInactive; }
    [[noreturn]] void FailOnMissing(const std::type_info& type) const;

    template <class T>
    void Collect(Search search, std::vector<T*>& all) const
    {
        ForEach<T>([&](T& found) { all.push_back(&found); });
        for (const Object* child : m_children) {
            if (child->IsSearchedBy(search))
                child->Collect(search, all);
        }
    }

    std::string m_name;
    std::string m_tag;
    std::vector<std::unique_ptr<Component>> m_components;
    Layer m_layer = 0;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isHeldDormant = false;  ///< While it is being built, and while it is being destroyed.
    bool m_isDoomed = false;
    bool m_isKeptAcrossScenes = false;
};

inline Object& Transform::GetObject() { return static_cast<Object&>(*this); }
inline const Object& Transform::GetObject() const { return static_cast<const Object&>(*this); }
inline Transform& Component::GetTransform() const { return *m_object; }

/// The objects without a parent, oldest first.
const std::vector<Object*>& RootObjects();

/// Searches every active object of the scene: for start-up and tools, not for each frame.
template <class T>
std::vector<T*> FindAllInScene(Search search = Search::ActiveOnly)
{
    std::vector<T*> all;
    for (const Object* root : RootObjects()) {
        if (root->IsActive() || search == Search::IncludeInactive)
            std::ranges::copy(root->FindAllInChildren<T>(search), std::back_inserter(all));
    }
    return all;
}

template <class T>
T* FindInScene(Search search = Search::ActiveOnly)
{
    const std::vector<T*> all = FindAllInScene<T>(search);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Quillo
