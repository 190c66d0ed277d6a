#include "screen.glsl"

// Marks in a colour where neighbours differ too little in brightness to be told apart.
uniform float _Width;      // Pixels to the neighbours compared.
uniform float _Threshold;  // The least difference in brightness, 0..1.
uniform vec4 _ScreenRes;
uniform vec4 _Color;

void main()
{
    vec3 color = SceneColor(vec2(0.0));
    float reach = max(1.0, _Width);
    float luma = Luma(color);
    float contrast = 0.0;
    contrast = max(contrast, abs(Luma(SceneColor(vec2(reach, 0.0))) - luma));
    contrast = max(contrast, abs(Luma(SceneColor(vec2(0.0, reach))) - luma));
    bool isEdge = contrast > 0.02;
    o_color = vec4(isEdge && contrast < _Threshold ? _Color.rgb : color, 1.0);
}
