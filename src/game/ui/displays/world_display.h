#pragma once

#include "game/core/containers/pool.h"
#include "game/ui/displays/transform_tween_anim.h"
#include "game/ui/displays/ui_follower.h"

namespace Quillo {

class Image;
class Label;

/// A pooled widget of the interface that hangs over an object of the city.
class WorldDisplay : public Component, public IPooledElement {
public:
    Handle<UIFollower> m_uiFollower;

    void OnElementWasTakenFromPool() override {}
    void OnElementWasPutInPool() override {}

protected:
    WorldDisplay() = default;
};

/// A display that pops up and shrinks away. Self is the concrete class.
template <class Self>
class BubbleDisplay : public WorldDisplay {
public:
    Handle<TransformTweenAnim> m_transformTweenAnim;

    /// Follows `target` from now on, hidden.
    void Init(Transform* target)
    {
        m_uiFollower->Follow(target);
        Hide(true);
    }

    Self& Show(bool instant = false)
    {
        m_transformTweenAnim->Show(true, instant);
        return static_cast<Self&>(*this);
    }

    void Hide(bool instant = false) { m_transformTweenAnim->Show(false, instant); }
};

/// A pool that lies in the overlay canvas. An owner takes its widget once and keeps it, by Handle, until the world
/// changes.
template <class Widget, class Self>
class DisplayPool : public Pool<Widget, Self> {
public:
    /// Null in a scene without the pool, and when it has run dry: the owner then goes without.
    static Widget* Take()
    {
        Self* pool = Self::Instance();
        return pool ? pool->GetElement(&pool->GetTransform()) : nullptr;
    }

    /// Harmless for null, and for a widget that is back already.
    static void PutBack(Widget* widget)
    {
        if (Self* pool = Self::Instance())
            pool->HideElement(widget);
    }
};

/// `part` of `whole` for a gauge, and 0 of nothing.
constexpr float ShareOf(float part, float whole) { return whole > 0 ? Clamp01(part / whole) : 0; }

}  // namespace Quillo
