#version 440

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 tint;
// 0 for the picture, 1 for the glyphs, 2 for plain white.
layout(location = 2) in float source;

layout(location = 0) out vec4 color;

layout(binding = 1) uniform sampler2D picture;
layout(binding = 2) uniform sampler2D glyphs;

void main() {
    if (source < 0.5)
        color = tint * texture(picture, uv);
    else if (source < 1.5)
        color = tint * texture(glyphs, uv);
    else
        color = tint;
}
