/*
 * Models the hand tools from simple solids and hands out their finished meshes. Each builder works
 * in the hand's own space, with the grip about the origin, and ToolMesh picks one by the number of
 * its ToolType.
 */
#include "content/characters/tools.h"

#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "engine/base/containers.h"

#include <array>

namespace Quillo::Content {
namespace {

using namespace Palette;

MeshRef Crowbar()
{
    Model bar;
    bar.Tube({{0, 0, -0.24f}, {0, 0, 0.56f}, {0, -0.03f, 0.68f}, {0, -0.12f, 0.75f}, {0, -0.22f, 0.72f}}, 0.042f,
             kDanger);
    bar.Cone(0.05f, 0.015f, 0.15f, kSteel, 6).Along({0, -1, -0.7f}).At(0, -0.27f, 0.68f);
    bar.Box({0.1f, 0.035f, 0.17f}, kSteel).Pitch(18).At(0, 0.02f, -0.3f);
    return MakeMesh(bar.Build());
}

MeshRef WheelTool()
{
    constexpr Vec3 kHub{0, 0, 0.22f};
    Model wrench;
    // One arm runs from z -0.1 to the hub at 0.22; the ring repeats it about the x axis through
    // the hub, which makes a cross of four, 90 degrees apart.
    wrench.Rod({0, 0, -0.1f}, kHub, 0.035f, kSteel).Ring(4, kRight, kHub);
    wrench.Cylinder(0.06f, 0.11f, kRare, 6).Pitch(90).At(0, 0, -0.14f).Ring(4, kRight, kHub);
    wrench.Sphere(0.07f, kRare, 6).At(kHub);
    return MakeMesh(wrench.Build());
}

MeshRef Gun()
{
    Model gun;
    gun.Box({0.09f, 0.12f, 0.26f}, kDarkWood).Pitch(-12).At(0, 0, -0.01f);
    // The barrel points down -y, away from the arm: 0.48 long about -0.13, it ends at -0.37, where
    // the dark muzzle sits.
    gun.Box({0.11f, 0.48f, 0.13f}, kSteel).At(0, -0.13f, 0.16f);
    gun.Box({0.09f, 0.3f, 0.06f}, kIron).At(0, -0.16f, 0.08f);
    gun.Cylinder(0.04f, 0.07f, kInk, 8, kNoBevel).At(0, -0.38f, 0.165f);
    gun.Block({0.025f, 0.05f, 0.04f}, kDanger).At(0, -0.32f, 0.24f);
    return MakeMesh(gun.Build());
}

MeshRef Bat()
{
    Model bat;
    // The profile gives radius and height, and the pitch lays it along +z. The red band at 0.62
    // has radius 0.098, just proud of the wood, which is about 0.09 there.
    bat.Lathe({{0, -0.16f}, {0.04f, -0.16f}, {0.042f, 0.2f}, {0.085f, 0.52f}, {0.1f, 0.8f}, {0.07f, 0.87f}, {0, 0.89f}},
              Color::Hex(0xEDBB78))
        .Pitch(90);
    bat.Cylinder(0.05f, 0.34f, kInk, 8, kNoBevel).Pitch(90).At(0, 0, 0.02f);
    bat.Cylinder(0.07f, 0.05f, kInk, 8).Pitch(90).At(0, 0, -0.17f);
    bat.Cylinder(0.098f, 0.07f, kDanger, 10, kNoBevel).Pitch(90).At(0, 0, 0.62f);
    return MakeMesh(bat.Build());
}

MeshRef Knuckles()
{
    Model knuckles;
    knuckles.Box({0.12f, 0.05f, 0.25f}, kGold).At(0, -0.105f, 0);
    // Four knobs at z -0.09, -0.03, 0.03 and 0.09, evenly about the middle of the grip.
    knuckles.Sphere(0.04f, kGold, 6).At(0, -0.135f, -0.09f).Repeat(4, {0, 0, 0.06f});
    return MakeMesh(knuckles.Build());
}

}  // namespace

const MeshRef& ToolMesh(ToolType tool)
{
    // The order must follow ToolType, whose value is the index. All the meshes are built on the
    // first call and live until the program ends, so the returned reference may be kept.
    static const std::array meshes{Crowbar(), WheelTool(), Gun(), Bat(), Knuckles()};
    return At(meshes, int(tool));
}

}  // namespace Quillo::Content
