// The first three channels are a QuilloImage's second texture coordinate, normal and tangent.
#include "overlay.glsl"
#include "mask.glsl"
#include "recolor.glsl"

uniform float u_isDefaultQuad;  // The two quads lay their values out differently.

const float kOutlineWidth = 4.0;  // Texels.

float WidenedAlpha()
{
    vec2 reach = kOutlineWidth / vec2(textureSize(u_texture0, 0));
    float alpha = 0.0;
    for (float turn = 0.0; turn < 1.0; turn += 0.125)
        alpha = max(alpha, texture(u_texture0, v_uv + reach * vec2(cos(turn * 6.28319), sin(turn * 6.28319))).a);
    return alpha;
}

void main()
{
    vec3 hsv = u_isDefaultQuad > 0.5 ? v_channel1.xyz : v_channel2.yzw;
    vec4 picture = texture(u_texture0, v_uv);
    vec3 color = Recolor(picture.rgb * v_color.rgb, hsv.x, hsv.y, hsv.z, v_channel2.x);

    float outline = v_channel0.x * WidenedAlpha() * (1.0 - picture.a);
    float alpha = picture.a + outline;
    o_color = vec4(mix(color, v_channel1.rgb, outline / max(alpha, 1e-4)), alpha * v_color.a * MaskCoverage());
}
