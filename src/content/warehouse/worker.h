#pragma once

#include "engine/scene/template.h"
#include "game/world/currency/currency.h"

namespace Quillo {
class WorkerCharacter;
}

namespace Quillo::Content {

/// The hand whom a warehouse hires for that currency: tracksuit, beanie and backpack, with pockets for ten pieces.
Template<WorkerCharacter> WorkerTemplate(Currency::Type currency);

}  // namespace Quillo::Content
