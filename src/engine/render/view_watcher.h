#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

/// Tells when its object leaves the main camera's view, whether or not frames are drawn.
class ViewWatcher : public Component {
public:
    Bounds m_bounds{{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}};  ///< In local space.

    /// Only for an object that has been in view since it was last enabled.
    Event<> onLeftView;

    /// As of the last late update.
    bool IsInView() const { return m_isInView; }

private:
    void OnLateUpdate() override;
    void OnDisable() override { m_isInView = false; }

    bool m_isInView = false;
};

}  // namespace Quillo
