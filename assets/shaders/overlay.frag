#include "overlay.glsl"

void main() { o_color = v_color * texture(u_texture0, v_uv); }
