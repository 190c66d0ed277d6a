#pragma once

namespace Quillo {
class Object;
class Transform;
}  // namespace Quillo

namespace Quillo::Content {

/// The main scene's cameras and their manager. All begin on `followPoint`.
void AddCameras(Object& parent, Transform& followPoint);

}  // namespace Quillo::Content
