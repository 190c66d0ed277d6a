// A street corner on a slab in the water, through the game's camera and under the interface kit.

#include "content/city/tile_look.h"
#include "content/dev/dev_scene.h"
#include "content/dev/gallery_interface.h"
#include "content/kit/palette.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "content/worlds/world_map.h"
#include "engine/render/camera.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/object.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The rows run from the far side to the near one, with a tile for each column. Props are placed
// relative to their own tile, which is why 3.7 and 2.9 keep recurring. The tugboat at 7.5 and the
// buoy at -8 lie well past the edge of their tiles, on the outer sides of the map, and so float in
// the water.
constexpr std::string_view kStreetCorner = R"(
city "Brokelin" Brokelin 1
district a "The Corner" 10
ground = Road
ground _ Pavement
spawn 0 0
helicopter 0 0
columns -1 0  1
row 1   _a =a _a
row 0   =a =a =a

tile -1 1
    prop Tenement 2 at -0.2 1.5
    prop House 0 at 2.9 2.9
    prop Shop 1 "DELI" at 2.9 -2.4
tile 0 1
    prop StreetTree 3 at -3.7 0.6
    prop Lamp at 3.5 -2
    prop Taxi at 1.9 0.5
    prop Barrier at -1.4 3
    prop Cones at 0.4 3.2
    prop Mailbox at -3.7 -3.2
    prop Tugboat 1 at -1 7.5 yaw 80
tile 1 1
    prop House 4 "PAWN" at -2.9 2.6
    prop Lawn at -2.9 -2.6
    prop Tree at -2.9 -2.4
tile -1 0
    prop Car 2 at 3 -1.9 yaw 90
tile 0 0
    prop TrafficLight at 3.7 3.7
    prop Hydrant at -3.7 3.7
    prop Bench at 1 -3.7
    prop Bin at 2.3 -3.7
    prop Lamp at -2.5 -3.6
    prop Buoy at 2 -8
)";

void AddBystander(Object& root, Vec3 place, float yaw, const Figure& figure)
{
    AddPerson(root.AddChild("Person", place, {0, yaw, 0}), PersonModel(figure));
}

void BuildGallery(Object& root)
{
    // Parsed on the first build only, and kept alive after this function returns for whatever
    // still refers to it.
    static const WorldMap map = WorldMap::Parse(kStreetCorner, "gallery");
    UseDaylight();
    // Aimed at the spot where the first bystander stands, as the game's camera would be at the
    // player.
    AddGameCamera(root, {-1.2f, 0, 2}).GetObject().Add<ScreenEffect>(ColorGrade());
    AddSea(root);
    AddWorldLook(root, map);

    // Heading 0 looks along +z, away from the camera, so 170 turns him almost to face it.
    AddBystander(root, {-1.2f, 0, 2}, 170,
                 {.mood = Mood::Cocky, .hat = {Hat::BackwardsCap, kDanger}, .top = {Top::Hoodie, kGold}});
    AddBystander(
        root, {1.8f, 0, 3.9f}, 235,
        {.skin = SkinTone::kBrown, .mood = Mood::Stern, .hat = {Hat::Police, kPolice}, .top = {Top::Uniform, kPolice}});
    AddBystander(root, {-0.8f, 0, -3.4f}, 130,
                 {.build = Build::Curvy, .hair = {Hair::Ponytail, HairColor::kGinger}, .top = {Top::Sweater, kEpic}});
    AddGalleryInterface(root);
}

const DevScene kGallery("gallery", BuildGallery);

}  // namespace
}  // namespace Quillo::Content
