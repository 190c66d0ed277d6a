// A line-up of figures in their clips, and a strip of the run. The key N steps through the views.

#include "content/dev/dev_scene.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/figure_reader.h"
#include "content/people/person.h"
#include "engine/animation/animator.h"
#include "engine/base/data.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Quillo::Content {

namespace {

using namespace Palette;

struct Performer {
    const char* state;
    float speed;
    Figure figure;
};

/// The player in his first skin, and one of each part that the city casts for.
std::vector<Performer> Troupe()
{
    const Cast& cast = Cast::Get();
    const auto player = Data::Load("data/catalogue/skins.json").Items().at(0)["figure"].As<Figure>();
    return {
        {"Move", 0, player},
        {"Move", 1.3f, cast.cop},
        {"Move", 5, cast.worker},
        {"PunchRight", 0, cast.gangs.at(0).fighter},
        {"Move", 1.3f, cast.passersBy.at(1)},
        {"Move", 0, cast.gangs.at(1).boss},
        {"Crowbar", 0, cast.guard},
        {"Cheer", 0, cast.passersBy.at(6)},
        {"Hit", 0, cast.gangs.at(2).fighter},
        {"Caught", 0, cast.traders.at(0)},
        {"Fall", 0, cast.passersBy.at(2)},
        {"Bored", 0, cast.gangs.at(3).fighter},
    };
}

constexpr float kSpacing = 1.7f;

// The strip of the run: a whole loop, read left to right and down, on shelves that stand above one another.
constexpr int kStripFrames = 8;
constexpr int kStripColumns = 2;
constexpr int kStripRows = kStripFrames / kStripColumns;
constexpr Vec2 kStripCell{2.2f, 2.3f};
/// The first frame. The lowest shelf stands on the ground, out of the shade of the street.
constexpr Vec3 kStripStart{40, (kStripRows - 1) * kStripCell.y, 0};

constexpr Vec3 StripCell(int frame)
{
    return kStripStart + Vec3(GridCell(frame, kStripColumns) * Vec2(kStripCell.x, -kStripCell.y), 0);
}

/// Steps the camera through its views, and starts the clips that play only once over again.
class Stage final : public Component {
public:
    Handle<Camera> m_camera;
    std::vector<std::pair<Handle<Animator>, std::string>> m_acts;

private:
    struct View {
        Vec3 focus;
        float pitch;
        float width;
    };

    static constexpr View kViews[] = {
        {{0, 0.9f, 0}, 32, 5.6f},
        {{0, 0.9f, 0}, 50, 13},
        {{0, 1.3f, -4.5f}, 14, 4.8f},
        {(StripCell(0) + StripCell(kStripFrames - 1)) / 2.0f + kUp * 0.9f, 6, kStripCell.x* kStripColumns + 0.4f},
    };

    void OnStart() override
    {
        Input::EnableLetterKeys(true);
        Show(kViews[0]);
    }

    void OnUpdate() override
    {
        if (Input::WasPressed(Key('N')))
            Show(kViews[++m_view % std::size(kViews)]);
        for (const auto& [animator, state] : m_acts)
            if (animator->StateName() != state)
                animator->Play(state, 0.1f);
    }

    void Show(const View& view)
    {
        const float distance = view.width / m_camera->Aspect() / 2 / std::tan(Radians(m_camera->m_fieldOfView / 2));
        Transform& eye = m_camera->GetTransform();
        eye.SetEuler({view.pitch, 0, 0});
        eye.SetPosition(view.focus - eye.Forward() * distance);
    }

    size_t m_view = 0;
};

Animator& AddPerformer(Object& root, const Performer& performer, Vec3 position, float yaw)
{
    Animator& animator =
        AddPerson(root.AddChild("Person", position, {0, yaw, 0}), PersonModel(performer.figure), "character");
    animator.SetFloat("MovementSpeed", performer.speed);
    animator.Play(performer.state);

    const std::string_view state = performer.state;
    animator.SetBool(state == "Fall" ? "Dead" : state == "Bored" ? "AFK" : state == "Crowbar" ? state : "", true);
    return animator;
}

void BuildPeople(Object& root)
{
    Model ground;
    ground.Quad({200, 200}, kAsphalt).At(0, -0.1f, 0);
    ground.Box({6.4f, 0.4f, 13}, kPavement).At(0, -0.2f, 0);
    root.Add<MeshRenderer>(MakeMesh(ground.Build()));

    // The shelves of the strip keep their shadows off the frames below.
    Model shelves;
    for (int row = 0; row < kStripRows; ++row)
        shelves.Box({kStripCell.x * kStripColumns, 0.2f, 1.6f}, kPavement)
            .At(StripCell(row * kStripColumns) + Vec3(kStripCell.x / 2, -0.1f, 0));
    root.AddChild("Shelves").Add<MeshRenderer>(MakeMesh(shelves.Build())).m_castsShadow = false;

    auto& stage = root.Add<Stage>();
    stage.m_camera = root.AddChild("Camera").Add<Camera>();
    stage.m_camera->m_fieldOfView = 30;

    const std::vector<Performer> troupe = Troupe();
    for (size_t i = 0; i < troupe.size(); ++i) {
        const Vec2 cell = GridCell(i, 3);
        const Vec3 position((cell.x - 1) * kSpacing, 0, cell.y * 3 - 4.5f);
        stage.m_acts.emplace_back(AddPerformer(root, troupe[i], position, 180 + position.x * 12), troupe[i].state);
    }
    for (int frame = 0; frame < kStripFrames; ++frame) {
        Animator& runner = AddPerformer(root, {"Move", 5, troupe[0].figure}, StripCell(frame), 100);
        runner.Play("Move", 0, float(frame) / kStripFrames);
        runner.m_speed = 0;
    }
}

const DevScene kPeople("people", BuildPeople);

}  // namespace

}  // namespace Quillo::Content
