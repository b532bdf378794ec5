// Grass mown in bands across the pitch, a darker apron round it, the markings, and the wear of
// play over all of them. The wear texture spans the whole ground, whose half extents are in
// _Ground.
//
// The markings are worked out for each pixel from their distance to it, so they stay whole and
// smooth however low the camera looks: a line thinner than a pixel is drawn a pixel wide and
// fainter, never broken into dashes.
uniform vec4 _GrassLight;
uniform vec4 _GrassDark;
uniform vec4 _Apron;
uniform vec4 _Lines;   // colour of the paint
uniform vec4 _Field;   // half width, half length, width of a band, grass beyond the lines
uniform vec4 _Ground;  // half width, half length
uniform sampler2D Texture2D_A0323DF4;

const float kHalfLine = 0.06;
const float kCircle = 9.15;
const float kSpotRadius = 0.15;
const vec2 kArea = vec2(20.16, 16.5);  // half width, depth
const vec2 kBox = vec2(9.16, 5.5);
const float kPenaltySpot = 11.0;
const float kCornerArc = 1.0;

// Distance to the outline of a box of half extents `extent` round the origin.
float ToOutline(vec2 p, vec2 extent) {
    vec2 d = abs(p) - extent;
    return abs(length(max(d, 0.0)) + min(max(d.x, d.y), 0.0));
}

// Distance to the nearest painted line; spots count as solid discs.
float ToMarkings(vec2 p) {
    vec2 field = _Field.xy;
    vec2 end = vec2(p.x, abs(p.y));  // both halves are alike
    float d = ToOutline(p, field);
    d = min(d, abs(p.y) + max(abs(p.x) - field.x, 0.0));        // halfway line
    d = min(d, abs(length(p) - kCircle));                          // centre circle
    d = min(d, max(length(p) - kSpotRadius, 0.0));                 // centre spot
    d = min(d, ToOutline(end - vec2(0.0, field.y - kArea.y * 0.5), vec2(kArea.x, kArea.y * 0.5)));
    d = min(d, ToOutline(end - vec2(0.0, field.y - kBox.y * 0.5), vec2(kBox.x, kBox.y * 0.5)));
    vec2 spot = vec2(0.0, field.y - kPenaltySpot);
    d = min(d, max(length(end - spot) - kSpotRadius, 0.0));
    float arc = abs(length(end - spot) - kCircle);
    d = min(d, end.y < field.y - kArea.y ? arc : 1e3);             // the arc outside the area
    vec2 corner = abs(p) - field;
    float quarter = abs(length(corner) - kCornerArc);
    d = min(d, corner.x < 0.0 && corner.y < 0.0 ? quarter : 1e3);
    return d;
}

float Paint(vec2 p) {
    float d = ToMarkings(p);
    // The footprint of the pixel on the grass, taken from the place itself: the distance has a
    // crease on every line, where its own slope would say nothing.
    vec2 footprint = fwidth(p);
    float pixel = max(max(footprint.x, footprint.y), 1e-4);
    float reach = max(kHalfLine, pixel * 0.5);
    float coverage = clamp((reach - d) / pixel + 0.5, 0.0, 1.0);
    // A little more than its share of the pixel, so that far lines still read.
    return coverage * min(1.0, 3.0 * kHalfLine / pixel);
}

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
    grass = mix(grass, wear.rgb, wear.a);
    return vec4(mix(grass, _Lines.rgb, Paint(place) * _Lines.a), 1.0);
}
