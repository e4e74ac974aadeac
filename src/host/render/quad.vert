#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in float vertexSource;

layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 tint;
layout(location = 2) out float source;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
};

void main() {
    uv = vertexUv;
    tint = vertexTint;
    source = vertexSource;
    gl_Position = matrix * position;
}
