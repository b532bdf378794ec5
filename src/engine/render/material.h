// How a surface looks: a shader, the values of its properties, and how it is blended and lit.
//
// A shader is the file content/shaders/NAME.glsl. It declares its properties as uniforms, under
// their own names, and says what colour the surface has; skinning, light and shadow are added.
//
//   uniform vec4 _Stripe;
//   vec4 Surface() { return mix(vColor, _Stripe, step(0.5, vUv.x)); }
//
// Surface() may read vUv, vColor, vWorld, vNormal, _BaseColor, _MainTex and uTime. A shader that
// moves vertices also has `void Displace(inout vec3 position, inout vec3 normal, vec2 uv)` between
// `#ifdef DISPLACE` and `#endif`, and its Surface() in the `#else` branch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/fwd.h"

namespace engine {

enum class Blend {
    Opaque,
    Cutout,  // drawn where alpha is above one half
    Alpha,
    Additive
};

class Material {
public:
    static constexpr std::string_view kColor = "_BaseColor";
    static constexpr std::string_view kMainTexture = "_MainTex";

    // Vertex colour times `color` times `texture`, with and without light.
    static MaterialPtr Lit(Color color = Color(1, 1, 1, 1), TexturePtr texture = nullptr);
    static MaterialPtr Unlit(Color color = Color(1, 1, 1, 1), TexturePtr texture = nullptr,
                             Blend blend = Blend::Opaque);
    static MaterialPtr WithShader(std::string shader);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    // A property that was never set reads as zero, or as a white texture; "_BaseColor" starts
    // white.
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetTexture(std::string_view name, TexturePtr value);
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    TexturePtr GetTexture(std::string_view name) const;

    Color MainColor() const { return GetColor(kColor); }
    void SetMainColor(Color value) { SetColor(kColor, value); }
    TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr value) { SetTexture(kMainTexture, std::move(value)); }

    std::string shader = "standard";
    Vec2 mainTextureOffset{0};  // vUv = uv * scale + offset
    Vec2 mainTextureScale{1};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool receivesShadows = false;  // costs a texture read a pixel: meant for the ground
    bool doubleSided = false;
    bool depthTest = true;
    bool isSky = false;  // drawn behind everything, whatever its size
    float gloss = 0;     // 0..1: highlight and rim light
    int order = 0;       // lower first, among the opaque or among the blended

private:
    struct Property {
        std::string name;
        Vec4 value{0};
        TexturePtr texture;
    };

    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);

    std::vector<Property> properties{{std::string(kColor), Vec4(1), nullptr}};
};

}  // namespace engine
