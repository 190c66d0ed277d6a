/*
 * Hands out values fixed at compile time by macros that the build must define.
 */
#include "game/core/config/build_infos.h"

namespace Quillo {

BuildInfos::BuildInfos() : m_buildVersionNumber(QUILLO_BUILD_NUMBER) {}

std::string BuildInfos::GetApplicationVersion() { return QUILLO_VERSION; }

std::string_view BuildInfos::AdvertisingKey() { return QUILLO_ADVERTISING_KEY; }

}  // namespace Quillo
