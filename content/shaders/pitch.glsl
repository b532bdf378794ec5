// Grass mown in bands across the pitch, a darker apron round it, and the wear of play over both.
// The wear texture spans the whole ground, whose half extents are in _Ground.
uniform vec4 _GrassLight;
uniform vec4 _GrassDark;
uniform vec4 _Apron;
uniform vec4 _Field;   // half width, half length, width of a band, grass beyond the lines
uniform vec4 _Ground;  // half width, half length
uniform sampler2D Texture2D_A0323DF4;

vec4 Surface() {
    vec2 place = vWorld.xz;
    float across = (place.y + _Field.y) / _Field.z;
    // Soft band edges keep the stripes from shimmering at a low angle.
    float edge = max(fwidth(across), 0.001);
    float band = clamp((abs(fract(across * 0.5) - 0.5) * 2.0 - 0.5) / edge + 0.5, 0.0, 1.0);
    vec3 grass = mix(_GrassDark.rgb, _GrassLight.rgb, band);
#ifdef HAS_MAIN_TEXTURE
    grass *= 0.9 + 0.2 * texture(_MainTex, place * 0.35).r;
#endif
    vec2 beyond = abs(place) - _Field.xy - vec2(_Field.w);
    grass = mix(grass, _Apron.rgb, step(0.0, max(beyond.x, beyond.y)));
    vec4 wear = texture(Texture2D_A0323DF4, (place + _Ground.xy) / (2.0 * _Ground.xy));
    return vec4(mix(grass, wear.rgb, wear.a), 1.0);
}
