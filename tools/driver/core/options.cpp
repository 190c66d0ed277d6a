/*
 * Options::Read takes the leading words that begin with "--" and passes values that need parsing
 * to small readers. A malformed value throws a CommandError that says what the option takes,
 * except that an unknown language falls back to the default. Reading stops at the first other
 * word, which stays for the caller.
 */
#include "driver/core/options.h"

#include "driver/core/arguments.h"
#include "engine/platform/storage/disk_files.h"

#include <cstdio>

namespace Quillo::Drive {
namespace {

Language ReadLanguage(const std::string& name)
{
    // As on a device whose language the game does not know.
    return Language::Find(name).value_or(Language());
}

StandInVideo::Supply ReadSupply(const std::string& word)
{
    if (word == "ready")
        return StandInVideo::Supply::Ready;
    if (word == "none")
        return StandInVideo::Supply::None;
    if (word == "fail")
        return StandInVideo::Supply::Fail;
    throw CommandError("--videos takes ready, none or fail, not \"{}\"", word);
}

Content::ConfigOverride ReadOverride(const std::string& word)
{
    // Cut at the first equals sign, so the JSON after it may hold more of them.
    const size_t equals = word.find('=');
    if (equals == word.npos)
        throw CommandError("--set takes PATH=JSON, not \"{}\"", word);
    return {word.substr(0, equals), word.substr(equals + 1)};
}

Int2 ReadSize(const std::string& word)
{
    Int2 size;
    // Catches anything after the height: "540x1170" fills two fields and passes, "540x1170p" fills
    // three and fails. At most four digits are read for each number, so longer ones fail as well
    // instead of overflowing.
    char more = 0;
    if (std::sscanf(word.c_str(), "%4dx%4d%c", &size.x, &size.y, &more) != 2 || size.x < 1 || size.y < 1)
        throw CommandError("--size takes WIDTHxHEIGHT, not \"{}\"", word);
    return size;
}

std::string ReadRecord(const std::string& word, const std::filesystem::path& folder)
{
    // A word that opens with a brace is the record itself; any other is the name of a file in the
    // folder.
    if (word.starts_with('{'))
        return word;
    FileContent file = DiskFiles(folder).Read(word);
    if (file.status != FileContent::Status::Read)
        throw CommandError("{}: cannot read this saved record", (folder / word).string());
    return std::move(file.bytes);
}

}  // namespace

void Options::Read(Arguments& arguments, const std::filesystem::path& folder)
{
    while (arguments.Peek().starts_with("--")) {
        const std::string name = arguments.Word();
        // Repeated --set and --unlock add up, while for other options the last value wins. An
        // absolute path replaces the folder instead of extending it.
        if (name == "--data")
            dataFolder = folder / arguments.Word();
        else if (name == "--seed")
            seed = uint64_t(arguments.Integer());
        else if (name == "--utc")
            utc = arguments.Integer();
        else if (name == "--language")
            language = ReadLanguage(arguments.Word());
        else if (name == "--videos")
            videos = ReadSupply(arguments.Word());
        else if (name == "--set")
            overrides.push_back(ReadOverride(arguments.Word()));
        else if (name == "--save")
            savedRecord = ReadRecord(arguments.Word(), folder);
        else if (name == "--unlock")
            unlockedWorlds.push_back(int(arguments.Integer()));
        else if (name == "--size")
            windowSize = ReadSize(arguments.Word());
        else if (name == "--scene")
            scene = arguments.Word();
        else if (name == "--strict")
            strict = true;
        else
            throw CommandError("there is no option {}", name);
    }
}

}  // namespace Quillo::Drive
