/*
 * Builds tweens by pairing a getter and a setter for one value of a component and handing both to
 * the general tweens. The closures keep the bare target pointer, which also serves as the tween's
 * target.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Quillo::Tweens {
namespace {

/// `field` gives the place of the value within the target.
template <class Target, class T>
Tween Field(Target* target, T& (*field)(Target&), T to, float duration)
{
    return Property<T>(target, [=] { return field(*target); }, [=](T value) { field(*target) = value; }, to, duration);
}

}  // namespace

Tween Tint(Graphic* target, Color to, float duration)
{
    // The plus turns the lambda into a plain function pointer, without which Field could not
    // deduce its types.
    return Field(target, +[](Graphic& graphic) -> Color& { return graphic.m_color; }, to, duration);
}

Tween Fade(Graphic* target, float alpha, float duration)
{
    // Writes alpha alone, but Tint writes it too, so both at once on one graphic compete.
    return Field(target, +[](Graphic& graphic) -> float& { return graphic.m_color.a; }, alpha, duration);
}

Tween Fade(CanvasGroup* target, float alpha, float duration)
{
    return Field(target, +[](CanvasGroup& group) -> float& { return group.m_alpha; }, alpha, duration);
}

Tween Fill(Image* target, float to, float duration)
{
    return Field(target, +[](Image& image) -> float& { return image.m_fill; }, to, duration);
}

Tween AnchoredMove(RectTransform* target, Vec2 to, float duration)
{
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween AnchoredMove(RectTransform* target, Axis axis, float to, float duration)
{
    const int index = axis == Axis::X ? 0 : 1;
    const auto set = [=](float value) {
        // Reads the position afresh at each step and changes one component, so an X and a Y tween
        // can run together.
        Vec2 position = target->AnchoredPosition();
        position[index] = value;
        target->SetAnchoredPosition(position);
    };
    return Property<float>(target, [=] { return target->AnchoredPosition()[index]; }, set, to, duration);
}

Tween Resize(RectTransform* target, Vec2 to, float duration)
{
    return Property(target, &RectTransform::Size, &RectTransform::SetSize, to, duration);
}

Tween TypeText(Label* target, std::string text, float duration)
{
    // Five arguments pick the general overload, so this does not call itself.
    return TypeText(
        target, std::move(text), duration, [target] { return target->Text(); },
        [target](std::string_view typed) { target->SetText(typed); });
}

}  // namespace Quillo::Tweens
