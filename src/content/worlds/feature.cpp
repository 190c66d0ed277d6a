/*
 * Keeps the table from names to features that the Feature constants fill as they are constructed
 * and that map lines are looked up in.
 */
#include "content/worlds/feature.h"

#include <fmt/ranges.h>

#include <map>
#include <ranges>

namespace Quillo::Content {
namespace {

std::map<std::string_view, const Feature*>& Registry()
{
    // Made on the first call, so it exists whichever source file's constants are initialized
    // first.
    static std::map<std::string_view, const Feature*> features;
    return features;
}

}  // namespace

Feature::Feature(std::string_view name, Build build, IconOf iconOf) : m_build(build), m_iconOf(iconOf)
{
    Check(Registry().emplace(name, this).second, "two features have the same name");
}

const Feature& Feature::Of(const MapLine& line)
{
    const auto found = Registry().find(line.name);
    if (found == Registry().end())
        line.Reject(fmt::format("a feature: {}", fmt::join(std::views::keys(Registry()), ", ")));
    return *found->second;
}

}  // namespace Quillo::Content
