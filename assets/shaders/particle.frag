// The shapes of ParticleShape, whose number comes as the glow.

#include "surface.glsl"

// Each of these is the distance outside a shape's edge.

float Star(vec2 p)
{
    const vec2 kFold = vec2(0.809, -0.588);
    const vec2 kOtherFold = vec2(-0.809, -0.588);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(kFold, p), 0.0) * kFold;
    p -= 2.0 * max(dot(kOtherFold, p), 0.0) * kOtherFold;
    return max(dot(vec2(abs(p.x), p.y - 1.0), vec2(0.87, 0.49)), length(p) - 0.9);
}

float Glint(vec2 p) { return (sqrt(abs(p.x)) + sqrt(abs(p.y)) - 1.0) * 0.4; }

float Puff(vec2 p)
{
    float upper = min(distance(p, vec2(-0.3, 0.3)) - 0.52, distance(p, vec2(0.36, 0.26)) - 0.46);
    float lower = min(distance(p, vec2(-0.4, -0.28)) - 0.44, distance(p, vec2(0.24, -0.34)) - 0.54);
    return min(upper, lower);
}

void main()
{
    vec2 p = v_uv * 2.0 - 1.0;
    float radius = length(p);
    float pixel = length(fwidth(p)) * 0.7;
    int shape = int(v_glow + 0.5);

    float outside = shape == 1   ? radius - 0.92
                    : shape == 2 ? abs(radius - 0.86) - 0.08
                    : shape == 3 ? Star(p)
                    : shape == 4 ? Glint(p)
                    : shape == 5 ? Puff(p)
                                 : max(abs(p.x), abs(p.y)) - 0.9;
    float soft = max(1.0 - radius * radius, 0.0);
    float cover = shape == 0 ? soft * soft : clamp(0.5 - outside / pixel, 0.0, 1.0);

    // A puff is shaded on its underside, whichever way it has turned.
    vec2 down = -normalize(dFdy(p) + 1e-6);
    float shade = shape == 5 ? smoothstep(-0.02, 0.02, Puff(p + down * 0.26)) : 0.0;
    Finish(v_color.rgb * mix(vec3(1.0), vec3(0.84, 0.87, 0.95), shade), v_color.a * cover);
}
