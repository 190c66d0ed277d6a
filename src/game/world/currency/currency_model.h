#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Quillo {

class MeshRenderer;
struct Sprite;

/// One item of a stack. Flying pieces copy its mesh and material, and the rotation and scale of its object.
class CurrencyModel : public Component {
public:
    Handle<MeshRenderer> meshRenderer;
};

/// Makes a flat card, whose texture coordinates span 0..1, show a picture. The card's mesh is made once into `made`,
/// which later cards of the same shape and picture share.
void ShowOnCard(MeshRenderer& card, const Sprite& sprite, MeshRef& made);

}  // namespace Quillo
