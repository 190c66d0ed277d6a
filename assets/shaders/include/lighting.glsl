uniform highp sampler2DShadow u_shadowMap;

// How much of the sun reaches a point, in 0..1.
float Sunlight(vec3 normal)
{
#ifdef SHADOWS
    // Looking from a little above the surface keeps it out of its own shadow. The lift along the normal hangs on the
    // side that is seen, so it is the one part of the look-up's place left to each pixel.
    vec3 at = v_shadowAt + mat3(u_worldToShadow) * (normal * (1.5 * u_shadowTexel.z));
    // Look-ups are most of a frame's cost. Only level ground, where soft edges are seen, gets more than one, and it
    // gets all four only on an edge.
    bool isLevel = normal.y > 0.999;
    vec2 offset = isLevel ? vec2(0.85, 0.35) : vec2(0.0);
    float sum = 0.0;
    float count = 0.0;
    do {
        sum += textureLod(u_shadowMap, at + vec3(offset * u_shadowTexel.xy, 0.0), 0.0);
        count += 1.0;
        offset = count == 2.0 ? vec2(-offset.y, offset.x) : -offset;
    } while (isLevel && count < (sum == 0.0 || sum == count ? 2.0 : 4.0));
    float light = sum / count;

    vec2 fromCenter = abs(at.xy - 0.5);
    return max(light, clamp((max(fromCenter.x, fromCenter.y) - 0.48) * 50.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

// All the light on a surface. The sun's share rises early, which keeps walls bright and shapes round.
vec3 Light(vec3 normal)
{
    float facing = max(dot(normal, u_toSun.xyz), 0.0);
    float sun = facing * (1.6 - 0.6 * facing) * Sunlight(normal);
    return mix(u_bounceColor.rgb, u_skyColor.rgb, normal.y * 0.5 + 0.5) + u_sunColor.rgb * sun;
}
