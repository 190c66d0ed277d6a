#include "screen.glsl"

// Ink where the depth jumps: round whatever stands out from what lies behind it.
uniform float _Width;           // Of the line, in pixels of a screen 1080 wide.
uniform float _DepthThreshold;  // Units of depth that make an edge, near the camera.
uniform float _ThresholdScale;  // How much more it takes far away.
uniform vec4 _Color;            // Alpha: how strong the ink is.
uniform vec4 _ScreenRes;

void main()
{
    vec3 color = SceneColor(vec2(0.0));
    float reach = max(1.0, _Width * u_viewport.z / 1080.0 / 8.0);
    float depth = ScenePosition(vec2(0.0)).z;
    float threshold = _DepthThreshold * (1.0 + _ThresholdScale * depth / 100.0);
    float jump = 0.0;
    jump = max(jump, ScenePosition(vec2(reach, 0.0)).z - depth);
    jump = max(jump, ScenePosition(vec2(-reach, 0.0)).z - depth);
    jump = max(jump, ScenePosition(vec2(0.0, reach)).z - depth);
    jump = max(jump, ScenePosition(vec2(0.0, -reach)).z - depth);
    float ink = smoothstep(threshold, threshold * 1.5, jump) * _Color.a;
    o_color = vec4(mix(color, _Color.rgb, ink), 1.0);
}
