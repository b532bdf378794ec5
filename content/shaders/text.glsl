// Letters in the world, from their distance fields, with an outline.
uniform vec4 _Outline;

vec4 Surface() {
    const float kEdge = 0.5, kOutlineEdge = 0.25;
    float field = texture(_MainTex, vUv).r;
    float pixel = max(fwidth(field), 0.001);
    float letter = clamp((field - kEdge) / pixel + 0.5, 0.0, 1.0);
    float outlined = clamp((field - kOutlineEdge) / pixel + 0.5, 0.0, 1.0);
    return vec4(mix(_Outline.rgb, vColor.rgb, letter), max(letter, outlined * _Outline.a) * vColor.a);
}
