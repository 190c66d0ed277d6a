#pragma once

#include "engine/motion/tweens.h"

namespace Quillo {

class MeshRenderer;
class Object;

namespace Tweens {

Tween MaterialColor(MeshRenderer* target, Color to, float duration);
Tween MaterialValue(MeshRenderer* target, const std::string& name, float to, float duration);
Tween MaterialValue(MeshRenderer* target, const std::string& name, Color to, float duration);
Tween Greyness(MeshRenderer* target, float to, float duration);
/// Turns white at once, and fades back.
Tween Flash(MeshRenderer* target, float duration = 0.2f);
/// `to` is in 0..100.
Tween BlendWeight(MeshRenderer* target, size_t shape, float to, float duration);
/// The alpha of every mesh and sprite at and below `target`, inactive ones included, from that of the first one.
Tween Fade(Object* target, float alpha, float duration);

}  // namespace Tweens
}  // namespace Quillo
