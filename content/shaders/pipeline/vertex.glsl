// The vertex stage of every shader. The batcher has already moved the vertices into the world.
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

uniform mat4 worldToClip;

out vec2 uv;
out vec4 tint;
out vec2 worldPosition;

void main() {
    uv = vertexUv;
    tint = vertexColor;
    worldPosition = vertexPosition;
    gl_Position = vec4((worldToClip * vec4(vertexPosition, 0.0, 1.0)).xy, 0.0, 1.0);
}
