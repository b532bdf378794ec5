// Lights the colour that the material's Surface() gives.
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld, vNormal;
in vec3 vFill, vSun, vShadowSpot;
in float vShine;

uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
uniform float uTime;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uPointLight;  // position and range
uniform vec3 uPointLightColor;

out vec4 fragment;

#pragma surface

vec3 Lit(vec3 color) {
    vec3 sun = vSun;
#ifdef SHADOWED
    sun *= texture(uShadowMap, vShadowSpot);
#endif
    color *= vFill + sun;
#ifdef GLOSSY
    color += vShine;
#endif
#ifdef POINT_LIT
    float near = max(1.0 - distance(vWorld, uPointLight.xyz) / uPointLight.w, 0.0);
    color += uPointLightColor * near * near;
#endif
    return color;
}

void main() {
#if !defined(DEPTH_ONLY) || defined(CUTOUT)
    vec4 surface = Surface();
#ifdef CUTOUT
    if (surface.a < 0.5) discard;
#endif
#ifdef OPAQUE
    surface.a = 1.0;
#endif
#ifdef LIT
    surface.rgb = Lit(surface.rgb);
#endif
    fragment = surface;
#endif
}
