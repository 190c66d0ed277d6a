#pragma once

#include "content/kit/ui_surfaces.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "game/ui/widgets/page_points.h"
#include "game/ui/widgets/progress_bar.h"

namespace Quillo::Content::Ui {

/// A bar in a dark track. Returns the image to fill; its parent is the track.
Image& AddGauge(Object& parent, std::string name, Color color, const Spot& spot, float fill = 0);
/// A ring that fills clockwise in a dark track; likewise.
Image& AddRing(Object& parent, std::string name, Color color, const Spot& spot, float fill = 0);

/// Its segments share the spot's width.
UI::ProgressBar& AddSegmentBar(Object& parent, const Spot& spot);
PagePointManager& AddPageDots(Object& parent, const Spot& spot);

inline constexpr Vec2 kToggleSize{200, kTouchSize};

/// A switch that says "ON" or "OFF".
Toggle& AddToggle(Object& parent, std::string name, const Spot& spot, bool isOn = false);
/// Give it the height of a touch target; the track is thinner.
Slider& AddSlider(Object& parent, std::string name, const Spot& spot, float value = 0);
/// Gives a slider of the game's own that look.
Slider& DressSlider(Slider& slider, float value = 0);

}  // namespace Quillo::Content::Ui
