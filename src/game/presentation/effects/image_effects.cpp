/*
 * Gives three camera effects their hidden shaders on creation and copies their fields into the
 * materials at each late update, so a changed field needs no further call. The outline also makes
 * its camera keep depth when it is enabled.
 */
#include "game/presentation/effects/image_effects.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

using namespace Quillo;

namespace {

Vec4 ScreenResolution()
{
    // Asked for afresh at each update, so a change of screen size is followed.
    const Vec2 size = Screen::Size();
    return {size.x, size.y, 0, 0};
}

}  // namespace

void OutlineEffect::OnCreate() { m_material = {.shader = "Hidden/OutlineDepth"}; }

void OutlineEffect::OnEnable()
{
    // Without a camera the material is still fed, but no depth is requested.
    if (m_camera)
        m_camera->m_keepsDepth = true;
}

void OutlineEffect::OnLateUpdate()
{
    m_material.Set("_Width", float(m_width));
    m_material.Set("_DepthThreshold", m_depthThreshold);
    m_material.Set("_ThresholdScale", m_thresholdScale);
    m_material.Set("_Color", m_color);
    m_material.Set("_ScreenRes", ScreenResolution());
}

void Camera_ContrastDebug::OnCreate() { m_material = {.shader = "Hidden/ContrastDebugger"}; }

void Camera_ContrastDebug::OnLateUpdate()
{
    m_material.Set("_Width", float(m_width));
    m_material.Set("_Threshold", m_threshold);
    m_material.Set("_ScreenRes", ScreenResolution());
    m_material.Set("_Color", m_color);
}

void Camera_GrayscaleDebug::OnCreate() { m_material = {.shader = "Hidden/GrayscaleDebugger"}; }

void Camera_GrayscaleDebug::OnLateUpdate()
{
    m_material.Set("_Treshold", m_threshold);
    m_material.Set("_Debug", m_debug ? 1.0f : 0.0f);
}
