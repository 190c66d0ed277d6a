/*
 * Turns a `SkinDesign` into a template that builds a dressed character. `SkinTemplate` keeps the
 * design and its meshes for all instances, and each instance gets a person, a `CharacterSkin` and
 * one child of the head for every accessory. The accessories' meshes are looked up by the address
 * of their design, so the design must outlive them and stay in place.
 */
#include "content/characters/skin.h"

#include "content/kit/lazy.h"
#include "content/people/person.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portraits.h"
#include "game/characters/skins/character_skin.h"

namespace Quillo::Content {
namespace {

struct SkinMeshes {
    PersonModel body;
    Dictionary<const AccessoryDesign*, MeshRef> accessories;
};

// Null stands for wearing nothing, and `AddSlot` then leaves out the renderer.
MeshRef MeshOf(const Worn<Hat>& hat) { return hat.style == Hat::None ? nullptr : HatMesh(hat); }
MeshRef MeshOf(const Worn<Mask>& mask) { return mask.style == Mask::None ? nullptr : MaskMesh(mask); }
void PutOn(Figure& figure, const Worn<Hat>& hat) { figure.hat = hat; }
void PutOn(Figure& figure, const Worn<Mask>& mask) { figure.mask = mask; }

SkinMeshes BuildMeshes(const SkinDesign& design)
{
    SkinMeshes meshes{PersonModel(design.figure), {}};
    for (const SlotDesign& slot : design.slots) {
        for (const AccessoryDesign& accessory : slot.accessories)
            meshes.accessories[&accessory] = std::visit([](const auto& look) { return MeshOf(look); }, accessory.look);
    }
    return meshes;
}

Sprite IconOf(const AccessoryDesign& accessory)
{
    Figure dummy;
    std::visit([&](const auto& look) { PutOn(dummy, look); }, accessory.look);
    // The prefix keeps an accessory's picture apart from other portraits of that name. Accessories
    // that share a name also share a picture.
    return PortraitOf("accessory " + accessory.name, dummy);
}

SkinAccessorySlot AddSlot(Object& head, const SlotDesign& design, const SkinMeshes& meshes)
{
    SkinAccessorySlot slot{.accessorySlotIdentifier = design.name};
    for (const AccessoryDesign& accessory : design.accessories) {
        // The list is still empty on the first pass alone, so the first accessory becomes the
        // default and the only active one.
        const bool isDefault = slot.skinAccessories.empty();
        Object& object = head.AddChild(accessory.name);
        object.SetActive(isDefault);
        if (const MeshRef& mesh = meshes.accessories.At(&accessory))
            object.Add<MeshRenderer>(mesh);
        slot.skinAccessories.push_back({accessory.name, isDefault, object, IconOf(accessory)});
        slot.displayedSprite = slot.skinAccessories.back().displayedSprite;
    }
    return slot;
}

}  // namespace

Template<CharacterSkin> SkinTemplate(std::string name, SkinDesign design)
{
    // Both lambdas hold this one design. With a copy in each, the addresses that `BuildMeshes`
    // stores would not match those that `AddSlot` looks up.
    const auto shared = std::make_shared<const SkinDesign>(std::move(design));
    const Lazy<SkinMeshes> meshes([shared] { return BuildMeshes(*shared); });
    return {std::move(name), [shared, meshes](Object& root) {
                AddPerson(root, meshes->body, shared->controller);
                auto& skin = root.Add<CharacterSkin>();
                skin.SetupBodyparts();
                skin.m_renderers = {root.Get<SkinnedMeshRenderer>()};
                skin.m_materials = shared->materials;
                // The person has to be added first, because the accessories hang on its "Head",
                // which is used without a check.
                for (const SlotDesign& slot : shared->slots)
                    skin.accessorySlots.push_back(AddSlot(*root.FindDescendant("Head"), slot, *meshes));
            }};
}

Sprite PortraitOf(const std::string& name, const Figure& figure)
{
    // The figure is copied into the lambda, so the lambda doesn't depend on the caller's object,
    // which in `IconOf` is a local.
    return Portraits::Of(name, [figure] { return PersonModel(figure).mesh->Data(); }, {.share = 0.6f});
}

}  // namespace Quillo::Content
