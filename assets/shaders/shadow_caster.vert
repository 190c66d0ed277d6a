#include "frame.glsl"
#include "placement.glsl"

void main() { gl_Position = u_worldToShadow * vec4(WorldPosition(), 1.0) * 2.0 - 1.0; }
