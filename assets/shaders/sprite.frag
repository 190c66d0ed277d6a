#include "surface.glsl"
#include "recolor.glsl"

uniform float _HueShift;  // In turns.
uniform float _Saturation;
uniform float _Value;
uniform float _GrayscaleAmount;
uniform vec4 _Tint;

void main()
{
    vec4 base = BaseColor();
    vec3 color = Recolor(base.rgb, _HueShift, _Saturation, _Value, _GrayscaleAmount);
    Finish(color * _Tint.rgb, base.a * _Tint.a);
}
