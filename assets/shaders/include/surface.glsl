#include "frame.glsl"

in vec3 v_position;
in vec3 v_normal;
in vec4 v_color;  // The vertex's colour times the material's.
in vec2 v_uv;
in float v_glow;
in float v_fog;  // How deep in the fog, before it is held to 0..1.
#ifdef SHADOWS
in vec3 v_shadowAt;  // Where the point is in the sun's map, lifted towards the sun.
#endif

uniform sampler2D u_texture;

out vec4 o_color;

vec4 BaseColor()
{
#ifdef TEXTURED
    return v_color * texture(u_texture, v_uv);
#else
    return v_color;
#endif
}

#ifdef DITHER
float Bayer2(vec2 pixel) { return fract(pixel.x * 0.5 + pixel.y * pixel.y * 0.75); }

bool HidesFocus()
{
    vec3 chest = u_focus.xyz + vec3(0.0, 0.9, 0.0);
    vec3 toEye = normalize(u_eye.xyz - chest);
    vec3 offset = v_position - chest;
    float aside = length(offset - toEye * dot(offset, toEye));
    float ahead = dot(offset.xz, toEye.xz);
    float cover = (1.0 - smoothstep(0.55 * u_focus.w, u_focus.w, aside)) * smoothstep(0.15, 0.45, ahead) *
                  smoothstep(-0.3, 0.3, offset.y);
    vec2 pixel = mod(floor(gl_FragCoord.xy), 4.0);
    return cover > Bayer2(floor(pixel * 0.5)) * 0.25 + Bayer2(pixel) + 0.01;
}
#endif

// Writes a surface's colour, behind the fog.
void Finish(vec3 color, float alpha)
{
#ifdef DITHER
    if (HidesFocus())
        discard;
#endif
    o_color = vec4(mix(color, u_fogColor.rgb, clamp(v_fog, 0.0, 1.0)), alpha);
}
