/*
 * Keeps a pointer to the current platform. Each CurrentPlatform puts itself there and restores the
 * one before it when destroyed, so nested ones must end in reverse order.
 */
#include "engine/platform/platform.h"

#include "engine/base/check.h"

#include <utility>

namespace Quillo {
namespace {

Platform* g_current = nullptr;

}  // namespace

Platform& Platform::Current()
{
    Check(g_current, "there is no platform");
    return *g_current;
}

CurrentPlatform::CurrentPlatform(const Platform& services) : Platform(services), m_outer(std::exchange(g_current, this))
{
}

CurrentPlatform::~CurrentPlatform() { g_current = m_outer; }

}  // namespace Quillo
