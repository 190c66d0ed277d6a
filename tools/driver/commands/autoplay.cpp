/*
 * Runs a new bot for the given seconds and answers with what Play returns; a left-out milestone
 * reaches it as an empty string.
 */
#include "driver/autoplay/bot.h"
#include "driver/core/driver.h"

namespace Quillo::Drive {
namespace {

Json RunAutoplay(Driver& driver, Arguments& arguments)
{
    const double seconds = arguments.Seconds();
    const std::string until = arguments.IsEmpty() ? "" : arguments.Word();
    Autoplay::Bot bot(driver);
    return bot.Play(seconds, until);
}

const Command kAutoplay("autoplay SECONDS [MILESTONE]", RunAutoplay);

}  // namespace
}  // namespace Quillo::Drive
