#pragma once

#include "content/kit/ui.h"
#include "game/ui/main_scene/fading_popup.h"

namespace Quillo::Content {

/// A main-scene popup on a node of its own that fills the layer, faded out until it shows.
template <class Popup>
    requires std::derived_from<Popup, Scene::MainScene::UI::AFadingPopup>
Popup& AddFadingPopup(Object& layer, std::string name, float duration)
{
    Object& root = Ui::AddNode(layer, std::move(name));
    auto& popup = root.Add<Popup>();
    popup.m_canvasGroup = root.Add<CanvasGroup>();
    popup.m_canvasGroup->m_alpha = 0;
    popup.m_showDuration = popup.m_hideDuration = duration;
    return popup;
}

}  // namespace Quillo::Content
