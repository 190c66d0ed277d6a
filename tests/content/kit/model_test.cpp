/*
 * Checks the mesh builder by measuring what it makes: enclosed volume, normals against winding,
 * bounds, triangle counts and bones. Volume and ExpectNormalsAgreeWithWinding do the measuring on
 * finished meshes, and the tests supply shapes whose results can be worked out by hand. No game is
 * launched.
 */
#include "content/kit/model.h"

#include <gtest/gtest.h>

namespace Quillo::Content {
namespace {

// An L of area 3, a 2 by 2 square less a 1 by 1 corner, with its inward corner at (1, 1). Extruded
// by 1 it gives the volume of 3 expected below.
const Outline kClockwiseEll = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

/// Positive when the triangles face outwards.
float Volume(const MeshData& mesh)
{
    float volume = 0;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    // Each triangle forms a tetrahedron with the origin, and its signed volume is a sixth of this
    // triple product. On a closed mesh the parts outside the solid cancel; a flipped triangle
    // subtracts where it should add.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

void ExpectNormalsAgreeWithWinding(const MeshData& mesh)
{
    const auto corner = [&](size_t i) { return mesh.vertices.at(mesh.indices[i]); };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // A triangle without area has no direction to normalize, and the comparison below then
        // fails.
        const Vec3 facing = glm::normalize(
            Cross(corner(i + 1).position - corner(i).position, corner(i + 2).position - corner(i).position));
        for (size_t k = i; k < i + 3; ++k) {
            ASSERT_NEAR(Length(corner(k).normal), 1, 1e-3f);
            // Smooth shading tilts a corner's normal away from its face; 0.3 allows about 72
            // degrees.
            ASSERT_GT(Dot(facing, corner(k).normal), 0.3f);
        }
    }
}

TEST(Model, SolidsAreClosedAndFaceOutwards)
{
    // Volumes follow from the sizes. The capsule is a cylinder of 2 pi plus a sphere of 4 pi / 3,
    // so 10 pi / 3. The tapered block narrows to half its width, which leaves 0.75, and a ring of
    // three makes 2.25.
    const struct {
        const char* name;
        Part (*add)(Model&);
        float volume;
    } cases[] = {
        {"box", [](Model& m) { return m.Box({1, 2, 3}, kWhite); }, 6},
        {"block", [](Model& m) { return m.Block({1, 2, 3}, kWhite); }, 6},
        {"rounded box", [](Model& m) { return m.RoundedBox({1, 2, 3}, 0.2f, kWhite); }, 5.9f},
        {"wedge", [](Model& m) { return m.Wedge({1, 2, 3}, kWhite); }, 3},
        {"cylinder", [](Model& m) { return m.Cylinder(1, 2, kWhite, 32); }, 2 * kPi},
        {"cone", [](Model& m) { return m.Cone(1, 0, 3, kWhite, 32); }, kPi},
        {"ellipsoid", [](Model& m) { return m.Ellipsoid({1, 1, 3}, kWhite, 32); }, 4 * kPi},
        {"capsule", [](Model& m) { return m.Capsule({}, {0, -2, 0}, 1, kWhite, 32); }, 10 * kPi / 3},
        {"torus", [](Model& m) { return m.Torus(2, 1, kWhite, 32, 32); }, 4 * kPi * kPi},
        {"lathe", [](Model& m) { return m.Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kWhite, 32); }, kPi},
        {"tube", [](Model& m) { return m.Tube({{0, 0, 0}, {5, 0, 0}, {9, 0, 3}}, 1, kWhite, 32); }, 9.7f * kPi},
        {"concave", [](Model& m) { return m.Extrude(kClockwiseEll, 1, kWhite, 0.05f); }, 3},
        {"mirrored", [](Model& m) { return m.Block(kOne, kWhite).At(2, 0, 0).MirrorX().Scale(1, -1, 1); }, 2},
        {"tapered", [](Model& m) { return m.Block(kOne, kWhite).Taper(0.5f, 1).Faceted().Ring(3); }, 2.25f},
    };
    for (const auto& [name, add, volume] : cases) {
        SCOPED_TRACE(name);
        Model model;
        add(model).Move({3, 4, 5});  // Off the origin, a hole changes the volume.
        // Round shapes are made of flat sides and fall a little short: a 32-sided polygon inside a
        // unit circle covers about 3.121 instead of 3.142. The 3 % margin takes that in.
        EXPECT_NEAR(Volume(model.Build()), volume, volume * 0.03f);
        ExpectNormalsAgreeWithWinding(model.Build());
    }
}

TEST(Model, GroundShapesFaceUp)
{
    Model model;
    model.Quad({1, 2}, kWhite);
    model.RoundedRect({1, 2}, 0.5f, kWhite);
    model.Polygon(StarOutline(1, 0.4f), kWhite);
    model.Stroke(kClockwiseEll, 0.1f, kWhite, true);
    model.Panel({1, 1}, kWhite).Pitch(90);
    // Agreement with the winding would also hold if every face looked down, so the loop after it
    // pins the direction.
    ExpectNormalsAgreeWithWinding(model.Build());
    for (const Vertex& vertex : model.Build().vertices)
        EXPECT_NEAR(vertex.normal.y, 1, 1e-4f);
}

TEST(Model, APartTurnsAboutItsOwnOriginAndLeavesEarlierPartsAlone)
{
    Model model;
    model.Box(kOne, kWhite);
    // Rolled by 90 degrees, the block is 2 wide and 4 tall. On sets its base at height 1, so it
    // spans 4 to 6, 1 to 5 and -1 to 1, with nothing left of the earlier At.
    const Bounds bounds = model.Block({4, 2, 2}, kWhite).At(9, 9, 9).Roll(90).On(5, 1, 0).NoBottom().Extent();
    EXPECT_LT(Distance(bounds.min, Vec3(4, 1, -1)) + Distance(bounds.max, Vec3(6, 5, 1)), 1e-4f);
    // A block has 12 triangles, two to a side, and 10 without its bottom; the other 44 are the
    // box's.
    EXPECT_EQ(model.TriangleCount(), 44 + 10);
    EXPECT_EQ(model.Whole().Extent().min, Vec3(-0.5f, -0.5f, bounds.min.z));
}

TEST(Model, BonesSurviveCopyingAndMerging)
{
    Model limb;
    limb.Block(kOne, kWhite).At(3, 0, 0).Bone(7).MirrorX().Faceted();
    Model body;
    // Parts without a bone stand before and after the limb, so a bone that leaked either way in
    // the merge would show.
    body.Block(kOne, kWhite);
    body.Add(limb);
    body.Block(kOne, kWhite);
    const MeshData mesh = body.Build();
    ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
    // The limb and its mirror image lie between 2.5 and 3.5 from the middle, the body's blocks
    // within 0.5, so a distance of 1 separates them.
    for (size_t i = 0; i < mesh.skin.size(); ++i)
        EXPECT_EQ(mesh.skin[i].bones[0], std::abs(mesh.vertices[i].position.x) > 1 ? 7 : 0);
}

}  // namespace
}  // namespace Quillo::Content
