#pragma once

#include "engine/canvas/canvas.h"
#include "engine/platform/input.h"
#include "support/runtime_test.h"

namespace Quillo {

/// A runtime with one canvas, and a finger.
class CanvasTest : public RuntimeTest {
protected:
    /// A rectangle whose bottom left corner lies at `corner` from its parent's.
    Object& Node(Vec2 corner, Vec2 size, Object* parent = nullptr)
    {
        Object& node = (parent ? *parent : m_canvas).AddChild("Node");
        node.Add<RectTransform>().Place(Anchor::kBottomLeft, Anchor::kCenter, corner + size * 0.5f, size);
        return node;
    }

    void Finger(TouchPhase phase, Vec2 position)
    {
        Input::FeedTouch(0, phase, position);
        Frames(1);
    }

    void Tap(Vec2 position)
    {
        Finger(TouchPhase::Began, position);
        Finger(TouchPhase::Ended, position);
    }

    Object& m_canvas = Spawn<Canvas>().GetObject();
};

}  // namespace Quillo
