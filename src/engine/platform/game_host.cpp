/*
 * Stands between the loop and the game: it passes time, touches and keys to the runtime and the
 * input, and holds them back while a video shows. The map of fingers that are down ties this
 * together, since both a video and the background end those touches through CancelTouches.
 * EnterBackground and LeaveBackground belong in pairs.
 */
#include "engine/platform/game_host.h"

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/canvas/canvases.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/rewarded_video.h"
#include "engine/platform/storage/files.h"

namespace Quillo {
namespace {

bool IsVideoShowing() { return Platform::Current().video.SecondsLeft() > 0; }

}  // namespace

GameHost::GameHost(uint64_t seed, Int2 windowPixels) : m_runtime(seed) { Screen::FitWindow(windowPixels); }

void GameHost::Step(double seconds, const std::function<void()>& draw)
{
    // The video moves on before the test, so a game whose video ends in this step runs in the same
    // step.
    Guarded([&] { Platform::Current().video.Advance(float(seconds)); });
    if (!IsVideoShowing()) {
        m_runtime.Step(seconds, draw);
        return;
    }
    CancelTouches();
    m_runtime.Sleep(seconds);
    if (draw)
        draw();
}

DrawStats GameHost::Draw()
{
    Renderer& renderer = GetRenderer();
    Canvases::Paint(m_overlay);
    return renderer.Draw(m_overlay);
}

void GameHost::FeedTouch(int id, TouchPhase phase, Vec2 position)
{
    // Later phases need a finger whose beginning was let through. This drops mouse moves without a
    // pressed button, and the release of a touch that was cancelled meanwhile.
    if (phase == TouchPhase::Began ? IsVideoShowing() : !m_fingers.contains(id))
        return;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        m_fingers.erase(id);
    else
        m_fingers[id] = position;
    Input::FeedTouch(id, phase, position);
}

void GameHost::FeedKey(Key key)
{
    if (!IsVideoShowing())
        Input::FeedKey(key);
}

void GameHost::EnterBackground()
{
    CancelTouches();
    m_runtime.SetPaused(true);
    Audio().SetSuspended(true);
    // A phone may end a paused game without a word.
    if (const FileResult result = Platform::Current().files.Flush(); !result)
        Log::Error("{}", result.error);
}

void GameHost::LeaveBackground(double seconds)
{
    // The time away passes while the game is still paused; only then do sound and game resume.
    m_runtime.Sleep(seconds);
    Audio().SetSuspended(false);
    m_runtime.SetPaused(false);
}

Renderer& GameHost::GetRenderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<Renderer>();
    return *m_renderer;
}

void GameHost::CancelTouches()
{
    // The map is emptied here, so a finger is cancelled once and its real release is ignored.
    for (const auto& [id, position] : std::exchange(m_fingers, {}))
        Input::FeedTouch(id, TouchPhase::Canceled, position);
}

}  // namespace Quillo
