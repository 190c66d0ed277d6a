/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either shown on a display or kept hidden for
 * offscreen work. Both factories start SDL's video first and pass it to the one private
 * constructor, which creates the window hidden and then its context. A step that fails throws, and
 * the members built so far release what they hold. Their declaration order makes the context go
 * first, then the window, and the video last.
 */
#include "engine/platform/window.h"

#include "engine/base/check.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr float kShareOfDisplay = 0.92f;  ///< Leaves room for the title bar.
constexpr Int2 kSmallestSize{180, 320};

// SDL keeps a single last error, so call this before another SDL call can replace it.
[[noreturn]] void FailWith(std::string_view cause) { throw FatalError(fmt::format("{} ({})", cause, SDL_GetError())); }

/// With no display SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay()
{
    // Needs video to be running: SDL returns null for the driver otherwise, and a string_view
    // cannot be built from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With the variable set, the driver was asked for by name and does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Int2 FittedToDisplay(Int2 shape)
{
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        FailWith("there is no display");
    // The cap of 1 means a shape is shrunk but never enlarged. A 1080x1920 shape on a usable area
    // of 1920x1080 gets scales of about 1.64 and 0.52, and the smaller makes it 559x994.
    const Vec2 scales = Vec2(room.w, room.h) * kShareOfDisplay / Vec2(shape);
    return Int2(glm::round(Vec2(shape) * std::min({scales.x, scales.y, 1.0f})));
}

}  // namespace

Window::Video::Video(bool offscreen)
{
    // The hints come before the subsystem starts, because SDL reads several of them only while it
    // starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Override priority beats an SDL_VIDEODRIVER environment variable, which a hint of normal
    // priority would yield to.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailWith("there is no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Window::Closer::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Window::Closer::operator()(void* context) const { SDL_GL_DeleteContext(context); }

Window Window::OnDisplay(const std::string& title, Int2 shape)
{
    auto video = std::make_unique<Video>(false);
    if (FellBackOnNoDisplay())
        throw FatalError("there is no display to open a window on");
    Window window(std::move(video), title, FittedToDisplay(shape));
    SDL_SetWindowMinimumSize(window.m_window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(window.m_window.get());
    // Keys are commands here, and must not call up an input method.
    SDL_StopTextInput();
    return window;
}

Window Window::Offscreen(Int2 pixels) { return {std::make_unique<Video>(true), "", pixels}; }

Window::Window(std::unique_ptr<Video> video, const std::string& title, Int2 size) : m_video(std::move(video))
{
    // SDL applies these attributes to windows and contexts created afterwards, so they must
    // precede both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, kFlags));
    // A failed window leaves the context null too, so one check below covers both failures.
    if (m_window)
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        FailWith("the graphics driver does not offer OpenGL ES 3.0");
}

Int2 Window::PixelSize() const
{
    Int2 size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

Int2 Window::Size() const
{
    Int2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetVerticalSync(bool on)
{
    // Repeated requests do not reach SDL. The initial -1 differs from both 0 and 1, so the first
    // request gets through.
    if (std::exchange(m_swapInterval, int(on)) != int(on))
        SDL_GL_SetSwapInterval(m_swapInterval);
}

void Window::Present() { SDL_GL_SwapWindow(m_window.get()); }

}  // namespace Quillo
