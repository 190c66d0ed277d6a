#pragma once

namespace Quillo {
class Object;
}

namespace Quillo::Scene::MainScene::UI {
class ItemUnlockPopup;
}

namespace Quillo::Content {

/// The card of a new tool.
Scene::MainScene::UI::ItemUnlockPopup& AddItemUnlockPopup(Object& layer);

}  // namespace Quillo::Content
