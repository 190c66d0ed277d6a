// A screen effect that shows each surface's normal as a colour, for checking what other effects read.

#include "screen.glsl"

void main() { o_color = vec4(SceneNormal(vec2(0.0)) * 0.5 + 0.5, 1.0); }
