/*
 * Holds the one environment, which Current hands out by reference so that changes are shared, and
 * makes sky materials whose offsets start at zero.
 */
#include "engine/render/environment.h"

#include "engine/base/class_wide.h"

namespace Quillo {
namespace {

ClassWide<Environment> current;

}  // namespace

Environment& Environment::Current() { return current; }

Material PanoramaSky(TextureRef panorama, Vec2 tiling)
{
    return {.shader = "sky",
            .texture = std::move(panorama),
            .values = {{"_Tiling", Vec4(tiling, 0, 0)}, {"_Offset", Vec4(0)}, {"_PreOffset", Vec4(0)}}};
}

}  // namespace Quillo
