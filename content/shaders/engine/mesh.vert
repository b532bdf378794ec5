// Places a vertex of any mesh and works out the light that falls on it. Light is found here, not
// for each pixel, because the game must also run on software drawing.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aInstancePlace;  // position and yaw
layout(location = 7) in vec3 aInstanceScale;
layout(location = 8) in vec4 aInstanceTint;
layout(location = 9) in vec2 aInstanceUv;

uniform mat4 uModel, uViewProjection, uSunViewProjection;
uniform vec4 uTint, uUvTransform;
uniform vec3 uEye, uTowardsSun, uSunColor, uSkyFill, uGroundFill;
uniform float uGloss, uTime;

out vec2 vUv;
out vec4 vColor;
out vec3 vWorld, vNormal;
out vec3 vFill, vSun, vShadowSpot;
out float vShine;

#pragma surface

#if BONES_PER_VERTEX > 0
uniform vec4 uBones[3 * MAX_BONES];

mat3x4 Bone(float packedIndex) {
    int row = 3 * int(packedIndex * 255.0 + 0.5);
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

void Skin(inout vec3 position, inout vec3 normal) {
    mat3x4 blend = Bone(aBones[0]) * aWeights[0];
    for (int i = 1; i < BONES_PER_VERTEX; ++i) blend += Bone(aBones[i]) * aWeights[i];
    position = vec4(position, 1.0) * blend;
    normal = vec4(normal, 0.0) * blend;
}
#endif

void Light() {
    // The sun wraps a little way round, which keeps small figures readable.
    const float kWrap = 0.2;
    vSun = uSunColor * max((dot(vNormal, uTowardsSun) + kWrap) / (1.0 + kWrap), 0.0);
    vFill = mix(uGroundFill, uSkyFill, 0.5 + 0.5 * vNormal.y);
#ifdef GLOSSY
    vec3 towardsEye = normalize(uEye - vWorld);
    float highlight = pow(max(dot(vNormal, normalize(towardsEye + uTowardsSun)), 0.0), 20.0);
    float rim = 1.0 - abs(dot(vNormal, towardsEye));
    vShine = uGloss * (0.5 * highlight + 0.3 * rim * rim * rim);
#endif
}

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor * uTint;
#ifdef DISPLACE
    Displace(position, normal, aUv);
#endif
#if BONES_PER_VERTEX > 0
    Skin(position, normal);
#endif
#ifdef INSTANCED
    float c = cos(aInstancePlace.w), s = sin(aInstancePlace.w);
    mat3 turn = mat3(c, 0, -s, 0, 1, 0, s, 0, c);
    position = turn * (position * aInstanceScale) + aInstancePlace.xyz;
    normal = turn * normal;
    vUv += aInstanceUv;
    vColor *= aInstanceTint;
#endif

    vWorld = (uModel * vec4(position, 1.0)).xyz;
    vNormal = normalize(mat3(uModel) * normal);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
#ifdef SKY
    gl_Position.z = gl_Position.w * 0.999999;
#endif
#ifdef LIT
    Light();
#endif
#ifdef SHADOWED
    const float kShadowBias = 0.0002;
    vShadowSpot = (uSunViewProjection * vec4(vWorld, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.5 - kShadowBias);
#endif
}
