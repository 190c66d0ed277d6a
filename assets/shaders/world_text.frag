#include "surface.glsl"

void main()
{
    // The glow holds the value of the distance field at which this layer of the text ends.
    float field = texture(u_texture, v_uv).a;
    float cover = clamp((field - v_glow) / max(fwidth(field), 1e-4) + 0.5, 0.0, 1.0);
    Finish(v_color.rgb, v_color.a * cover);
}
