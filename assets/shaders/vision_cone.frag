#include "surface.glsl"

// A watcher's cone on the ground: faint at his feet, stronger towards the rim, with a bright edge. v runs from 0 at
// the apex to 1 on the rim. A white tint shows the calm police blue; any other shows as it is.
uniform vec4 _Float0;  // x: visibility, 0..1
uniform vec4 _Color0;  // tint

void main()
{
    float reach = v_uv.y;
    float body = mix(0.25, 0.55, reach * reach);
    float rim = smoothstep(0.88, 0.96, reach);
    float calm = min(_Color0.g, _Color0.b);
    vec3 tint = mix(_Color0.rgb, vec3(0.45, 0.68, 1.0), calm);
    vec3 color = mix(tint, vec3(1.0), rim * 0.6);
    Finish(color, clamp(_Float0.x * mix(body, 0.9, rim) * _Color0.a, 0.0, 1.0));
}
