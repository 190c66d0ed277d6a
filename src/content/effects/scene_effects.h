#pragma once

namespace Quillo {
class Camera;
class Object;
}  // namespace Quillo

namespace Quillo::Content {

/// The effects manager with its splash, smoke and confetti, and the spawner of the effects that stations and
/// characters ask for by name.
void AddSceneEffects(Object& root);

/// The main camera's own: the graphics settings, the sky, the screen shake, the grade and the outline.
void DressMainCamera(Camera& camera);

}  // namespace Quillo::Content
