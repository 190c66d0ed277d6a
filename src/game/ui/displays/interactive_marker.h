#pragma once

#include "engine/motion/tween.h"
#include "game/ui/displays/world_display.h"

namespace Quillo {
class CanvasGroup;
class Image;
}  // namespace Quillo

namespace Quillo::UI {

/// The pulsing sign of something that can be upgraded. It fills while the player waits there.
class InteractiveMarker final : public WorldDisplay {
public:
    Handle<CanvasGroup> m_group;
    Handle<Image> m_loadingFillImage;
    Handle<Image> m_markerImage;

    /// Hangs over `target` from now on, empty.
    void Init(Transform* target);
    /// `fill` is in 0..1. The first tenth shows as empty, and a tween that fills it empties it at its end.
    void SetLoadFill(float fill, bool instant);
    /// 0..1, as drawn now.
    float LoadFill() const;

    void OnElementWasPutInPool() override { SetLoadFill(0, true); }

private:
    void OnStart() override;

    Tween m_fillImgTween;
};

}  // namespace Quillo::UI

namespace Quillo {
class InteractiveMarkerPool final : public DisplayPool<UI::InteractiveMarker, InteractiveMarkerPool> {};
}  // namespace Quillo
