uniform vec4 u_mask;  // Its centre and half its size, in canvas pixels.
uniform float u_maskRadius;

// Negative inside.
float RoundedBoxDistance(vec2 point, vec2 halfSize, float radius)
{
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Coverage(float distance, float edgeWidth) { return clamp(0.5 - distance / edgeWidth, 0.0, 1.0); }

// Rounds the corners of a mask, whose straight sides the scissor has cut already.
float MaskCoverage()
{
    float radius = min(u_maskRadius, min(u_mask.z, u_mask.w));
    return radius > 0.0 ? Coverage(RoundedBoxDistance(v_position - u_mask.xy, u_mask.zw, radius), u_pixelSize) : 1.0;
}
