/*
 * Sends each event twice: first with its typed values to the design service, then with every value
 * turned into text to the custom one.
 */
#include "game/core/analytics_manager.h"

#include "engine/platform/platform.h"

#include <fmt/format.h>

namespace Quillo::AnalyticsManager {

// A tile at x 3 and y 5 is sent as the text "(3, 5)".
Parameter::Parameter(std::string name, Int2 tile) : Parameter(std::move(name), fmt::format("({}, {})", tile.x, tile.y))
{
}

std::string TextOf(const AnalyticsValue& value)
{
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(int64_t number) const { return std::to_string(number); }
        std::string operator()(uint64_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
    } asText;
    return std::visit(asText, value);
}

void SendEvent(std::string eventName, const std::vector<Parameter>& eventData)
{
    AnalyticsEvent event{std::move(eventName)};
    for (const Parameter& parameter : eventData)
        event.parameters.emplace_back(parameter.key, parameter.value);
    Platform::Current().designAnalytics.Send(event);

    // Overwrites the values in place, so it must follow the first send, which needs them typed:
    // the flag true becomes "True" and the number 7 becomes "7".
    for (auto& [key, value] : event.parameters)
        value = TextOf(value);
    Platform::Current().customAnalytics.Send(event);
}

}  // namespace Quillo::AnalyticsManager
