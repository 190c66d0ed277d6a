#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/platform/services/analytics.h"

/// Hands every event to both analytics services.
///
///     AnalyticsManager::SendEvent("tool_upgraded", {{"tool_type", tool}, {"tool_level", level}});
namespace Quillo::AnalyticsManager {

struct Parameter {
    Parameter(std::string name, AnalyticsValue given) : key(std::move(name)), value(std::move(given)) {}
    Parameter(std::string name, Int2 tile);
    Parameter(std::string name, NamedEnum auto named) : Parameter(std::move(name), std::string(NameOf(named))) {}

    std::string key;
    AnalyticsValue value;
};

/// As the service that takes only texts gets it. An absent value is an empty text.
std::string TextOf(const AnalyticsValue& value);

void SendEvent(std::string eventName, const std::vector<Parameter>& eventData = {});

}  // namespace Quillo::AnalyticsManager
