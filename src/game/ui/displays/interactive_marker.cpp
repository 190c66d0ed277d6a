/*
 * Drives a marker that pulses without end and a load gauge that is set at once or tweened. Each
 * SetLoadFill() ends the previous fill tween first, so the latest call alone decides the gauge.
 * LoadFill() reads the image itself and so gives values from the middle of a tween.
 */
#include "game/ui/displays/interactive_marker.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo::UI {
namespace {

constexpr float kPulseScale = 0.9f;
constexpr float kPulseTime = 0.5f;
constexpr float kLeastFill = 0.1f;
constexpr float kFillTime = 0.3f;

}  // namespace

void InteractiveMarker::OnStart()
{
    m_group->m_alpha = ApplicationManager::Config().idleArcade.useDiegeticSign ? 1 : 0;
    m_loadingFillImage->m_fill = 0;
    Tweens::Scale(&m_markerImage->GetTransform(), kPulseScale, kPulseTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, Loop::Yoyo);
}

void InteractiveMarker::Init(Transform* target)
{
    m_uiFollower->Follow(target);
    SetLoadFill(0, true);
}

float InteractiveMarker::LoadFill() const { return m_loadingFillImage->m_fill; }

void InteractiveMarker::SetLoadFill(float fill, bool instant)
{
    m_fillImgTween.Kill();
    // An instant 0.05 gives 0 and an instant 1.5 gives 1; a tweened 0.1 also drops to 0 at once,
    // because the limit itself counts as empty.
    if (instant || fill <= kLeastFill) {
        m_loadingFillImage->m_fill = fill > kLeastFill ? Clamp01(fill) : 0;
        return;
    }
    m_fillImgTween = Tweens::Fill(m_loadingFillImage, fill, kFillTime);
    if (fill >= 1)
        m_fillImgTween.OnComplete(this, [this] { m_loadingFillImage->m_fill = 0; });
}

}  // namespace Quillo::UI
