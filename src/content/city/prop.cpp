/*
 * Turns a map's prop line into a finished model and keeps it for later requests. PropOf() looks in
 * its cache and on a miss calls MakeProp(), which checks the line, sets the variant and text and
 * only then runs the builder, since builders read both.
 */
#include "content/city/prop.h"

#include <fmt/format.h>

#include <map>

namespace Quillo::Content {
namespace {

constexpr float kPostHeight = 2.4f;

const PropKind& KindOf(const MapLine& line)
{
    std::vector<std::string_view> names;
    for (const std::span<const PropKind> chapter :
         {Buildings(), StreetFurniture(), YardProps(), Plants(), LeisureProps(), Vehicles(), BrokelinLandmarks(),
          NewVorkLandmarks(), LasVagosLandmarks(), MiamiVisityLandmarks()}) {
        for (const PropKind& kind : chapter) {
            if (kind.name == line.name)
                return kind;
            names.push_back(kind.name);
        }
    }
    line.Reject(fmt::format("one of {}", fmt::join(names, ", ")));
}

Prop MakeProp(const MapLine& line, CityStyle style)
{
    constexpr uint64_t kVariants = 1000;
    CheckProp(line);
    Prop prop(ThemeOf(style));
    // The remainder keeps the variant in 0 to 999: 1234 becomes 234.
    if (!line.arguments.empty())
        prop.variant = int(line.Amount(0) % kVariants);
    if (line.arguments.size() > 1)
        prop.text = line.Text(1);
    KindOf(line).build(prop);
    return prop;
}

}  // namespace

void CheckProp(const MapLine& line)
{
    KindOf(line);
    if (!line.arguments.empty())
        line.Amount(0);
    if (line.arguments.size() > 2)
        line.Reject("a variant and a sign at most");
}

void Prop::Solid(Vec3 size, Vec2 place)
{
    const Vec3 foot{place.x, 0, place.y};
    m_obstacles.push_back({{foot - Flat(size) * 0.5f, foot + Flat(size) * 0.5f + kUp * size.y}});
}

void Prop::Post(float radius, Vec2 place)
{
    Solid({2 * radius, kPostHeight, 2 * radius}, place);
    // Must follow Solid(), which has just added the entry that back() marks; its bounds stay
    // square.
    m_obstacles.back().isRound = true;
}

const Prop& PropOf(const MapLine& line, CityStyle style)
{
    // References into a std::map stay valid as it grows, so callers can keep the result.
    static std::map<std::string, Prop> props;
    const std::string key = fmt::format("{} {} {}", int(style), line.name, fmt::join(line.arguments, " "));
    const auto found = props.find(key);
    return found != props.end() ? found->second : props.emplace(key, MakeProp(line, style)).first->second;
}

float Scatter(int seed, int index)
{
    // The 1 keeps the pair 0, 0 from giving 0, which the steps below would leave at 0.
    uint32_t bits = uint32_t(seed) * 0x9E3779B1u + uint32_t(index) * 0x85EBCA77u + 1;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return float((bits ^ bits >> 15) & 0xFFFF) / 0x10000;
}

}  // namespace Quillo::Content
