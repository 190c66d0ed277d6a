/*
 * Keeps a table of builds by scene name. DevScene objects enter themselves as they are
 * constructed, before main for those at namespace scope, and the static methods look the table up
 * afterwards.
 */
#include "content/dev/dev_scene.h"

#include "engine/base/check.h"
#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <map>

namespace Quillo::Content {
namespace {

struct Entry {
    DevScene::Build build;
    DevScene::Setting setting;
};

// A static inside a function is made on first use, so the table is there for the first DevScene to
// register, whichever source file is initialised first. The transparent comparison lets a
// string_view be looked up without making a string.
std::map<std::string, Entry, std::less<>>& Registry()
{
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

const DevScene kEmpty("empty", [](Object&) {});

}  // namespace

DevScene::DevScene(std::string_view name, Build build, Setting setting)
{
    Check(Registry().emplace(name, Entry{build, setting}).second, "two development scenes have one name");
}

std::vector<std::string> DevScene::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, build] : Registry())
        names.push_back(name);
    return names;
}

void DevScene::Open(std::string_view name)
{
    const auto found = Registry().find(name);
    if (found == Registry().end())
        throw FatalError(fmt::format("there is no scene \"{}\"; there are: {}", name, fmt::join(Names(), ", ")));
    Scenes::Register(found->first, {found->second.build});
    Scenes::Open(name);
}

DevScene::Build DevScene::InTheCity(std::string_view name)
{
    const auto found = Registry().find(name);
    return found != Registry().end() && found->second.setting == Setting::InTheCity ? found->second.build : nullptr;
}

}  // namespace Quillo::Content
