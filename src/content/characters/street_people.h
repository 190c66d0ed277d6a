#pragma once

#include "engine/render/material.h"
#include "engine/scene/template.h"

#include <vector>

/// The city's people who can be beaten: rival gang fighters and passers-by.
namespace Quillo::Content {

/// Every kind of gang fighter. Each gang wears its own outfit (GangOutfits()) over whichever kind comes.
std::vector<Template<>> GangFighters();
/// By gang tier: the colours that the fighters of the four cities wear.
std::vector<Material> GangOutfits();
/// Someone out for a walk who never fights: he strolls about the open tiles until he is knocked down.
Template<> Stroller();
/// A passer-by who hits back when `aggressive`, and runs away otherwise.
Template<> PasserBy(bool aggressive);

}  // namespace Quillo::Content
