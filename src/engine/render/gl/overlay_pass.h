#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/overlay.h"

namespace Quillo::Gl {

/// Blends an OverlayList over the screen's part of the bound target.
class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    void Draw(const OverlayList& overlay);

private:
    void UseBatch(const OverlayList::Batch& batch);

    Device& m_device;
    Owned<Kind::VertexArray> m_layout;
    MeshBuffers m_buffers;
};

}  // namespace Quillo::Gl
