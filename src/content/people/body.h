#pragma once

#include "content/people/torso_shape.h"

namespace Quillo::Content {

/// The dressed trunk, in the figure's space.
Model TorsoModel(const Figure& figure, const TorsoShape& shape);
/// Adds an extra that is worn on the trunk; any other adds nothing.
void AddTorsoExtra(Model& torso, const Worn<Extra>& extra, const TorsoShape& shape);

// The pieces of the right arm and leg, each hanging from its joint at the origin.

Model UpperArmModel(const Figure& figure, float girth);
Model ForeArmModel(const Figure& figure, float girth);
Model HandModel(const Figure& figure, float girth);
Model ThighModel(const Figure& figure, float girth);
Model ShinModel(const Figure& figure, float girth);
Model FootModel(const Figure& figure);

}  // namespace Quillo::Content
