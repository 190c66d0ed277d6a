// A piece and a pile of every currency, and the hidden collectibles.

#include "content/dev/dev_scene.h"
#include "content/items/collectibles.h"
#include "content/items/loot.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Quillo::Content {
namespace {

constexpr int kColumns = 4;
constexpr int kPile = 6;

// GridCell counts along the columns first, so x runs from -2.1 in column 0 to 2.1 in column 3 and
// the four stand centred on x 0. Each further row comes 1.7 nearer the camera.
Vec3 PlaceOf(int index)
{
    const Vec2 cell = GridCell(index, kColumns);
    return {cell.x * 1.4f - 2.1f, 0, 5.6f - cell.y * 1.7f};
}

void BuildItems(Object& root)
{
    Model ground;
    ground.Quad({60, 60}, Palette::kPavement);
    for (const Currency::Type type : ValuesOf<Currency::Type>()) {
        const MeshData& piece = LootMesh(type)->Data();
        const Vec3 place = PlaceOf(int(type));
        ground.Add(piece).At(place - kRight * 0.33f);
        ground.Add(piece).At(place + kRight * 0.33f).Repeat(kPile, kUp * LootHeight(type));
    }
    root.Add<MeshRenderer>(MakeMesh(ground.Build()));

    // Collectibles start at cell 28, the head of row 7, where z is 5.6 - 7 * 1.7 = -6.3.
    // Currencies stay clear of them as long as their enum values stay below 28.
    for (const CollectibleType type : ValuesOf<CollectibleType>())
        CollectibleLook(type).Instantiate(&root, PlaceOf(7 * kColumns + int(type)) + kUp * 0.6f);

    root.AddChild("Camera", {0, 23, -19.3f}, {50, 0, 0}).Add<Camera>().m_fieldOfView = 27;
}

const DevScene kItems("items", BuildItems);

}  // namespace
}  // namespace Quillo::Content
