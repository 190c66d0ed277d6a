/*
 * Builds people from figure descriptions and checks their meshes, their casting and their
 * movement. The wardrobe and cast tests turn each figure into a number with PrintOf, which also
 * holds the mesh to its budget, and then look for equal numbers. PersonTest instead puts one
 * animated person in a running scene, steps frames and measures its bones. Bone positions are read
 * through BonePosition, which poses the skeleton first.
 */
#include "content/people/cast.h"
#include "content/people/figure_reader.h"
#include "content/people/person.h"
#include "content/people/ragdoll_rig.h"
#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/base/data.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/runtime_test.h"

namespace Quillo::Content {
namespace {

class PersonTest : public RuntimeTest {
protected:
    Vec3 BonePosition(std::string_view bone)
    {
        // Brings the bones up to the animator's present state, without which the position read
        // could be that of an earlier pose.
        m_animator.PoseBones();
        return m_body.FindDescendant(bone)->Position();
    }

    // Declared before the animator, whose initialiser already adds the person to this body.
    // Members are initialised in order of declaration, so the two must not be swapped.
    Object& m_body = Object::Create("Person");
    Animator& m_animator = AddPerson(m_body, PersonModel({}), "character");
};

/// Models the figure within the budget, and sums up its look.
size_t PrintOf(const Figure& figure)
{
    const PersonModel model(figure);
    const MeshData& mesh = model.mesh->Data();
    // Three indices make a triangle, so the budget is just under 3000 triangles.
    EXPECT_LT(mesh.indices.size() / 3, 3000);

    size_t print = 0;
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_NEAR(Length(vertex.normal), 1, 1e-3f);
        // Multiplying by 31 before each addition makes the order of the vertices count, not just
        // their sum.
        print = print * 31 + std::hash<float>()(Dot(vertex.position, kOne)) + vertex.color.r;
    }
    return print;
}

// Walks the enum by number, so Style must count up from 0 without gaps and end in Count. Each
// round starts from a fresh Figure, so that nothing worn before affects the print.
template <class Style>
void TryOnEach(const std::function<void(Figure&, Style)>& wear)
{
    std::vector<size_t> prints;
    for (int style = 0; style < int(Style::Count); ++style) {
        SCOPED_TRACE(fmt::format("{} {}", typeid(Style).name(), style));
        Figure figure;
        wear(figure, Style(style));
        const size_t print = PrintOf(figure);
        EXPECT_EQ(std::ranges::count(prints, print), 0) << "looks like another of its kind";
        prints.push_back(print);
    }
}

TEST(Wardrobe, EveryStyleShowsAndKeepsToTheBudget)
{
    TryOnEach<Hair>([](Figure& figure, Hair style) { figure.hair.style = style; });
    TryOnEach<Beard>([](Figure& figure, Beard style) { figure.beard = style; });
    TryOnEach<Hat>([](Figure& figure, Hat style) { figure.hat.style = style; });
    TryOnEach<Mask>([](Figure& figure, Mask style) { figure.mask.style = style; });
    TryOnEach<Top>([](Figure& figure, Top style) { figure.top.style = style; });
    TryOnEach<Bottom>([](Figure& figure, Bottom style) { figure.bottom.style = style; });
    TryOnEach<Shoes>([](Figure& figure, Shoes style) { figure.shoes.style = style; });
    TryOnEach<Extra>([](Figure& figure, Extra style) { figure.extras = {{style}}; });
}

TEST(Cast, EveryRivalGangIsCastAndNoTwoPeopleLookAlike)
{
    const Cast& cast = Cast::Get();
    std::vector<std::string> rivals;
    for (const Data& gang : Data::Load("data/gangs.json").Items())
        rivals.push_back(gang["name"].As<std::string>());
    // What remains must match the cast in order as well as in names, because the lists are
    // compared whole.
    rivals.erase(rivals.begin());  // The player's own.
    std::vector<std::string> castGangs;
    for (const Cast::Gang& gang : cast.gangs)
        castGangs.push_back(gang.name);
    EXPECT_EQ(castGangs, rivals);
    EXPECT_EQ(&cast.GangNamed("Loan Sharks"), &cast.gangs.at(1));
    // A name that is not in the cast is an error, not an empty result.
    EXPECT_THROW(cast.GangNamed("Quillo Crew"), FatalError);

    std::vector<Figure> skins;
    for (const Data& skin : Data::Load("data/catalogue/skins.json").Items())
        skins.push_back(skin["figure"].As<Figure>());
    EXPECT_EQ(skins.size(), 34);

    // Holds addresses, not copies. The skins are all loaded by now, and adding to that vector
    // later could move them and leave these pointers dangling.
    std::vector<const Figure*> parts{&cast.cop, &cast.guard, &cast.worker};
    for (const Figure& skin : skins)
        parts.push_back(&skin);
    for (const auto* group : {&cast.traders, &cast.passersBy})
        for (const Figure& figure : *group)
            parts.push_back(&figure);
    for (const Cast::Gang& gang : cast.gangs)
        parts.insert(parts.end(), {&gang.fighter, &gang.boss});
    std::vector<size_t> prints;
    for (const Figure* figure : parts)
        prints.push_back(PrintOf(*figure));
    // Sorting brings equal prints side by side, where unique can find them. It returns an empty
    // tail only when no two are alike.
    std::ranges::sort(prints);
    EXPECT_EQ(std::ranges::unique(prints).begin(), prints.end());
}

TEST(Controllers, EveryFileLoads)
{
    // Goes by what is in the folder, so a new controller is tested without being listed here.
    for (const auto& file : std::filesystem::directory_iterator(Assets::Folder() / "clips"))
        if (file.path().extension() == ".controller")
            EXPECT_NO_THROW(AnimationController::Load(file.path().stem().string())) << file.path();
}

TEST_F(PersonTest, AFootOnTheGroundDoesNotSlide)
{
    for (const float speed : {0.6f, 1.3f, 5.0f, 7.0f}) {
        m_animator.SetFloat("MovementSpeed", speed);
        Frames(1);
        float slide = 0;
        int framesDown = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const Vec3 before = BonePosition("RightFoot");
            // The test moves the body itself at the speed given to the animator, so a planted foot
            // stays put only if the clip's stride matches that speed.
            m_body.SetPosition(m_body.Position() + kForward * speed * float(kFrameTime));
            Frames(1);
            // The foot counts as down only if it is low both before and after the frame, which
            // leaves out the frames of landing and lifting.
            if (const Vec3 after = BonePosition("RightFoot"); std::max(before.y, after.y) < 0.135f) {
                slide += Distance(Flat(before), Flat(after));
                ++framesDown;
            }
        }
        // Also keeps the division below from running on zero frames.
        ASSERT_GT(framesDown, 5) << speed;
        // The mean sliding speed of the planted foot: at a speed of 5 it must stay under 0.75
        // units a second.
        EXPECT_LT(slide / float(framesDown * kFrameTime), speed * 0.15f) << speed;
    }
}

TEST_F(PersonTest, HandsReachAndTheHeadLooksByTheirWeights)
{
    m_body.SetPosition({5, 0, 0});
    // Turned to face along x. The point looked at lies 4 units ahead and 4 to the side, hence the
    // expected direction (1, 0, 1), 45 degrees off the body's own.
    m_body.SetEuler({0, 90, 0});
    const Vec3 handle{5.35f, 1.1f, -0.1f};
    float weight = 1;
    // The weight is captured by reference, so setting it to 0 further down changes the next pass
    // without adding a new handler.
    m_animator.onIkPass.Add(this, [&] {
        m_animator.ReachFor("RightHand", handle, weight);
        m_animator.LookAt({9, 1.19f, 4}, weight);
    });
    Frames(1);
    EXPECT_TRUE(IsNear(BonePosition("RightHand"), handle, 0.01f));
    EXPECT_LT(Angle(m_body.FindDescendant("Head")->Forward(), Vec3(1, 0, 1)), 2);

    weight = 0;
    Frames(1);
    EXPECT_LT(BonePosition("RightHand").y, 0.75f);
    EXPECT_LT(Angle(Flat(m_body.FindDescendant("Head")->Forward()), kRight), 5);
}

TEST_F(PersonTest, ARagdollFallsInOnePieceAndComesToRestOnTheGround)
{
    // Two units thick and centred one below the origin, so its top lies at height 0.
    Object::Create("Ground").Add<BoxCollider>(Vec3(80, 2, 80), -kUp);
    const RagdollRig rig = AddRagdollRig(m_body);
    ASSERT_EQ(rig.bodies.size(), 13);
    m_animator.SetFloat("MovementSpeed", 5);
    RunFor(0.3);

    // The animator stops before the bodies are freed, or clip and physics would both drive the
    // same bones.
    m_animator.SetEnabled(false);
    for (size_t i = 0; i < rig.bodies.size(); ++i) {
        rig.colliders[i]->SetEnabled(true);
        rig.bodies[i]->SetKinematic(false);
    }
    rig.bodies[0]->AddRelativeImpulse({0, 200, -720});
    RunFor(4);

    EXPECT_LT(BonePosition("Hips").z, -2);
    for (const Body* body : rig.bodies) {
        const Object& bone = body->GetObject();
        SCOPED_TRACE(bone.Name());
        EXPECT_NEAR(bone.Position().y, 0.3f, 0.3f);
        EXPECT_LT(Length(body->Velocity()), 0.3f);
        // The first body is the one thrown and travels freely. The others must stay within 0.48 of
        // their parent bone, which shows that no joint has come apart.
        if (body != rig.bodies[0])
            EXPECT_LT(Length(bone.LocalPosition()), 0.48f);
    }
}

}  // namespace
}  // namespace Quillo::Content
