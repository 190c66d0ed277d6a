#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/overlay.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Quillo {

struct DrawStats {
    int drawCalls = 0;  ///< Of all passes.
    int triangles = 0;
    int overlayDrawCalls = 0;
};

/// Draws the current Runtime into the current OpenGL ES 3.0 context, which must outlive it. Drawing changes nothing
/// that the game can see, so frames may be simulated without it.
class Renderer {
public:
    /// A missing or malformed shader is a FatalError.
    Renderer();
    ~Renderer();

    /// The world through the main camera, then the overlay, into a window of Screen::WindowSize().
    DrawStats Draw(const OverlayList& overlay);

    /// What was drawn last, in rows from the bottom.
    std::vector<Color32> ReadPicture() const;
    /// Writes what was drawn last as a PNG. False when the file cannot be written.
    bool SavePicture(const std::filesystem::path& file) const;

private:
    class Passes;
    std::unique_ptr<Passes> m_passes;
};

}  // namespace Quillo
