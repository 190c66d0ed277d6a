#pragma once

#include "engine/scene/component.h"

namespace Quillo {

class Character;

/// A companion of one Character, which introduces itself when it initialises.
class CharacterBehaviour : public Component {
public:
    Handle<Character> character;
};

}  // namespace Quillo
