// The props of the street offers, with their items out.

#include "content/dev/dev_scene.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/offers/offers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/offers/world_ad_behaviour.h"

namespace Quillo::Content {
namespace {

/// Out at once, where the game pops it up only once the saved state is ready.
void ShowItem(Object& prop)
{
    if (Object* item = prop.FindDescendant("Case"))
        item->SetActive(true);
}

void BuildOffers(Object& root)
{
    Model ground;
    ground.Quad({60, 60}, Palette::kAsphalt);
    root.Add<MeshRenderer>(MakeMesh(ground.Build()));
    ShowItem(MoneyProp().Instantiate(&root, {0, 0, 1.6f}).GetObject());
    ShowItem(BribeProp().Instantiate(&root, {0, 0, -1.6f}).GetObject());
    root.AddChild("Camera", {0, 6.5f, -6.5f}, {42, 0, 0}).Add<Camera>().m_fieldOfView = 34;
}

const DevScene kOffers("offers", BuildOffers);

}  // namespace
}  // namespace Quillo::Content
