#include "driver/autoplay/bot.h"
#include "driver/core/driver.h"

namespace Quillo::Drive {
namespace {

Json RunAutoplay(Driver& driver, Arguments& arguments)
{
    const double seconds = arguments.Seconds();
    Autoplay::Bot bot(driver);
    return bot.Play(seconds);
}

const Command kAutoplay("autoplay SECONDS", RunAutoplay);

}  // namespace
}  // namespace Quillo::Drive
