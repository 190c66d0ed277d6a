#include "frame.glsl"

in vec2 v_uv;  // 0..1 across the view.

uniform sampler2D u_texture;
uniform sampler2D u_sceneColor;
uniform highp sampler2D u_sceneDepth;

out vec4 o_color;

// The Scene functions read the picture so far, `offset` pixels from this one. All but the colour need the camera's depth.

ivec2 ScenePixel(vec2 offset)
{
    return ivec2(clamp(gl_FragCoord.xy + offset, u_viewport.xy, u_viewport.xy + u_viewport.zw - 1.0));
}

vec3 SceneColor(vec2 offset) { return texelFetch(u_sceneColor, ScenePixel(offset), 0).rgb; }

// In the camera's space: z is the distance ahead.
vec3 ScenePosition(vec2 offset)
{
    vec3 at = vec3(v_uv + offset / u_viewport.zw, texelFetch(u_sceneDepth, ScenePixel(offset), 0).r);
    vec4 position = u_inverseProjection * vec4(at * 2.0 - 1.0, 1.0);
    return position.xyz / position.w;
}

// Towards the neighbour that is nearer in depth, so that a slope is never measured across an edge.
vec3 SceneSlope(vec3 center, vec2 offset, vec2 direction)
{
    vec3 after = ScenePosition(offset + direction) - center;
    vec3 before = center - ScenePosition(offset - direction);
    return abs(after.z) < abs(before.z) ? after : before;
}

// In the camera's space.
vec3 SceneNormal(vec2 offset)
{
    vec3 center = ScenePosition(offset);
    return normalize(cross(SceneSlope(center, offset, vec2(0.0, 1.0)), SceneSlope(center, offset, vec2(1.0, 0.0))));
}
