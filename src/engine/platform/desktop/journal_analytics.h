#pragma once

#include "engine/platform/services/analytics.h"

namespace Quillo {

class Clock;
class Files;

/// Stands in for an analytics service with a file of one JSON object a line. A full file becomes "<name>.old",
/// replacing the one before, so the two together never exceed twice the limit.
class JournalAnalytics final : public Analytics {
public:
    static constexpr size_t kSizeLimit = 256 * 1024;  ///< Bytes.

    JournalAnalytics(Files& files, const Clock& clock, std::string fileName);

private:
    void Deliver(const AnalyticsEvent& event) override;

    Files& m_files;
    const Clock& m_clock;
    std::string m_fileName;
    size_t m_size;
};

}  // namespace Quillo
