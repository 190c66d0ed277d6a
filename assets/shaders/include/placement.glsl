in vec3 a_position;
in vec4 a_modelX;  // The rows of the instance's matrix.
in vec4 a_modelY;
in vec4 a_modelZ;

vec3 WorldPosition()
{
    vec4 position = vec4(a_position, 1.0);
    return vec3(dot(a_modelX, position), dot(a_modelY, position), dot(a_modelZ, position));
}

// By the cofactors, which stay right under an uneven scale.
vec3 WorldNormal(vec3 normal)
{
    vec3 x = a_modelX.xyz, y = a_modelY.xyz, z = a_modelZ.xyz;
    vec3 turned = vec3(dot(cross(y, z), normal), dot(cross(z, x), normal), dot(cross(x, y), normal));
    return turned * inversesqrt(dot(turned, turned) + 1e-30);
}
