/*
 * Applies the depth, post-processing and shadow settings when a theme is set up, and shifts a sky
 * material by the camera's angles. The settings events call the same setters later on.
 * InitQuilloCamera must have run with a sky before OnUpdate does anything. From then on each
 * change is written to the component's own material and handed to the environment by ShowSky.
 */
#include "game/presentation/camera/quillo_camera.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/theme_manager.h"
#include "game/core/save/game_datas.h"

namespace Quillo::Helpers {
namespace {

const std::string kOffset = "_Offset";
const std::string kTiling = "_Tiling";
const std::string kPreOffset = "_PreOffset";

/// From a pitch of 0..360 to one of -180..180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void QuilloCamera::OnCreate()
{
    m_camera = GetObject().Find<Camera>();
    ThemeManager::onSetupTheme.Add(this, &QuilloCamera::InitQuilloCamera);
    GameDatas::onPostProcessingSettingUpdated.Add(this, &QuilloCamera::SetCameraPostProcessing);
    GameDatas::onShadowSettingUpdated.Add(this, &QuilloCamera::SetShadows);
}

void QuilloCamera::InitQuilloCamera(const ThemeProfile&)
{
    SetCameraDepth();
    SetCameraPostProcessing();
    SetShadows();
    if (!m_offsetSkyboxTexture)
        return;

    // A copy of this world's sky; the last world's goes with it.
    m_skyboxMaterial = Environment::Current().sky;
    // A sky without this property gets a tiling of zero, which makes both offsets come out as 0.
    m_skyboxTextureTiling =
        m_skyboxMaterial && m_skyboxMaterial->Has(kTiling) ? Vec2(m_skyboxMaterial->values.At(kTiling)) : Vec2(0);
}

void QuilloCamera::SetCameraDepth()
{
    if (m_camera)
        m_camera->m_keepsDepth = m_renderDepth;
}

void QuilloCamera::SetCameraPostProcessing()
{
    if (!m_postProcessingVolume || !m_postProcessingLayer)
        return;
    const bool isOn = ApplicationManager::Datas().enablePostProcessing();
    m_postProcessingVolume->SetEnabled(isOn);
    m_postProcessingLayer->SetEnabled(isOn);
}

void QuilloCamera::SetShadows() { Environment::Current().hasShadows = ApplicationManager::Datas().enableShadow(); }

void QuilloCamera::OnUpdate()
{
    // Until a world has given it a sky, there is none to turn.
    if (!m_offsetSkyboxTexture || !m_skyboxMaterial || !m_camera)
        return;
    FollowView();
    if (m_waterfall)
        Scroll();
}

void QuilloCamera::FollowView()
{
    const float verticalFov = m_camera->m_fieldOfView;
    // Derived from the vertical angle through the tangent, since angles do not scale with the
    // aspect: 60 degrees at an aspect of 0.5 gives about 32.2, not 30.
    const float horizontalFov = 2 * Degrees(std::atan(m_camera->Aspect() * std::tan(Radians(verticalFov) / 2)));
    const Vec3 angles = GetTransform().Euler();
    SetXOffset(angles.y * m_skyboxTextureTiling.x / horizontalFov);
    // A pitch of 350 counts as -10, so the sky does not jump as the view crosses the horizon; with
    // a tiling of 1 and a view of 60 degrees the offset is 0.167.
    SetYOffset(-(Signed(GetTransform().LocalEuler().x) * m_skyboxTextureTiling.y) / verticalFov);
}

void QuilloCamera::Scroll()
{
    const Vec4 layer = m_skyboxMaterial->values.ValueOr(kPreOffset);
    // The offset comes from the clock rather than from a sum of steps, so uneven frames add no
    // drift. The layer's x is kept.
    m_skyboxMaterial->Set(kPreOffset, Vec4(layer.x, float(Time::Now()) * m_waterfallSpeed, 0, 0));
    ShowSky();
}

void QuilloCamera::SetXOffset(float offset)
{
    // The exchange stores the new offset and yields the old one, so the material is rewritten only
    // when the value has changed.
    if (std::exchange(m_xOffset, offset) != offset)
        SetCameraOffset();
}

void QuilloCamera::SetYOffset(float offset)
{
    if (std::exchange(m_yOffset, offset) != offset)
        SetCameraOffset();
}

void QuilloCamera::SetCameraOffset()
{
    if (!m_skyboxMaterial)
        return;
    m_skyboxMaterial->Set(kOffset, Vec4(m_xOffset, m_yOffset, 0, 0));
    ShowSky();
}

void QuilloCamera::ShowSky() const { Environment::Current().sky = m_skyboxMaterial; }

}  // namespace Quillo::Helpers
