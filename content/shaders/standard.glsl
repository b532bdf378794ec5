// Vertex colour, times the material's colour, times its texture.
vec4 Surface() {
#ifdef HAS_MAIN_TEXTURE
    return vColor * _BaseColor * texture(_MainTex, vUv);
#else
    return vColor * _BaseColor;
#endif
}
