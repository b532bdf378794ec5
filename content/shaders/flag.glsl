// Cloth that ripples from the pole outwards, further the farther it is from the pole (u = 0).
// A flag's own clock runs only while it waves, so uTime is its seconds of wind.

#ifdef DISPLACE
void Displace(inout vec3 position, inout vec3 normal, vec2 uv) {
    const float kWaves = 7.0, kSpeed = 6.0, kDepth = 0.22;
    float phase = uv.x * kWaves - uTime * kSpeed;
    position.z += sin(phase) * kDepth * uv.x;
    normal = normalize(normal - vec3(0.0, 0.0, cos(phase) * kDepth * kWaves * uv.x));
}
#else
vec4 Surface() {
#ifdef HAS_MAIN_TEXTURE
    return vColor * _BaseColor * texture(_MainTex, vUv);
#else
    return vColor * _BaseColor;
#endif
}
#endif
