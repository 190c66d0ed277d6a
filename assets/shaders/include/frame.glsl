// What is the same for a whole view. Mirrors FrameUniforms. Light colours are linear.
layout(std140) uniform Frame {
    mat4 u_viewProjection;
    mat4 u_inverseProjection;
    mat4 u_worldToShadow;
    vec4 u_viewport;     // The view's corner and size, in pixels.
    vec4 u_eye;          // w: game time in seconds.
    vec4 u_forward;
    vec4 u_toSun;
    vec4 u_sunColor;
    vec4 u_skyColor;
    vec4 u_bounceColor;
    vec4 u_fogColor;     // sRGB.
    vec4 u_fog;          // Where it starts, and how much it gains a unit.
    vec4 u_focus;        // The feet of who must stay in sight; w: the radius kept clear.
    vec4 u_shadowTexel;  // xy: in the map; z: in the world.
};

float Time() { return u_eye.w; }

// A gamma of 2 is near enough to sRGB for lighting, and far cheaper.
vec3 ToLinear(vec3 color) { return color * color; }
vec3 ToDisplay(vec3 color) { return sqrt(color); }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
