/*
 * Checks small independent helpers by tables of inputs and expected results: number formatting,
 * range and modulo formulas, version comparison, an expression solver and a plane mesh. The cases
 * gather at the edges, such as overflow, empty input and zero divisors.
 */
#include "engine/render/mesh_renderer.h"
#include "game/core/app/application_manager.h"
#include "game/core/helpers/gres_solver.h"
#include "game/core/helpers/math_helper.h"
#include "game/core/helpers/plane_generator.h"
#include "game/core/helpers/utils.h"
#include "game/core/helpers/version_handler.h"
#include "support/runtime_test.h"

namespace Quillo::Helpers {
namespace {

using HelpersTest = RuntimeTest;

TEST_F(HelpersTest, BigNumbersAreCutAndNeverRounded)
{
    // The columns are value, significant digits, most decimals and text. 12345 is 12.345K; two of
    // three digits stand before the point, so one decimal is left: 12.3K. Where four digits would
    // allow 1.234M, the limit of two decimals gives 1.23M. Trailing zeros go, so 1001000 is 1M.
    const std::tuple<uint64_t, int, int, const char*> cases[] = {
        {0, 3, 2, "0"},
        {999, 3, 2, "999"},
        {1000, 3, 2, "1K"},
        {1999, 3, 2, "1.99K"},
        {12345, 3, 2, "12.3K"},
        {999999, 3, 2, "999K"},
        {1001000, 3, 2, "1M"},
        {1010000, 3, 3, "1.01M"},
        {1234, 4, 2, "1234"},
        {12345, 4, 2, "12.34K"},
        {1234567, 4, 2, "1.23M"},
        {12345, 4, 0, "12K"},
        {UINT64_MAX, 3, 2, "18.4Qi"},
    };
    for (const auto& [value, significant, decimals, text] : cases)
        EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(value, significant, decimals), text);

    // The culture is shared state, so it changes only after the table, which expects a decimal
    // point.
    ApplicationManager::currentCulture = Language::Find("French").value();
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234, 3, 2), "1,23K");
}

TEST_F(HelpersTest, SmallFormulasHoldAtTheirEnds)
{
    EXPECT_EQ(MathHelper::MapBetween(5, 0, 10, 100, 200), 150);
    // An empty source range gives the target's lower end instead of dividing by zero.
    EXPECT_EQ(MathHelper::MapBetween(5, 3, 3, 100, 200), 100);
    // Number 93 is the last that fits 64 bits; beyond it the result stays at the maximum, and
    // below zero it is 0.
    const std::pair<int, uint64_t> levels[] = {{-3, 0},         {0, 1}, {2, 1}, {5, 5}, {93, 12200160415121876738u},
                                               {94, UINT64_MAX}};
    for (const auto& [level, number] : levels)
        EXPECT_EQ(MathHelper::Fibonnaci(level), number);
    EXPECT_EQ(Utils::Mod(-1, 4), 3);
    EXPECT_EQ(Utils::Mod(7, 0), 0);
}

TEST_F(HelpersTest, VersionsComparePartByPart)
{
    // A version that runs out of parts first is the smaller one, and parts compare as numbers, so
    // 10 is above 9.
    EXPECT_LT(VersionHandler(""), VersionHandler("0"));
    EXPECT_GT(VersionHandler("1.10"), VersionHandler("1.9"));
    EXPECT_LT(VersionHandler("1.9"), VersionHandler("1.9.0"));
    // A part that is empty, not a number or too large for an int reads as -1.
    EXPECT_EQ(VersionHandler("1..x.99999999999").ToString(), "1.-1.-1.-1");
    EXPECT_TRUE(VersionHandler("1.8.5").PredatesObjectives());
}

TEST_F(HelpersTest, TheSolverKnowsPrecedenceAndRefusesNonsense)
{
    GRES_Solver solver;
    solver.SetVariable(3);
    const auto solve = [&](const char* expression) {
        solver.SetExpression(expression);
        return solver.Evaluate();
    };
    // With $x = 3. Powers group from the right, 2^(3^2) = 512, and minus from the left, (8-2)-1 =
    // 5. The remainder binds tighter than the power: 2^(7 % 4) = 2^3 = 8.
    const std::pair<const char*, float> cases[] = {{"", 0},           {"1 + 2i * $x", 7}, {"2^3^2", 512}, {"8-2-1", 5},
                                                   {"-(1+$x)*-2", 8}, {"2 ^ 7 % 4", 8},   {"twopi/pi", 2}};
    for (const auto& [expression, value] : cases)
        EXPECT_FLOAT_EQ(solve(expression), value) << expression;
    // The same solver is used throughout, and a malformed expression answers NaN instead of
    // throwing.
    for (const char* nonsense : {"1 +", "(1", "1)", "1 2", "1 ? 2", "abc"})
        EXPECT_TRUE(std::isnan(solve(nonsense))) << nonsense;
}

TEST_F(HelpersTest, AGeneratedPlaneFacesUp)
{
    Object& object = Object::Create("Plane");
    const auto& renderer = object.Add<MeshRenderer>();
    object.Add<PlaneGenerator>().Generate();
    const MeshData& grid = renderer.m_mesh->Data();
    const auto corner = [&](int index) { return grid.vertices[grid.indices[index]].position; };
    // 24 indices are 8 triangles, or 2 by 2 squares.
    EXPECT_EQ(grid.indices.size(), 24);
    EXPECT_EQ(grid.vertices.back().position, Vec3(20, 0, 20));
    // The cross product of two edges of the first triangle shows its winding; a positive y means
    // it faces up.
    EXPECT_GT(Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
}

}  // namespace
}  // namespace Quillo::Helpers
