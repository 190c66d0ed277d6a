/*
 * Starts the game on the desktop: sets up platform, window, host and sound, launches the content
 * and runs the loop until it returns.
 */
#include "content/launch.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/device/audio_device.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/desktop/window_loop.h"
#include "engine/platform/game_host.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace Quillo {
namespace {

void Play()
{
    DesktopPlatform platform{UserDataFolder("quillo")};
    Window window = Window::OnDisplay("Quillo", Int2(Screen::kWidth, Screen::kDefaultHeight));
    // The window must come first, since the host needs its size in pixels. The random seed makes
    // each run differ.
    GameHost host(std::random_device()(), window.PixelSize());
    Audio().SetDevice(AudioDevice::OpenSpeakers());
    WindowLoop loop(window, host);
    Content::LaunchGame();
    loop.Run();
}

}  // namespace
}  // namespace Quillo

int main()
{
    try {
        Quillo::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // By now the window and the rest of Play's locals have been destroyed.
        std::fprintf(stderr, "quillo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
