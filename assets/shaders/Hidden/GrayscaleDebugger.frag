#include "screen.glsl"

// The picture in grey, to judge values without their hues. With _Debug on, what is darker than the threshold is
// shown black and the rest white.
uniform float _Treshold;
uniform float _Debug;

void main()
{
    float luma = Luma(SceneColor(vec2(0.0)));
    float shade = _Debug > 0.5 ? step(_Treshold, luma) : luma;
    o_color = vec4(vec3(shade), 1.0);
}
