uniform highp sampler2DShadow u_shadowMap;

// How much of the sun reaches a point, in 0..1.
float Sunlight(vec3 position, vec3 normal)
{
#ifdef SHADOWS
    // Looking from a little above the surface keeps it out of its own shadow.
    vec3 lifted = position + (normal * 1.7 + u_toSun.xyz) * u_shadowTexel.z;
    vec3 at = (u_worldToShadow * vec4(lifted, 1.0)).xyz;
    vec3 across = vec3(vec2(0.85, 0.35) * u_shadowTexel.xy, 0.0);
    vec3 along = vec3(vec2(-0.35, 0.85) * u_shadowTexel.xy, 0.0);
    float light = 0.25 * (texture(u_shadowMap, at + across) + texture(u_shadowMap, at - across) +
                          texture(u_shadowMap, at + along) + texture(u_shadowMap, at - along));
    vec2 fromCenter = abs(at.xy - 0.5);
    return max(light, clamp((max(fromCenter.x, fromCenter.y) - 0.48) * 50.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

// All the light on a surface. The sun's share rises early, which keeps walls bright and shapes round.
vec3 Light(vec3 position, vec3 normal)
{
    float facing = max(dot(normal, u_toSun.xyz), 0.0);
    float sun = facing * (1.6 - 0.6 * facing) * Sunlight(position, normal);
    return mix(u_bounceColor.rgb, u_skyColor.rgb, normal.y * 0.5 + 0.5) + u_sunColor.rgb * sun;
}
