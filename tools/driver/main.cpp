/*
 * Turns the command line into options and plays commands from a script file or, with none named,
 * from standard input. The result of Play becomes the exit status, and exceptions end up as one
 * line on stderr.
 */
#include "content/dev/dev_scene.h"
#include "driver/core/driver.h"

#include <fstream>
#include <iostream>

namespace Quillo::Drive {
namespace {

void PrintHelp()
{
    fmt::print("quillo-drive [--data DIR] [--seed N] [--utc SECONDS] [--language NAME] [--videos ready|none|fail]\n"
               "    [--set PATH=JSON]... [--save RECORD.json] [--unlock WORLD]...\n"
               "    [--size WxH] [--scene NAME] [--strict] [SCRIPT]\n\n"
               "Commands:\n  {}\n\nScenes:\n  {}\n",
               fmt::join(Command::Usages(), "\n  "), fmt::join(Content::DevScene::Names(), "\n  "));
}

bool Run(Arguments arguments)
{
    // Taken before the options are read, so help is printed whatever else was passed.
    if (arguments.Take("--help")) {
        PrintHelp();
        return true;
    }
    Options options;
    options.Read(arguments);
    if (arguments.IsEmpty())
        return Driver(options).Play(std::cin, std::cout);

    const std::string file = arguments.Word();
    // A second reading, into the same object, lets options stand after the script's name as well
    // as before it.
    options.Read(arguments);
    arguments.End();
    std::ifstream script(file);
    if (!script)
        throw CommandError("{}: cannot read this script", file);
    return Driver(options).Play(script, std::cout, file);
}

}  // namespace
}  // namespace Quillo::Drive

int main(int argc, char** argv)
{
    try {
        return Quillo::Drive::Run(Quillo::Drive::Arguments({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillo-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
