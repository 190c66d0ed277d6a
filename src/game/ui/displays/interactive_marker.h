#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {
class CanvasGroup;
class Image;
}  // namespace Quillo

namespace Quillo::UI {

/// The pulsing sign of something that can be upgraded. It fills while the player waits there.
class InteractiveMarker final : public Component {
public:
    Handle<CanvasGroup> m_group;
    Handle<Image> m_loadingFillImage;
    Handle<Image> m_markerImage;

    /// `fill` is in 0..1. The first tenth shows as empty, and a tween that fills it empties it at its end.
    void SetLoadFill(float fill, bool instant);

private:
    void OnStart() override;

    Tween m_fillImgTween;
};

}  // namespace Quillo::UI
