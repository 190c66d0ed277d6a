/*
 * Measures the running game and saves pictures of it. Stats and Shot both draw first, the one for
 * counts to report and the other for a frame to save.
 */
#include "driver/core/driver.h"

#include <unistd.h>

#include <fstream>

namespace Quillo::Drive {
namespace {

double ResidentMiB()
{
    double totalPages = 0;
    double residentPages = 0;
    // The file counts pages, so 25600 resident pages of 4096 bytes come to 100 MiB; if it cannot
    // be read, the answer is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return std::round(residentPages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024));
}

Json Spread(std::vector<float> times)
{
    std::ranges::sort(times);
    const auto at = [&](double share) {
        // The index is cut to a whole number: of 10 times, p99 takes index 8, since 0.99 * 9 is
        // 8.91. No times give 0.
        return times.empty() ? 0 : std::round(times[size_t(share * double(times.size() - 1))] * 1e4) / 1e4;
    };
    return {{"median", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

Json Stats(Driver& driver, Arguments&)
{
    Phone& phone = driver.GetPhone();
    const DrawStats drawn = phone.Draw();
    // The exchange empties both lists, so the next answer covers only later steps.
    return {{"stepMs", Spread(std::exchange(phone.m_stepTimes, {}))},
            {"stepProcessorMs", Spread(std::exchange(phone.m_stepProcessorTimes, {}))},
            {"drawCalls", drawn.drawCalls},
            {"interfaceDrawCalls", drawn.overlayDrawCalls},
            {"triangles", drawn.triangles},
            {"objects", phone.Host().GetRuntime().ObjectCount()},
            {"listeners", EventCensus::LiveListeners()},
            {"residentMiB", ResidentMiB()}};
}

Json Shot(Driver& driver, Arguments& arguments)
{
    const std::string file = arguments.Phrase();
    driver.GetPhone().Draw();
    if (!driver.GetPhone().Host().GetRenderer().SavePicture(file))
        throw CommandError("{}: cannot write this picture", file);
    return {};
}

const Command kStats("stats", Stats);
const Command kShot("shot FILE", Shot);

}  // namespace
}  // namespace Quillo::Drive
