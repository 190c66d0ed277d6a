#include "screen.glsl"

uniform float u_vibrance;  // Added saturation, 0..1.
uniform vec4 u_vignette;   // The colour that the corners lean to; alpha: how far.

void main()
{
    vec3 color = SceneColor(vec2(0.0));
    color = mix(vec3(Luma(color)), color, 1.0 + u_vibrance);
    vec2 fromCenter = v_uv - 0.5;
    float corner = smoothstep(0.12, 0.55, dot(fromCenter, fromCenter));
    o_color = vec4(color * mix(vec3(1.0), u_vignette.rgb, corner * u_vignette.a), 1.0);
}
