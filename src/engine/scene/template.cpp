/*
 * Turns a shared recipe into objects: MakeObject() runs it afresh for each one, while
 * PrototypeObject() keeps a single result on the shelf.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene_tree.h"

namespace Quillo {

struct Blueprint::Recipe {
    std::string name;
    std::function<void(Object&)> build;
    // Mutable, since templates share the recipe as const and the prototype is made on first
    // request.
    mutable Handle<Object> prototype;
};

Blueprint::Blueprint(std::string name, std::function<void(Object&)> build)
    : m_recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)}))
{
}

const std::string& Blueprint::Name() const { return GetRecipe().name; }

Object& Blueprint::MakeObject(Transform* parent, const std::function<void(Object&)>& adjust) const
{
    const Recipe& recipe = GetRecipe();
    return Object::Build(recipe.name, parent, [&](Object& root) {
        recipe.build(root);
        // After the recipe, so that it overrides authored values.
        if (adjust)
            adjust(root);
    });
}

const Object& Blueprint::PrototypeObject() const
{
    const Recipe& recipe = GetRecipe();
    if (!recipe.prototype)
        recipe.prototype = MakeObject(&GetSystem<SceneTree>().Shelf(), {});
    return *recipe.prototype;
}

const Blueprint::Recipe& Blueprint::GetRecipe() const
{
    Check(m_recipe != nullptr, "used an empty template");
    return *m_recipe;
}

}  // namespace Quillo
