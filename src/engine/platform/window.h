#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Quillo {

/// A surface with an OpenGL ES 3.0 context, which is current while it lives. It has no samples of its own: the
/// renderer multisamples in its framebuffer. Opening one throws a FatalError that names what is lacking.
class Window {
public:
    /// Resizable, of the given shape, and as large as fits the display.
    static Window OnDisplay(const std::string& title, Int2 shape);

    /// Needs no display, and is never seen.
    static Window Offscreen(Int2 pixels);

    /// On a high-density display this is more than `Size`.
    Int2 PixelSize() const;

    /// In the units of the mouse.
    Int2 Size() const;

    void SetVerticalSync(bool on);

    /// Shows what has been drawn.
    void Present();

private:
    /// SDL's video, running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    Window(std::unique_ptr<Video> video, const std::string& title, Int2 size);

    std::unique_ptr<Video> m_video;
    std::unique_ptr<SDL_Window, Closer> m_window;
    std::unique_ptr<void, Closer> m_context;
    int m_swapInterval = -1;  ///< None has been asked for yet.
};

}  // namespace Quillo
