#include "surface.glsl"
#include "lighting.glsl"

uniform float u_rimLight;

// Brightens the upper outline, which lifts a figure off the ground behind it.
float Rim(vec3 normal)
{
    float edge = 1.0 - abs(dot(normal, u_forward.xyz));
    return u_rimLight * edge * edge * edge * clamp(normal.y * 0.7 + 0.65, 0.0, 1.0);
}

void main()
{
    vec4 base = BaseColor();
    vec3 albedo = ToLinear(base.rgb);
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 light = mix(Light(normal), vec3(1.1), v_glow);
    Finish(ToDisplay(albedo * light + (albedo * 0.7 + vec3(0.3, 0.3, 0.34)) * Rim(normal)), base.a);
}
