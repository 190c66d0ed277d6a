/*
 * Holds the window's size and derives the canvas from it: the width is fixed, the height follows
 * the window's shape within limits, and Viewport centres the result.
 */
#include "engine/platform/screen.h"

#include "engine/base/class_wide.h"

namespace Quillo::Screen {
namespace {

struct State {
    Int2 window{540, 1170};
    float height = kDefaultHeight;
    int targetFrameRate = 60;
    bool verticalSync = true;
};

ClassWide<State> g_state;

}  // namespace

Vec2 Size() { return {kWidth, g_state->height}; }

void FitWindow(Int2 windowPixels)
{
    // At least one pixel each way, so that the division below is never by zero.
    g_state->window = glm::max(windowPixels, Int2(1));
    const Vec2 window(g_state->window);
    // A window of 540 x 1170 gives 2340; one of 960 x 960 gives 1080, which is raised to 1920.
    g_state->height = std::clamp(std::round(kWidth * window.y / window.x), kMinHeight, kMaxHeight);
}

Int2 WindowSize() { return g_state->window; }

Rect Viewport()
{
    const Vec2 window(g_state->window);
    const Vec2 fit = window / Size();
    // The smaller scale fits the whole canvas in. At 960 x 960 that is 0.5, so the picture is 540
    // x 960 with bars of 210 at the left and right.
    const Vec2 size = glm::max(glm::round(Size() * std::min(fit.x, fit.y)), Vec2(1));
    const Vec2 corner = glm::floor((window - size) * 0.5f);
    return {corner, corner + size};
}

int TargetFrameRate() { return g_state->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { g_state->targetFrameRate = framesPerSecond; }
bool VerticalSync() { return g_state->verticalSync; }
void SetVerticalSync(bool enabled) { g_state->verticalSync = enabled; }

}  // namespace Quillo::Screen
