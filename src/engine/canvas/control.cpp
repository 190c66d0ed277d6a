/*
 * Decides whether a control may answer by climbing to the root: one live group that forbids it
 * overrides the control's own flag.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"

namespace Quillo {

bool Control::CanInteract() const
{
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (const CanvasGroup* group = object->Find<CanvasGroup>();
            group && group->IsLive() && !group->m_isInteractable)
            return false;
    }
    return m_isInteractable && IsLive();
}

}  // namespace Quillo
