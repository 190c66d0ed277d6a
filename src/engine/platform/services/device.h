#pragma once

#include "engine/platform/services/language.h"

#include <string>

namespace Quillo {

/// The network, the language and the browser.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsNetworkReachable() const = 0;

    /// English when the device's own is unknown.
    virtual Language PreferredLanguage() const = 0;

    /// Shows a web page. Anything but an http or https address is refused with a warning, since the system would
    /// hand it to whatever program claims it.
    void OpenAddress(const std::string& address);

private:
    virtual void OpenInBrowser(const std::string& address) = 0;
};

}  // namespace Quillo
