#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quillo {

/// `std::monostate` is an absent value.
using AnalyticsValue = std::variant<std::monostate, bool, int64_t, uint64_t, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// A service that collects named events.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Done when it returns. A second call is harmless.
    void Initialize() { m_initialized = true; }
    bool IsInitialized() const { return m_initialized; }

    /// An event sent before the service is initialised is dropped.
    void Send(const AnalyticsEvent& event)
    {
        if (m_initialized)
            Deliver(event);
    }

private:
    virtual void Deliver(const AnalyticsEvent& event) = 0;

    bool m_initialized = false;
};

}  // namespace Quillo
