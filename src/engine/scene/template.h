#pragma once

#include "engine/scene/object.h"

namespace Quillo {

/// The part of a Template that does not depend on its component.
class Blueprint {
public:
    explicit operator bool() const { return m_recipe != nullptr; }
    /// Copies of one template are equal.
    bool operator==(const Blueprint&) const = default;
    const std::string& Name() const;

protected:
    Blueprint() = default;
    Blueprint(std::string name, std::function<void(Object&)> build);

    Object& MakeObject(Transform* parent, const std::function<void(Object&)>& adjust) const;
    const Object& PrototypeObject() const;

private:
    struct Recipe;

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> m_recipe;
};

/// A recipe for an object whose root carries a T (or for any object, as `Template<>`). It may be empty; using an
/// empty one is a checked failure. T may be incomplete where the template is only stored.
///
///     Template<Barrier> barrier{"Barrier", [](Object& root) { root.Add<Barrier>().m_arm = root.AddChild("Arm"); }};
///     barrier.Instantiate(&tile).Open();
template <class T = Object>
class Template : public Blueprint {
public:
    Template() = default;
    Template(std::string name, std::function<void(Object& root)> build) : Blueprint(std::move(name), std::move(build))
    {
    }

    template <class U>
        requires std::same_as<T, Object> || std::derived_from<U, T>
    Template(const Template<U>& other) : Blueprint(other)
    {
    }

    /// The same recipe, for one who knows that its root carries a U. If it does not, using it is a checked failure.
    template <class U>
    Template<U> As() const
    {
        Template<U> typed;
        static_cast<Blueprint&>(typed) = *this;
        return typed;
    }

    /// The authored pose counts as local to `parent`.
    T& Instantiate(Transform* parent = nullptr) const { return Pick(MakeObject(parent, {})); }

    /// At a pose in the world.
    T& Instantiate(Transform* parent, Vec3 position, Quat rotation = kNoRotation) const
    {
        return Pick(MakeObject(parent, [&](Object& root) {
            root.SetPosition(position);
            root.SetRotation(rotation);
        }));
    }

    /// `adjust` may change authored fields before any hook runs.
    T& Instantiate(Transform* parent, const std::function<void(T&)>& adjust) const
    {
        return Pick(MakeObject(parent, [&](Object& root) { adjust(Pick(root)); }));
    }

    /// One shared instance outside the scene that is never activated, to read authored values from.
    const T& Prototype() const { return Pick(const_cast<Object&>(PrototypeObject())); }

private:
    static T& Pick(Object& root)
    {
        if constexpr (std::same_as<T, Object>)
            return root;
        else
            return root.Get<T>();
    }
};

}  // namespace Quillo
