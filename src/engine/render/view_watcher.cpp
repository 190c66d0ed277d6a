#include "engine/render/view_watcher.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace Quillo {

void ViewWatcher::OnLateUpdate()
{
    const Camera* camera = Camera::Main();
    const bool isInView = camera && camera->Sees(m_bounds.Transformed(GetTransform().LocalToWorld()));
    if (std::exchange(m_isInView, isInView) && !isInView)
        onLeftView.Raise();
}

}  // namespace Quillo
