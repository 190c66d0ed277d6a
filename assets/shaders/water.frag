// The sea. v_uv.x is the distance from the nearest land.

#include "surface.glsl"
#include "lighting.glsl"

uniform vec3 u_shallow;
uniform vec3 u_deep;
uniform vec3 u_foam;
uniform float u_shoreWidth;

// Like a sine with a period of 1, at a fraction of its cost.
vec2 Wave(vec2 turns)
{
    vec2 x = fract(turns) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

// 1 where `value` is above `edge`, with a border one pixel wide.
float Above(float edge, float value) { return clamp((value - edge) / (fwidth(value) + 1e-4) + 0.5, 0.0, 1.0); }

void main()
{
    float time = Time();
    vec2 place = v_position.xz;
    vec2 swell = Wave(vec2(dot(place, vec2(0.043, 0.071)), dot(place, vec2(0.083, -0.037))) + time * vec2(0.05, 0.04));
    place += swell * 0.55;
    vec2 chop = Wave(vec2(dot(place, vec2(0.27, 0.17)), dot(place, vec2(-0.19, 0.31))) + time * vec2(0.13, -0.11));
    place += chop * 0.16;

    float shore = v_uv.x;
    float depth = smoothstep(0.0, u_shoreWidth, shore);
    vec3 color = mix(mix(u_shallow, u_foam, 0.12), mix(u_deep, u_shallow, 0.42 + 0.07 * (swell.x + swell.y)), depth);

    // Long, low wavelets, with a glint on the tallest.
    vec2 rows = Wave(vec2(dot(place, vec2(0.05, 0.47)), dot(place, vec2(0.23, 0.11))) + time * vec2(0.07, 0.03));
    float crest = rows.x * 0.5 + rows.y * chop.y * 0.28 + swell.y * chop.x * 0.22;
    color = mix(color, u_shallow, 0.4 * Above(0.33, crest));
    color = mix(color, u_deep, 0.22 * Above(0.45, -crest) * depth);
    float glint = rows.x + 0.07 * (rows.y * chop.y + swell.y * chop.x);
    color = mix(color, u_foam, 0.6 * Above(1.025, glint) * depth);

    // A collar of foam that breathes, and broken rings that roll out from it.
    float lapped = shore + 0.07 * (chop.x + chop.y) + 0.05 * swell.x;
    float ring = Wave(vec2(lapped * 0.9 - time * 0.2)).x - lapped * 0.2 + 0.14 * rows.y;
    float foam = max(1.0 - Above(0.42 + 0.07 * Wave(vec2(time * 0.2)).x, lapped), 0.6 * Above(0.7, ring));
    color = mix(color, u_foam, foam);

    Finish(color * mix(vec3(0.7, 0.8, 0.92), vec3(1.0), Sunlight(vec3(0.0, 1.0, 0.0))), 1.0);
}
