// Shapes, pictures, and letters from their distance fields.
in vec2 vUv;
in vec4 vColor;
in float vSharpness;

uniform sampler2D uTexture;

out vec4 fragment;

void main() {
    fragment = vColor;
#ifdef PICTURE
    fragment *= texture(uTexture, vUv);
#endif
#ifdef GLYPHS
    fragment.a *= clamp((texture(uTexture, vUv).r - 0.5) * vSharpness + 0.55, 0.0, 1.0);
#endif
}
