#include "content/city/tile_look.h"

#include "content/city/ground.h"
#include "content/scenery/outdoors.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"

#include <fmt/format.h>

#include <map>

namespace Quillo::Content {
namespace {

/// Tiles that are alike but for their place differ in this many patterns of stains and tufts.
constexpr int kGroundPatterns = 5;

CityStyle StyleOf(const WorldMap& map, const MapTile& tile) { return map.cities[size_t(tile.city)].style; }

Mat4 PlaceOf(const MapLine& line) { return Compose(line.position, AngleAxis(line.yaw, kUp), kOne); }

bool IsRoad(const MapTile* tile) { return tile && (tile->ground == Ground::Road || tile->ground == Ground::Bridge); }

Sides SidesWhere(const std::function<bool(Int2)>& holds)
{
    Sides sides;
    for (size_t side = 0; side < sides.size(); ++side)
        sides[side] = holds(kSideSteps[side]);
    return sides;
}

/// One mesh for all who ask with the same key, for as long as any of them keeps it.
MeshRef SharedMesh(const std::string& key, const std::function<Model()>& model)
{
    static std::map<std::string, std::weak_ptr<const Mesh>> meshes;
    MeshRef mesh = meshes[key].lock();
    if (!mesh)
        meshes[key] = mesh = MakeMesh(model().Build());
    return mesh;
}

/// What stands on a tile: its props, merged.
MeshRef DressingMesh(const WorldMap& map, const MapTile& tile)
{
    const CityStyle style = StyleOf(map, tile);
    std::string key(NameOf(style));
    for (const MapLine& line : tile.dressing)
        key += fmt::format(";{} {} {} {} {}", line.name, fmt::join(line.arguments, " "), line.position.x,
                           line.position.z, line.yaw);
    return SharedMesh(key, [&] {
        Model model;
        for (const MapLine& line : tile.dressing)
            model.Add(PropOf(line, style)).Apply(PlaceOf(line));
        return model;
    });
}

/// The tile's ground and the cliff under its edges. Nothing of it stands high enough to cast a shadow that shows, and
/// drawn into the shadow map it would cover the whole map.
MeshRef GroundMesh(const WorldMap& map, const MapTile& tile)
{
    const CityStyle style = StyleOf(map, tile);
    const Sides joined = SidesWhere([&](Int2 step) { return IsRoad(&tile) && IsRoad(map.Find(tile.position + step)); });
    const int pattern = std::abs(tile.position.x + 2 * tile.position.y) % kGroundPatterns;
    return SharedMesh(fmt::format("{} {} {} {}", NameOf(style), NameOf(tile.ground), joined.to_ulong(), pattern), [&] {
        Model model;
        model.Add(GroundModel(tile.ground, ThemeOf(style), joined, pattern));
        model.Add(CliffModel(ThemeOf(style)));
        return model;
    });
}

/// Puts off the merging of a tile's mesh until it is shown, which most of a new player's world never is.
class TileModel final : public Component {
public:
    TileModel(const WorldMap& map, const MapTile& tile) : m_map(map), m_tile(tile) {}

    void FitQuay(Sides open);

private:
    void OnCreate() override;

    const WorldMap& m_map;
    const MapTile& m_tile;
    Sides m_open = Sides().set();
    Handle<MeshRenderer> m_quay;
    Handle<MeshRenderer> m_shore;
};

void TileModel::OnCreate()
{
    if (!m_tile.dressing.empty())
        GetObject().AddChild("Dressing").Add<MeshRenderer>(DressingMesh(m_map, m_tile));
    GetObject().AddChild("Slab").Add<MeshRenderer>(GroundMesh(m_map, m_tile)).m_castsShadow = false;
    m_quay = GetObject().AddChild("Quay").Add<MeshRenderer>();
    m_quay->m_castsShadow = false;
    m_quay->m_yieldsToFocus = false;
    m_shore = AddShore(GetObject(), Vec2(kTileSize));
    FitQuay(m_open);
}

void TileModel::FitQuay(Sides open)
{
    m_open = open;
    if (!m_quay)
        return;
    const CityStyle style = StyleOf(m_map, m_tile);
    m_quay->m_mesh = SharedMesh(fmt::format("{} quay {}", NameOf(style), open.to_ulong()),
                                [&] { return QuayModel(ThemeOf(style), open); });
    m_quay->GetObject().SetActive(open.any());
    m_shore->GetObject().SetActive(open.any());
}

}  // namespace

void AddTileModel(Object& model, const WorldMap& map, const MapTile& tile) { model.Add<TileModel>(map, tile); }

void AddDressingColliders(Object& colliders, const WorldMap& map, const MapTile& tile)
{
    Object& dressing = colliders.AddChild("Dressing");
    dressing.SetLayer(Layers::kObstacle);
    for (const MapLine& line : tile.dressing) {
        for (const Prop::Obstacle& obstacle : PropOf(line, StyleOf(map, tile)).Obstacles()) {
            const Bounds placed = obstacle.bounds.Transformed(PlaceOf(line));
            const Vec3 size = obstacle.bounds.Size();
            // A capsule's round foot is sunk into the ground, so that it meets a walker with its straight side.
            if (obstacle.isRound)
                dressing.Add<CapsuleCollider>(size.x / 2, size.y + size.x, placed.Center());
            else
                dressing.Add<BoxCollider>(placed.Size(), placed.Center());
        }
    }
}

void FitTileKerb(Object& model, const std::function<bool(Int2)>& isLand)
{
    model.Get<TileModel>().FitQuay(~SidesWhere(isLand));
}

void AddWorldLook(Object& parent, const WorldMap& map)
{
    for (const MapTile& tile : map.tiles) {
        Object& model = parent.AddChild("Tile", Vec3(tile.position.x, 0, tile.position.y) * kTileSize);
        AddTileModel(model, map, tile);
        FitTileKerb(model, [&](Int2 step) { return map.Find(tile.position + step) != nullptr; });
    }
}

Color TileMapColor(const WorldMap& map, const MapTile& tile)
{
    return GroundColor(tile.ground, ThemeOf(StyleOf(map, tile)));
}

}  // namespace Quillo::Content
