/*
 * Commands enter themselves in one map by name as they are constructed; Run looks up the first
 * word there, calls the function with the words left and merges its members into the answer.
 */
#include "driver/core/command.h"

#include "engine/base/check.h"

#include <map>

namespace Quillo::Drive {
namespace {

std::map<std::string_view, const Command*>& Registry()
{
    // A local static is made on first use, so a Command constructed during static initialization
    // finds the map whatever the order of the source files.
    static std::map<std::string_view, const Command*> registry;
    return registry;
}

}  // namespace

Command::Command(std::string_view usage, Function function) : m_usage(usage), m_function(function)
{
    Check(Registry().emplace(usage.substr(0, usage.find(' ')), this).second, "two commands have one name");
}

Json Command::Run(Driver& driver, Arguments words)
{
    const std::string name = words.Word();
    const auto found = Registry().find(name);
    if (found == Registry().end())
        throw CommandError("there is no command \"{}\"", name);

    const Json members = found->second->m_function(driver, words);
    words.End();
    Json answer = {{"ok", true}};
    if (!members.is_null())
        answer.update(members);
    return answer;
}

std::vector<std::string_view> Command::Usages()
{
    std::vector<std::string_view> usages;
    for (const auto& [name, command] : Registry())
        usages.push_back(command->m_usage);
    return usages;
}

}  // namespace Quillo::Drive
