#include "surface.glsl"

void main()
{
    vec4 base = BaseColor();
    Finish(base.rgb, base.a);
}
