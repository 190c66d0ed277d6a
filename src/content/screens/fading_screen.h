#pragma once

#include "content/kit/ui.h"
#include "engine/canvas/canvas.h"

namespace Quillo::Content {

/// A main-scene popup or panel on a node of its own that fills the layer, faded out until it shows.
template <class Screen>
    requires requires(Screen& screen) {
        screen.m_canvasGroup = Handle<CanvasGroup>();
        screen.m_showDuration = screen.m_hideDuration = 0.0f;
    }
Screen& AddFadingScreen(Object& layer, std::string name, float duration)
{
    Object& root = Ui::AddNode(layer, std::move(name));
    auto& screen = root.Add<Screen>();
    screen.m_canvasGroup = root.Add<CanvasGroup>();
    screen.m_canvasGroup->m_alpha = 0;
    screen.m_showDuration = screen.m_hideDuration = duration;
    return screen;
}

}  // namespace Quillo::Content
