in vec2 v_position;  // Canvas pixels.
in vec2 v_uv;
in vec4 v_color;
in vec4 v_channel0;
in vec4 v_channel1;
in vec4 v_channel2;
in vec4 v_channel3;

uniform sampler2D u_texture0;  // White where the batch has none.
uniform sampler2D u_texture1;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform float u_pixelSize;  // Canvas pixels to one of the window's.
uniform float u_time;       // Real seconds.

out vec4 o_color;
