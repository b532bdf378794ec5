// A footballer: skin, hair and the kit of his side. The red of a vertex's colour says which of
// them it is; its green darkens it. The shirt's pattern mask puts the second colour where it is
// red, and the back carries his number.
uniform vec4 Color_16C4EE0E;  // shirt
uniform vec4 Color_F2E9B7F3;  // its pattern and trim
uniform vec4 Color_337A32A2;  // shorts
uniform vec4 Color_FBA93126;  // socks
uniform sampler2D Texture2D_3FBA7C28;  // the pattern mask
uniform sampler2D Texture2D_A3DF104C;  // the sheet of numbers
uniform vec4 Vector2_CA4EA8D0;         // top left corner of his number's cell
uniform int Boolean_6B2C52C;           // whether he wears a number
uniform vec4 Color_7B7FAE87;  // skin
uniform vec4 Color_2C37EF80;  // hair

const float kTorsoTop = 0.75;
const vec2 kNumberHalfSize = vec2(0.085, 0.2);  // on the back, in the torso's u and v
const float kNumberHeight = 0.5;

vec3 Contrast(vec3 behind) {
    float light = dot(behind, vec3(0.3, 0.59, 0.11));
    return light > 0.55 ? vec3(0.08, 0.1, 0.2) : vec3(0.97);
}

vec3 Shirt() {
    vec3 colour = mix(Color_16C4EE0E.rgb, Color_F2E9B7F3.rgb,
                      texture(Texture2D_3FBA7C28, vUv).r);
    if (Boolean_6B2C52C == 0 || vUv.y >= kTorsoTop) return colour;
    // u is 0 in the middle of his back.
    vec2 back = vec2(fract(vUv.x + 0.5) - 0.5, vUv.y / kTorsoTop - kNumberHeight);
    vec2 inCell = (back + kNumberHalfSize) / (2.0 * kNumberHalfSize);
    if (any(lessThan(inCell, vec2(0.0))) || any(greaterThan(inCell, vec2(1.0)))) return colour;
    vec2 at = Vector2_CA4EA8D0.xy + vec2(inCell.x * 0.25, (inCell.y - 1.0) * 0.125);
    float ink = texture(Texture2D_A3DF104C, at).a;
    return mix(colour, Contrast(colour), ink);
}

vec4 Surface() {
    int part = int(vColor.r * 16.0);
    vec3 colour;
    if (part == 0) colour = Color_7B7FAE87.rgb;
    else if (part == 1) colour = Color_2C37EF80.rgb;
    else if (part == 2) colour = Shirt();
    else if (part == 3) colour = Color_337A32A2.rgb;
    else if (part == 4) colour = Color_FBA93126.rgb;
    else if (part == 5) colour = vec3(0.06, 0.06, 0.07);
    else if (part == 6) colour = vec3(0.96, 0.96, 0.94);
    else if (part == 7) colour = vec3(0.07, 0.05, 0.05);
    else if (part == 8) colour = Color_7B7FAE87.rgb * vec3(0.72, 0.45, 0.42);
    else colour = Color_F2E9B7F3.rgb;
    return vec4(colour * vColor.g, 1.0) * _BaseColor;
}
