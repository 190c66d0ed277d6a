// The hue shift is in turns.
vec3 Recolor(vec3 color, float hueShift, float saturation, float value, float grayscale)
{
    const vec3 grey = vec3(0.57735);
    float angle = hueShift * 6.28319;
    color = mix(grey * dot(grey, color), color, cos(angle)) + cross(grey, color) * sin(angle);
    return mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, saturation * (1.0 - grayscale)) * value;
}
