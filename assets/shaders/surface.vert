#include "frame.glsl"
#include "placement.glsl"

in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv;
in float a_glow;
in vec4 a_tint;

uniform float u_greyness;
uniform float u_flash;
uniform vec4 u_paint;

out vec3 v_position;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out float v_glow;
out float v_fog;
#ifdef SHADOWS
out vec3 v_shadowAt;
#endif

// A colour keyed in magenta takes the material's paint, as dark as the key was made by shading.
vec3 Painted(vec3 color)
{
    float strength = max(color.r, color.b);
    bool keyed = strength > 0.05 && color.g < 0.1 * strength && abs(color.r - color.b) < 0.1 * strength;
    return keyed ? mix(color, u_paint.rgb * strength, u_paint.a) : color;
}

void main()
{
    vec4 color = a_color * a_tint;
    color.rgb = Painted(color.rgb);
    color.rgb = mix(color.rgb, vec3(Luma(color.rgb)), u_greyness);
    v_color = vec4(mix(color.rgb, vec3(1.0), u_flash), color.a);
    v_glow = max(a_glow, u_flash);
    v_uv = a_uv;
    v_normal = WorldNormal(a_normal);
    v_position = WorldPosition();
    // Both are even across a triangle, so its corners are enough.
    v_fog = (dot(v_position - u_eye.xyz, u_forward.xyz) - u_fog.x) * u_fog.y;
#ifdef SHADOWS
    v_shadowAt = (u_worldToShadow * vec4(v_position + u_toSun.xyz * (0.5 * u_shadowTexel.z), 1.0)).xyz;
#endif
    gl_Position = u_viewProjection * vec4(v_position, 1.0);
}
