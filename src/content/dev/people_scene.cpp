// A line-up of figures in their clips, and a strip of the run. The key N steps through the views.

#include "content/dev/dev_scene.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/person.h"
#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Quillo::Content {

namespace {

using namespace Palette;

constexpr Color kDenim = Color::Hex(0x3F62A8);
constexpr Color kNavy = Color::Hex(0x23336B);
constexpr Color kCharcoal = Color::Hex(0x3A3D52);
constexpr Color kOrange = Color::Hex(0xFF8A2B);
constexpr Color kPink = Color::Hex(0xFF5FA2);
constexpr Color kTeal = Color::Hex(0x22C3B0);
constexpr Color kRed = Color::Hex(0xE93A45);

struct Performer {
    const char* state;
    float speed;
    Figure figure;
};

// clang-format off
std::vector<Performer> Troupe()
{
    using namespace SkinTone;
    const Color black = HairColor::kBlack;
    return {
        {"Move", 0, {.skin = kTan, .mood = Mood::Cocky, .hat = {Hat::BackwardsCap, kRed, kCard}, .top = {Top::Hoodie, kGold},
                     .bottom = {Bottom::Baggy, kDenim}, .shoes = {Shoes::Trainers, kRed}, .extras = {{Extra::Medallion, kSteel}}}},
        {"Move", 1.3f, {.build = Build::Heavy, .mood = Mood::Stern, .beard = Beard::Moustache, .hat = {Hat::Police, kPolice},
                        .mask = {Mask::Shades}, .top = {Top::Uniform, kPolice, kNavy}, .bottom = {Bottom::Trousers, kNavy},
                        .shoes = {Shoes::Smart}, .extras = {{Extra::Belt}, {Extra::Badge, kGold}}}},
        {"Move", 5, {.build = Build::Slim, .skin = kPale, .hair = {Hair::Short, black}, .beard = Beard::Stubble,
                     .hat = {Hat::Beanie, kCharcoal, kIron}, .mask = {Mask::Bandit}, .top = {Top::Striped, kCard, kInk},
                     .extras = {{Extra::Gloves, kCharcoal}, {Extra::Backpack, kWood, kDarkWood}}}},
        {"PunchRight", 0, {.build = Build::Brawny, .skin = kBrown, .mood = Mood::Angry, .hair = {Hair::Mohawk, kCash},
                           .top = {Top::Tank, kEpic}, .bottom = {Bottom::Track}, .shoes = {Shoes::Boots, kDarkWood},
                           .extras = {{Extra::Chain, kGold}, {Extra::Earrings, kGold}}}},
        {"Move", 1.3f, {.build = Build::Curvy, .skin = kPale, .hair = {Hair::Long, HairColor::kBlond}, .top = {Top::TShirt, kPink},
                        .bottom = {Bottom::Skirt, kCard}, .shoes = {Shoes::Smart, kRed}, .extras = {{Extra::Lipstick, kRed}}}},
        {"Move", 0, {.build = Build::Heavy, .mood = Mood::Angry, .hair = {Hair::Slick, HairColor::kGrey}, .hat = {Hat::Fedora, kCard, kRed},
                     .top = {Top::Suit, kCard, kCharcoal}, .bottom = {Bottom::Trousers, kCardShade}, .shoes = {Shoes::Smart, kDarkWood},
                     .extras = {{Extra::Tie, kRed}, {Extra::Cigar}}}},
        {"Crowbar", 0, {.hair = {Hair::Short, HairColor::kGinger}, .beard = Beard::Full, .hat = {Hat::HardHat, kGold},
                        .top = {Top::HiVis, kOrange, kSteel}, .bottom = {Bottom::Trousers, kDenim}, .shoes = {Shoes::Boots, kWood}}},
        {"Cheer", 0, {.build = Build::Slim, .skin = kDark, .hair = {Hair::Afro, black}, .top = {Top::Jersey, kOrange},
                      .bottom = {Bottom::Shorts, kOrange}, .shoes = {Shoes::Trainers, kCard, kRare}}},
        {"Hit", 0, {.skin = kTan, .mood = Mood::Angry, .hair = {Hair::Buzz, black}, .hat = {Hat::Bandana, kLeaves},
                    .mask = {Mask::Kerchief, kLeaves}, .top = {Top::Jacket, kCharcoal}, .bottom = {Bottom::Baggy, kCommon}}},
        {"Caught", 0, {.build = Build::Heavy, .mood = Mood::Worried, .hair = {Hair::Balding, black}, .beard = Beard::Handlebar,
                       .hat = {Hat::Chef, kWhite}, .top = {Top::Shirt, kRed}, .extras = {{Extra::Apron, kWhite}}}},
        {"Fall", 0, {.mood = Mood::Worried, .hair = {Hair::Quiff, HairColor::kBrown}, .mask = {Mask::Glasses},
                     .top = {Top::Floral, kTeal, kLamplight}, .bottom = {Bottom::Shorts, kSand}, .shoes = {Shoes::Barefoot}}},
        {"Bored", 0, {.skin = kDark, .mood = Mood::Cocky, .hair = {Hair::Dreadlocks, black}, .beard = Beard::Goatee,
                      .hat = {Hat::Crown, kGold, kRed}, .top = {Top::FurCoat, kEpic}, .shoes = {Shoes::Smart, kCard}}},
    };
}
// clang-format on

constexpr Vec3 kStripStart{40, 0, 0};
constexpr int kStripFrames = 6;
constexpr float kSpacing = 1.7f;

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
        {{kStripStart.x + kSpacing * (kStripFrames - 1) / 2, 0.9f, 0}, 6, kSpacing* kStripFrames},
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
    ground.Box({14, 0.4f, 4}, kPavement).At(kStripStart + Vec3(4.25f, -0.2f, 0));
    root.Add<MeshRenderer>(MakeMesh(ground.Build()));

    auto& stage = root.Add<Stage>();
    stage.m_camera = root.AddChild("Camera").Add<Camera>();
    stage.m_camera->m_fieldOfView = 30;

    const std::vector<Performer> troupe = Troupe();
    for (size_t i = 0; i < troupe.size(); ++i) {
        const Vec3 position((float(i % 3) - 1) * kSpacing, 0, float(i / 3) * 3 - 4.5f);
        stage.m_acts.emplace_back(AddPerformer(root, troupe[i], position, 180 + position.x * 12), troupe[i].state);
    }
    for (int frame = 0; frame < kStripFrames; ++frame) {
        Animator& runner =
            AddPerformer(root, {"Move", 5, troupe[0].figure}, kStripStart + kRight * (kSpacing * float(frame)), 100);
        runner.Play("Move", 0, 0.5f * float(frame) / kStripFrames);
        runner.m_speed = 0;
    }
}

const DevScene kPeople("people", BuildPeople);

}  // namespace

}  // namespace Quillo::Content
