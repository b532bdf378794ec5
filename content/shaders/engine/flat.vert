// A corner of the interface, in pixels from the top left.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSharpness;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;
out float vSharpness;

void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    vSharpness = aSharpness;
    gl_Position = vec4((aPosition / uScreenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
