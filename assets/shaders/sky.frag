#include "screen.glsl"

uniform vec2 _Tiling;     // How much of the panorama the view shows.
uniform vec2 _Offset;     // Where the view's centre is on it, from the middle of its left edge.
uniform vec2 _PreOffset;  // Scrolls the second layer, which is a white veil kept in the panorama's alpha.

void main()
{
    vec2 at = (v_uv - 0.5) * _Tiling + _Offset + vec2(0.0, 0.5);
    at.y = clamp(at.y, 0.01, 0.99);
    float veil = 1.0 - texture(u_texture, at + _PreOffset).a;
    o_color = vec4(mix(texture(u_texture, at).rgb, vec3(1.0), veil), 1.0);
}
