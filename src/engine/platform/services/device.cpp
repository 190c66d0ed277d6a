/*
 * Lets only addresses with a web scheme and no blanks or control characters through to the
 * browser.
 */
#include "engine/platform/services/device.h"

#include "engine/base/log.h"

#include <algorithm>

namespace Quillo {

void Device::OpenAddress(const std::string& address)
{
    const bool isWebPage = address.starts_with("http://") || address.starts_with("https://");
    // Unsigned, since bytes above 127 could otherwise be negative and count as blanks.
    const bool isOneWord = std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
    if (isWebPage && isOneWord)
        OpenInBrowser(address);
    else
        Log::Warning("\"{}\" is not the address of a web page", address);
}

}  // namespace Quillo
