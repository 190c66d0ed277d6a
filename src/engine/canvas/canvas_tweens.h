#pragma once

#include "engine/motion/tweens.h"

namespace Quillo {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;

/// Each tween's target, for Kill() and its kin, is the component that it is given.
namespace Tweens {

Tween Tint(Graphic* target, Color to, float duration);
Tween Fade(Graphic* target, float alpha, float duration);
Tween Fade(CanvasGroup* target, float alpha, float duration);
Tween Fill(Image* target, float to, float duration);
Tween AnchoredMove(RectTransform* target, Vec2 to, float duration);
Tween AnchoredMove(RectTransform* target, Axis axis, float to, float duration);
Tween Resize(RectTransform* target, Vec2 to, float duration);
Tween TypeText(Label* target, std::string text, float duration);

}  // namespace Tweens
}  // namespace Quillo
