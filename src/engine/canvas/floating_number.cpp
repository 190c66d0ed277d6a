/*
 * Shows a short-lived number over a point in the world. Spawn puts it on one shared canvas, and
 * each late update ages it, projects the point again through the main camera and destroys the
 * object when its lifetime is over.
 */
#include "engine/canvas/floating_number.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/motion/ease.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

// Below the default of 0, so ordinary canvases draw over the numbers.
constexpr int kSortOrder = -100;

// Shares of the lifetime.
constexpr float kPopEnd = 0.22f;
constexpr float kFadeStart = 0.7f;

Object& SharedCanvas()
{
    static Handle<Object> canvas;
    if (!canvas) {
        canvas = Object::Create("FloatingNumbers");
        canvas->Add<Canvas>().m_sortOrder = kSortOrder;
    }
    return *canvas;
}

}  // namespace

FloatingNumber& FloatingNumber::Spawn(const Template<FloatingNumber>& look, Vec3 worldPosition, double value)
{
    FloatingNumber& number = look.Instantiate(&SharedCanvas());
    number.m_worldPosition = worldPosition;
    number.SetNumberText(fmt::format("{:.0f}", value));
    // Posed at once, so that it has its place and scale before its first late update; the world
    // position must be set by then.
    number.Pose();
    return number;
}

void FloatingNumber::SetPrefix(std::string prefix)
{
    m_prefix = std::move(prefix);
    UpdateLabel();
}

void FloatingNumber::SetNumberText(std::string text)
{
    m_number = std::move(text);
    UpdateLabel();
}

void FloatingNumber::SetIcon(const Sprite& sprite)
{
    // The icon is optional, and an empty sprite hides it.
    if (!m_icon)
        return;
    m_icon->m_sprite = sprite;
    m_icon->GetObject().SetActive(bool(sprite));
}

void FloatingNumber::OnCreate() { m_group = GetObject().GetOrAdd<CanvasGroup>(); }

void FloatingNumber::OnLateUpdate()
{
    m_age += Time::Delta();
    Pose();
    if (m_age >= m_lifetime)
        GetObject().Destroy();
}

void FloatingNumber::UpdateLabel() { m_label->SetText(m_showsNumber ? m_prefix + m_number : m_prefix); }

void FloatingNumber::Pose()
{
    const Camera* camera = Camera::Main();
    const Vec3 place = camera ? camera->WorldToScreen(m_worldPosition) : Vec3(0);
    const float t = InverseLerp(0, m_lifetime, m_age);
    GetTransform().SetPosition({place.x, place.y + m_rise * Eased(Ease::OutCubic, t), 0});
    // The pop takes its share of the lifetime: 0.44 seconds of 2.
    GetTransform().SetLocalScale(Eased(Ease::OutBack, t / kPopEnd));
    // The reversed range fades out: t of 0.85 gives 0.5, and 1 gives 0. A point behind the camera
    // is hidden, as is every number without a camera, whose place stays zero.
    m_group->m_alpha = place.z > 0 ? InverseLerp(1, kFadeStart, t) : 0;
}

}  // namespace Quillo
