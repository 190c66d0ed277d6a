#include "engine/scene/object.h"

#include "engine/base/containers.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_tree.h"

#include <fmt/format.h>

namespace Quillo {

Object::Object(std::string name) : m_name(std::move(name)) { ++GetSystem<SceneTree>().objectCount; }

Object::~Object()
{
    // Each is taken off its list first, so that a destructor finds the tree whole.
    while (!m_children.empty()) {
        const Object* child = m_children.back();
        m_children.pop_back();
        delete child;
    }
    while (!m_components.empty()) {
        const std::unique_ptr<Component> component = std::move(m_components.back());
        m_components.pop_back();
    }
    --GetSystem<SceneTree>().objectCount;
}

Object& Object::Create(std::string name, Transform* parent)
{
    Object& object = GetSystem<SceneTree>().MakeDormant(std::move(name), parent);
    SceneTree::Wake(object);
    return object;
}

Object& Object::Build(std::string name, Transform* parent, const std::function<void(Object&)>& fill)
{
    Object& object = GetSystem<SceneTree>().MakeDormant(std::move(name), parent);
    fill(object);
    SceneTree::Wake(object);
    return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Vec3 localEuler)
{
    Object& child = Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    if (localEuler != Vec3(0))
        child.SetLocalEuler(localEuler);
    return child;
}

void Object::Destroy(float delay) { GetSystem<SceneTree>().DestroyLater(*this, delay); }

bool Object::IsDoomed() const { return m_isDoomed || (m_parent && m_parent->IsDoomed()); }

void Object::KeepAcrossScenes()
{
    m_isKeptAcrossScenes = true;
    SetParent(nullptr);
}

std::string Object::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void Object::SetActive(bool active)
{
    if (std::exchange(m_isActiveSelf, active) != active)
        RefreshActive();
}

void Object::SetParent(Transform* parent, Keep keep)
{
    if (parent == m_parent)
        return;
    Check(!parent || !parent->IsWithin(*this), "an object cannot be its own ancestor");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent ? &parent->GetObject() : nullptr);
    if (keep == Keep::WorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(glm::mix(scale / parentScale, LocalScale(), glm::equal(parentScale, Vec3(0))));
    }
    RefreshActive();
}

int Object::SiblingIndex() const { return IndexOf(Siblings(), this); }

void Object::SetSiblingIndex(int index)
{
    std::vector<Object*>& siblings = Siblings();
    RemoveFirst(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

Object* Object::FindDescendant(std::string_view name) const
{
    for (Object* child : m_children) {
        if (Object* found = child->m_name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component, Component::HookSet hooks)
{
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    attached.m_hooks = hooks;
    attached.Reconcile();
    return attached;
}

void Object::Link(Object* parent)
{
    m_parent = parent;
    Siblings().push_back(this);
    MarkMoved();
}

void Object::Unlink()
{
    // From the back: what leaves a long list is usually what came last.
    std::vector<Object*>& siblings = Siblings();
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

std::vector<Object*>& Object::Siblings() const
{
    return m_parent ? m_parent->m_children : GetSystem<SceneTree>().roots;
}

void Object::RefreshActive()
{
    const bool active = m_isActiveSelf && !m_isHeldDormant && (!m_parent || m_parent->m_isActive);
    if (active == m_isActive)
        return;

    // All flags change before any hook runs, and each component then looks at the flags as they are by its turn.
    std::vector<Component*>& touched = GetSystem<SceneTree>().touched;
    const size_t first = touched.size();
    SpreadActive(active, touched);
    for (size_t i = first, end = touched.size(); i < end; ++i)
        touched[i]->Reconcile();
    touched.resize(first);
}

void Object::SpreadActive(bool active, std::vector<Component*>& touched)
{
    m_isActive = active;
    for (const std::unique_ptr<Component>& component : m_components) {
        if (!active)
            component->StopAllRoutines();
        touched.push_back(component.get());
    }
    for (Object* child : m_children) {
        if (child->m_isActiveSelf && !child->m_isHeldDormant)
            child->SpreadActive(active, touched);
    }
}

void Object::FailOnMissing(const std::type_info& type) const
{
    Fail(fmt::format("{} has no {}", Path(), TypeName(type)));
}

const std::vector<Object*>& RootObjects() { return GetSystem<SceneTree>().roots; }

}  // namespace Quillo
