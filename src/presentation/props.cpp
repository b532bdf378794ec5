/*
 * Separate behaviours that share no state: each works from its own fields and the engine's
 * callbacks. The countdown, the scrolling and the pulsing advance by Time::Delta(), so their pace
 * doesn't hang on the frame rate. Where a start method fills fields, later calls rely on them, as
 * with the circles' phases and the banner's renderer.
 */
#include "presentation/props.h"

#include "engine/render/effects.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/controls.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

constexpr float kShadowHeight = -0.55f;
// Compared with a squared distance: colours 0.0001 apart in one channel give 1e-8 and already
// count as different.
constexpr float kSameColour = 1e-10f;
constexpr float kScrollPerCharacter = 100;
constexpr float kBannerStep = 0.01f;
constexpr int kBannerSteps = 20;  // a fifth of the texture
constexpr float kBannerStepSeconds = 0.2f;
constexpr float kBannerRestSeconds = 10;
constexpr float kCircleSpacing = 0.15f;  // radians of phase between neighbouring circles
constexpr float kCircleGrowth = 5;
constexpr float kCircleOpacity = 0.25f;

float SquaredDistance(Color a, Color b) {
    const Vec4 d = Vec4(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(d, d);
}

}  // namespace

void DestroyObj::OnUpdate() {
    timer -= Time::Delta();
    if (timer <= 0) Destroy(&Object());
}

void ParticleSystemEnds::OnCreate() {
    auto* particles = Object().Get<ParticleSystem>();
    if (!particles) return;
    particles->stopped.Subscribe(this, std::function<void()>([this] { ReturnToPool(Object()); }));
}

void Sombra_Script::OnLateUpdate() {
    Vec3 position = Object().Position();
    // Only the height is overwritten, so x and z still follow the carrier.
    position.y = kShadowHeight;
    Object().SetPosition(position);
}

void EquipmentColorizer::OnStart() {
    auto* renderer = Object().Get<SkinnedMeshRenderer>();
    if (!renderer || !renderer->material || !renderer->material->MainTexture()) return;
    Image& pixels = renderer->material->MainTexture()->EditPixels();
    // A colour without a partner in the other list is ignored.
    const size_t pairs = std::min(colorsToReplace.size(), colorsReplacing.size());
    // The pairs are applied in turn to the same pixels, so their order counts: red to blue and
    // then blue to green leaves a red pixel green.
    for (size_t i = 0; i < pairs; ++i) {
        const Pixel replacement = Pixel::From(colorsReplacing[i]);
        for (Pixel& pixel : pixels.Pixels()) {
            if (SquaredDistance(pixel.ToColor(), colorsToReplace[i]) < kSameColour) {
                pixel = replacement;
            }
        }
    }
    // The renderer keeps its first two materials: its own and its second part's.
    renderer->partMaterials.resize(std::min<size_t>(renderer->partMaterials.size(), 1));
}

void ScrollWallScreen::OnStart() { adderScroll = 0; }

void ScrollWallScreen::OnUpdate() {
    if (scrollRect) scrollRect->SetNormalizedPosition({adderScroll, 0});
    // Letters, not bytes: an accent must not slow the line down. Counted again when the line
    // changes.
    const std::string_view line = text ? std::string_view(text->text) : std::string_view();
    if (line != countedLine) {
        countedLine = line;
        characters = DecodeUtf8(line).size();
    }
    // A line of 50 letters adds 2 a second, one of 200 adds 0.5. The test keeps an empty line from
    // dividing by zero.
    if (characters > 0) adderScroll += Time::Delta() / float(characters) * kScrollPerCharacter;
}

void PublicityBannerManager::OnStart() {
    if (banner) _renderer = banner->Get<MeshRenderer>();
}

Routine PublicityBannerManager::SlideShow() {
    while (true) {
        // The steps take about 4 seconds, so a round with its rest takes about 14. From an
        // `offset` of 0, the first round brings the texture's vertical offset from 1 down to 0.8.
        for (int step = 0; step < kBannerSteps; ++step) {
            offset += kBannerStep;
            if (_renderer && !_renderer->partMaterials.empty() && _renderer->partMaterials[0]) {
                _renderer->partMaterials[0]->mainTextureOffset = Vec2(0, 1 - offset);
            }
            co_await Seconds(kBannerStepSeconds);
        }
        co_await Seconds(kBannerRestSeconds);
    }
}

void FlagEffect2D::OnStart() {
    angles.resize(circles.size());
    positions.resize(circles.size());
    for (size_t i = 0; i < circles.size(); ++i) {
        angles[i] = kCircleSpacing * float(i);
        // Read once, here: the circles stay where the flag was at the start, even if it moves
        // later.
        positions[i] = flag ? flag->Object().Position() : kZero;
    }
}

void FlagEffect2D::OnUpdate() {
    for (size_t i = 0; i < circles.size(); ++i) {
        if (!circles[i]) continue;
        // One sine drives size and opacity together: at its peak of 1 a circle has scale 5 and
        // alpha 0.25. A full cycle lasts about 6.3 seconds.
        const float s = std::sin(angles[i]);
        circles[i]->Object().SetLocalScale(Vec3(kCircleGrowth * s));
        circles[i]->color.a = kCircleOpacity * s;
        circles[i]->Object().SetPosition(positions[i]);
    }
    for (float& angle : angles) angle += Time::Delta();
}

}  // namespace game
