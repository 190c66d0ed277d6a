#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/template.h"

namespace Quillo {

class CanvasGroup;
class Image;
class Label;
struct Sprite;

/// An amount that pops up over a place in the world, rises, fades and destroys itself. All of them share a canvas
/// below the rest of the interface.
///
///     FloatingNumber::Spawn(feedback, position, 12).SetIcon(coin);
class FloatingNumber final : public Element {
public:
    Handle<Label> m_label;
    Handle<Image> m_icon;  ///< Optional.
    std::string m_prefix;
    bool m_showsNumber = true;
    float m_lifetime = 1.1f;  ///< Seconds of game time.
    float m_rise = 150;       ///< Canvas pixels.

    static FloatingNumber& Spawn(const Template<FloatingNumber>& look, Vec3 worldPosition, double value);

    void SetPrefix(std::string prefix);
    /// In place of the plain number, for an amount that the game has formatted itself.
    void SetNumberText(std::string text);
    /// An empty sprite hides the icon.
    void SetIcon(const Sprite& sprite);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void UpdateLabel();
    void Pose();

    Handle<CanvasGroup> m_group;
    std::string m_number;
    Vec3 m_worldPosition;
    float m_age = 0;
};

}  // namespace Quillo
