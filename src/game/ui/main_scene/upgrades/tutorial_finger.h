#pragma once

#include "engine/motion/tween.h"

namespace Quillo {
class Object;
class Transform;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// The hand that pops up over a button and keeps pressing it.
class TutorialFinger : public Tracked {
public:
    void ShowOn(Transform& button);
    /// Shrinks it away.
    void Dismiss();
    void Destroy();

private:
    Tween m_fingerTween;
    Handle<Transform> m_fingerTutoTfm;
    Handle<Object> m_btnTutoGO;
};

}  // namespace Quillo::Scene::MainScene::UI
