/*
 * Turns the frame's touches into the map image's position and scale. Drag and Zoom share the two
 * start positions: each sets them when its gesture begins and places the map by the distance moved
 * since then, so errors do not build up between frames. Clamp then holds the position within
 * limits that grow with the scale.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ui/main_scene/map/map_panel.h"

// How the fingers move and scale the map.

namespace Quillo::Scene::MainScene::UI {
namespace {

constexpr float kClampMargin = 100;  ///< Of the map's units that stay on the screen.
constexpr float kZoomSpeed = 1.5f;   ///< Scale gained per pixel of finger spread and second.

Vec2 Centre() { return Screen::Size() * 0.5f; }

bool WithinReach(Vec2 point)
{
    const Vec2 distance = glm::abs(point - Centre());
    return distance.x <= MapPanel::kTouchReach && distance.y <= MapPanel::kTouchReach;
}

Vec3 Flat(Vec2 point) { return {point, 0}; }

}  // namespace

void MapPanel::OnUpdate()
{
    Drag();
    Zoom();
    Transform& map = m_mapImage->GetTransform();
    map.SetLocalScale(std::clamp(map.LocalScale().x, kMinScale, kMaxScale));
    if (!m_smallImageList.empty())
        m_smallImgContainer->SetActive(map.LocalScale().x > kIconsMinScale);
    // The limits depend on the scale, and Zoom clamps before the scale has been brought within its
    // range, so the position is checked again here.
    Clamp();
}

void MapPanel::Drag()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty())
        return;
    Transform& map = m_mapImage->GetTransform();
    if (touches[0].phase == TouchPhase::Began) {
        m_touchStartPos = Flat(touches[0].position);
        m_mapStartPos = map.LocalPosition();
    }
    if (touches.size() == 1 && WithinReach(m_touchStartPos)) {
        map.SetLocalPosition(m_mapStartPos + Flat(touches[0].position) - m_touchStartPos);
        Clamp();
    }
}

void MapPanel::Zoom()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2)
        return;
    Transform& map = m_mapImage->GetTransform();
    const Vec2 middle = (touches[0].position + touches[1].position) * 0.5f;
    // The second finger takes over the starts that Drag had set, so the map follows the midpoint
    // from here without a jump.
    if (touches[1].phase == TouchPhase::Began) {
        m_touchStartPos = Flat(middle);
        m_mapStartPos = map.LocalPosition();
        m_startZoomLength = glm::distance(middle, touches[0].position);
    }
    if (!WithinReach(m_touchStartPos))
        return;
    const float length = glm::distance(middle, touches[0].position);
    // The length runs from the midpoint to one finger and is compared with the last frame's: going
    // from 100 to 120 in 0.02 seconds adds 20 * 0.02 * 1.5 = 0.6.
    const float growth = (length - m_startZoomLength) * Time::Delta() * kZoomSpeed;
    map.SetLocalScale(map.LocalScale() + growth);
    m_startZoomLength = length;
    map.SetLocalPosition(m_mapStartPos + Flat(middle) - m_touchStartPos);
    Clamp();
}

void MapPanel::Clamp()
{
    Transform& map = m_mapImage->GetTransform();
    const Vec2 size = m_mapImage->GetObject().Get<RectTransform>().Size();
    const float scale = map.LocalScale().x;
    // A picture 1000 units wide may move 400 units either way at scale 1, and 800 at scale 2.
    const Vec2 reach = (size * 0.5f - kClampMargin) * scale;
    Vec3 position = map.LocalPosition();
    const Vec3 held{std::clamp(position.x, -reach.x, reach.x), std::clamp(position.y, -reach.y, reach.y), 0};
    if (held.x != position.x || held.y != position.y)
        map.SetLocalPosition(held);
}

}  // namespace Quillo::Scene::MainScene::UI
