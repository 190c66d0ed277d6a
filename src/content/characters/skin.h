#pragma once

#include "content/people/figure.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

#include <variant>

namespace Quillo {
class CharacterSkin;
}

namespace Quillo::Content {

struct AccessoryDesign {
    std::string name;
    std::variant<Worn<Hat>, Worn<Mask>> look;  ///< The style None stands for wearing nothing.
};

/// Its first accessory is the default.
struct SlotDesign {
    std::string name;
    std::vector<AccessoryDesign> accessories;
};

struct SkinDesign {
    Figure figure;
    std::vector<SlotDesign> slots;
    std::vector<Material> materials;  ///< For random looks.
    /// "paced" suits a Character. Whoever animates by units a second takes "character" or "person".
    std::string controller = "paced";
};

/// Its instances share their meshes, so make it once for all who look alike.
Template<CharacterSkin> SkinTemplate(std::string name, SkinDesign design);

/// The figure's head and shoulders, for the interface. One name is one picture.
Sprite PortraitOf(const std::string& name, const Figure& figure);

}  // namespace Quillo::Content
