#include "engine/physics/joint.h"

#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace Quillo {

void Joint::OnStart()
{
    // Added to an active object, it was created before it could be connected.
    if (m_restsOn.Get() != m_connected.Get())
        RecordRestPose();
}

void Joint::RecordRestPose()
{
    m_restsOn = m_connected;
    const Quat base = m_connected ? m_connected->GetTransform().Rotation() : kNoRotation;
    m_restRotation = Inverse(base) * GetTransform().Rotation();
}

}  // namespace Quillo
