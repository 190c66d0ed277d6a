#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

#include <optional>

namespace Quillo {

/// How a model sits for its portrait. It faces +z, as every model does.
struct PortraitPose {
    float yaw = 20;    ///< Degrees that the camera stands round from straight ahead.
    float pitch = 12;  ///< Degrees that it looks down.
    float share = 1;   ///< 0..1: how much of the model's height is framed, from the top. About 0.5 for a bust.
};

/// Square pictures of models on a clear ground, for the interface. They share a few large sheets, and a model is
/// neither built nor drawn until its sheet is first shown.
namespace Portraits {

inline constexpr int kPixels = 384;

/// Asked again by the same name, it gives the same picture.
Sprite Of(const std::string& name, std::function<MeshData()> model, PortraitPose pose = {});

/// Draws a model through a view, and answers with kPixels rows of premultiplied pixels.
using Photographer = std::function<std::vector<Color32>(MeshData, const View&)>;

/// For the renderer, before it shows a texture: takes the pictures that are still missing from it, if it is a sheet.
void Develop(const Texture* texture, const Photographer& photograph);

}  // namespace Portraits
}  // namespace Quillo
