#include "surface.glsl"

uniform float _HueShift;  // In turns.
uniform float _Saturation;
uniform float _Value;
uniform float _GrayscaleAmount;
uniform vec4 _Tint;

vec3 TurnHue(vec3 color, float angle)
{
    const vec3 grey = vec3(0.57735);
    return mix(grey * dot(grey, color), color, cos(angle)) + cross(grey, color) * sin(angle);
}

void main()
{
    vec4 base = BaseColor();
    vec3 color = TurnHue(base.rgb, _HueShift * 6.28319);
    color = mix(vec3(Luma(color)), color, _Saturation * (1.0 - _GrayscaleAmount)) * _Value;
    Finish(color * _Tint.rgb, base.a * _Tint.a);
}
