#include "surface.glsl"

// A watcher's cone on the ground: faint at his feet, stronger towards the rim, with a bright edge. v runs from 0 at
// the apex to 1 on the rim.
uniform vec4 _Float0;  // x: visibility, 0..1
uniform vec4 _Color0;  // tint

void main()
{
    float reach = v_uv.y;
    float body = mix(0.12, 0.42, reach * reach);
    float rim = smoothstep(0.90, 0.97, reach);
    vec3 color = mix(vec3(1.0, 0.97, 0.86), vec3(1.0), rim) * _Color0.rgb;
    Finish(color, clamp(_Float0.x * mix(body, 0.85, rim) * _Color0.a, 0.0, 1.0));
}
