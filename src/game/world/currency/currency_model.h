#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class MeshRenderer;
struct Sprite;

/// One item of a stack. Flying pieces copy its mesh and material, and the rotation and scale of its object.
class CurrencyModel : public Component {
public:
    Handle<MeshRenderer> meshRenderer;
};

/// Makes a flat card, whose texture coordinates span 0..1, show a picture.
void ShowOnCard(MeshRenderer& card, const Sprite& sprite);

}  // namespace Quillo
