#pragma once

namespace Quillo::Content {

/// Says which layers collide with and trigger which.
void SetUpLayerMatrix();

}  // namespace Quillo::Content
