// A figure that wears colours of its own: the red of a vertex's colour says which part of him it
// is, as on a footballer, and picks that part's colour from a strip of sixteen in the main
// texture. The green darkens it.
vec4 Surface() {
    float part = float(int(vColor.r * 16.0));
    vec3 colour = texture(_MainTex, vec2((part + 0.5) / 16.0, 0.5)).rgb;
    return vec4(colour * vColor.g, 1.0) * _BaseColor;
}
