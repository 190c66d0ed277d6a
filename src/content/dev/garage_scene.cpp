// Every vehicle of the store with the player on it, and its picture. The key N steps from the line-up, as the game's
// camera sees it, to each vehicle from the side, and then to the pictures.

#include "content/characters/vehicle_models.h"
#include "content/dev/dev_scene.h"
#include "content/kit/palette.h"
#include "content/people/figure_reader.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace Quillo::Content {
namespace {

constexpr float kSpacing = 4;
/// Where the pictures hang, aside from the line of vehicles.
constexpr Vec3 kPictureWall{-12, 1.4f, 12};

/// Holds the rider's hands on the grips, as the ridden vehicle has him do.
class Rider final : public Component {
public:
    Handle<Animator> m_animator;
    Handle<Transform> m_rightGrip;
    Handle<Transform> m_leftGrip;

private:
    void OnStart() override { m_animator->onIkPass.Add(this, &Rider::Reach); }

    void Reach()
    {
        m_animator->ReachFor("RightHand", m_rightGrip->Position());
        m_animator->ReachFor("LeftHand", m_leftGrip->Position());
    }
};

struct View {
    Vec3 eye;
    Vec3 euler;
};

/// Moves the camera from one view to the next.
class Showroom final : public Component {
public:
    Handle<Camera> m_camera;
    std::vector<View> m_views;

private:
    void OnStart() override
    {
        Input::EnableLetterKeys(true);
        Show();
    }

    void OnUpdate() override
    {
        if (Input::WasPressed(Key('N'))) {
            m_view = (m_view + 1) % m_views.size();
            Show();
        }
    }

    void Show()
    {
        m_camera->GetTransform().SetPosition(m_views[m_view].eye);
        m_camera->GetTransform().SetEuler(m_views[m_view].euler);
    }

    size_t m_view = 0;
};

/// As the game follows the player, and from his right.
void AddViews(std::vector<View>& views, Vec3 feet)
{
    constexpr Vec3 kSide{12, 0, 0};
    constexpr float kHeight = 0.8f;
    views.push_back({feet + CameraOffset(), {kCameraPitch, 0, 0}});
    views.push_back({feet + kSide + Vec3(0, kHeight + 3.4f, 2.5f), {15, -102, 0}});
}

/// Two a row, upwards.
Vec3 PictureAt(int index) { return kPictureWall + Vec3(GridCell(index, 2), 0) * 2.5f; }

void AddRider(Object& vehicle, const VehicleDesign& design, const PersonModel& person)
{
    Animator& animator = AddPerson(vehicle.AddChild("Rider"), person, "character");
    animator.SetBool("RideBike", true);
    animator.SetFloat("BikeType", float(design.pose) / float(int(RidePose::LaidBack)));
    auto& rider = vehicle.Add<Rider>();
    rider.m_animator = animator;
    rider.m_rightGrip = vehicle.AddChild("RightGrip", design.rightGrip);
    rider.m_leftGrip = vehicle.AddChild("LeftGrip", design.rightGrip * Vec3(-1, 1, 1));
}

void BuildGarage(Object& root)
{
    UseDaylight();
    Model ground;
    ground.Quad({200, 200}, Palette::kAsphalt).At(0, -0.01f, 0);
    root.Add<MeshRenderer>(MakeMesh(ground.Build()));

    const PersonModel player(Data::Load("data/catalogue/skins.json").Items().at(0)["figure"].As<Figure>());
    const Dictionary<std::string, VehicleMaker> models = VehicleModels();
    std::vector<View> views;
    int pictures = 0;
    for (const Data& entry : Data::Load("data/catalogue/vehicles.json").Items()) {
        const auto name = entry["name"].As<std::string>();
        const VehicleMaker make = models.ValueOr(entry["model"].As<std::string>());
        const VehicleDesign design = make();
        const Vec3 feet(0, 0, -float(pictures) * kSpacing);
        AddViews(views, feet);
        Object& vehicle = root.AddChild(name, feet);
        vehicle.Add<MeshRenderer>(MakeMesh(WholeVehicle(design).Build()));
        AddRider(vehicle, design, player);
        root.AddChild(name + " picture", PictureAt(pictures++))
            .Add<SpriteRenderer>(PortraitOf("vehicle " + name, make), Vec2(2.4f))
            .m_facesCamera = true;
    }

    views.push_back({PictureAt(2) + Vec3(1.25f, 0, -24), {0, 0, 0}});
    auto& showroom = root.Add<Showroom>();
    showroom.m_camera = AddGameCamera(root);
    showroom.m_views = std::move(views);
}

const DevScene kGarage("garage", BuildGarage);

}  // namespace
}  // namespace Quillo::Content
