#pragma once

#include "content/city/city_theme.h"
#include "content/kit/model.h"

/// What is fixed to a wall. Each piece is modelled on a wall at z = 0 that faces the camera.
namespace Quillo::Content::Facade {

/// Glass that mirrors the sky, or shows a lit room. Centred.
Model Pane(Vec2 size, bool isLit = false);
/// In the city's manner, about 0.8 wide and 1.1 tall. Centred.
Model Window(const CityTheme& theme, Color accent, bool isLit);
/// 1.1 wide and 1.9 tall with its frame, standing on the origin.
Model Door(Color frame, Color leaf);
/// Striped, with a scalloped edge; it hangs from the origin.
Model Awning(float width, Color color, float reach = 0.55f);
/// A framed board with lettering. Centred.
Model Signboard(std::string_view text, Vec2 size, Color board, Color frame);
/// A box of flowers to hang below a sill, `width` wide, with its top at the origin.
Model FlowerBox(float width, Color box, int seed);
/// Glowing bulbs round a rectangle. Centred.
Model Bulbs(Vec2 size, float spacing = 0.3f);

}  // namespace Quillo::Content::Facade
