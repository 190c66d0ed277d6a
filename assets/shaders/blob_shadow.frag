#include "surface.glsl"

void main() { Finish(v_color.rgb, v_color.a * (1.0 - smoothstep(0.45, 1.0, length(v_uv * 2.0 - 1.0)))); }
