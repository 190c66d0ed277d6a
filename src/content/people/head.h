#pragma once

#include "content/kit/model.h"
#include "content/people/figure.h"

// The pieces of a head, in the space of head_shape.h.
namespace Quillo::Content {

/// The skull with its ears, nose, brows and beard, and the extras that are worn on it.
Model HeadModel(const Figure& figure);
Model EyesModel(const Figure& figure);
Model MouthModel(const Figure& figure);

/// Only what would show beneath the hat.
Model HairModel(const Worn<Hair>& hair, Hat hat);
Model HatModel(const Worn<Hat>& hat);
Model MaskModel(const Worn<Mask>& mask);

}  // namespace Quillo::Content
