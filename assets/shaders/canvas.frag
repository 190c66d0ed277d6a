// Flat colours, pictures, glyphs and rounded boxes in one program, so that a whole screen can be one draw call.
#include "overlay.glsl"
#include "mask.glsl"

const float kPicture = 1.0;
const float kGlyph = 2.0;
const float kShape = 3.0;

// Darker and richer than the colour. A pale one has its faint tint drawn out, or it would turn grey.
vec3 Shade(vec3 color)
{
    float paleness = smoothstep(0.6, 0.9, min(color.r, min(color.g, color.b)));
    return color * mix(mix(color, vec3(1.0), 0.62) * vec3(0.78, 0.76, 0.82), color * color * 0.9, paleness);
}

vec4 Box(float pixel)
{
    vec2 halfSize = v_channel0.zw;
    vec4 outlineColor = v_channel1;
    float radius = v_channel2.x, outline = v_channel2.y, lip = v_channel2.z, softness = v_channel2.w;
    float gradient = v_channel3.x, gloss = v_channel3.y, solid = v_channel3.z;

    float edge = RoundedBoxDistance(v_uv, halfSize, radius);
    vec2 faceHalf = halfSize - outline - vec2(0.0, lip * 0.5);
    vec2 onFace = v_uv - vec2(0.0, lip * 0.5);
    float face = RoundedBoxDistance(onFace, faceHalf, clamp(radius - outline, 0.0, min(faceHalf.x, faceHalf.y)));
    float height = clamp(onFace.y / max(faceHalf.y, 1.0) * 0.5 + 0.5, 0.0, 1.0);

    vec3 color = mix(v_color.rgb, vec3(1.0), max(gradient, 0.0) * height) * (1.0 + min(gradient, 0.0) * height * height);
    float rim = 1.0 - Coverage(face + min(7.0, faceHalf.y * 0.35), pixel);
    color = mix(color, vec3(1.0), gloss * rim * smoothstep(0.6, 1.0, height));
    color = mix(color, Shade(v_color.rgb), min(lip, 1.0) * (1.0 - Coverage(face, pixel)) * step(onFace.y, 0.0));

    float inner = outline > 0.0 ? Coverage(edge + outline, pixel) : 1.0;
    vec4 box = mix(outlineColor, vec4(mix(outlineColor.rgb, color, solid), solid), inner);
    float cover = Coverage(edge, pixel + softness);
    return vec4(box.rgb, box.a * v_color.a * (softness > 0.0 ? smoothstep(0.0, 1.0, cover) : cover));
}

void main()
{
    float brush = floor(v_channel0.x + 0.5);
    float pixel = max(length(vec2(dFdx(v_uv.x), dFdy(v_uv.x))), 1e-6);

    // The brush is the same across a triangle, so derivatives stay sound within these branches.
    vec4 color = v_color;
    if (brush == kShape) {
        color = Box(pixel);
    } else if (brush == kGlyph) {
        float field = texture(u_texture1, v_uv).a;
        color.a *= Coverage(v_channel0.z - field, pixel * v_channel0.w);
    } else if (brush == kPicture) {
        color *= texture(u_texture0, v_uv, -0.5);
    }
    o_color = vec4(color.rgb, color.a * MaskCoverage());
}
