in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_channel0;
in vec4 a_channel1;
in vec4 a_channel2;
in vec4 a_channel3;

uniform vec2 u_canvasSize;

out vec2 v_position;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_channel0;
out vec4 v_channel1;
out vec4 v_channel2;
out vec4 v_channel3;

void main()
{
    v_position = a_position;
    v_uv = a_uv;
    v_color = a_color;
    v_channel0 = a_channel0;
    v_channel1 = a_channel1;
    v_channel2 = a_channel2;
    v_channel3 = a_channel3;
    gl_Position = vec4(a_position / u_canvasSize * 2.0 - 1.0, 0.0, 1.0);
}
