// The intro film: a lime slash crosses the dark and leaves the logo behind it, which then glints.
#include "bake/bake.h"
#include "bake/menu_art.h"
#include "engine/render/video.h"
#include "engine/scene/tween.h"

namespace bake {
namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 30;
constexpr int kSeconds = 3;

constexpr Color kGlow = Rgb(0x1B3678);
constexpr Color kLime = Rgb(0xC3F73A);
constexpr Vec2 kMiddle{kWidth / 2, kHeight / 2};
constexpr Vec2 kLogoSize{800, 320};

// Where a slanted edge crosses the middle of the picture, as it sweeps from left to right.
float Sweep(float time, float from, float to) {
    constexpr float kRunUp = 300;
    return Lerp(-kRunUp, kWidth + kRunUp, Eased(Ease::InOutQuad, InverseLerp(from, to, time)));
}

// 1 on a band of this width, 0 beside it, with soft edges.
float Band(float offset, float width) { return Clamp01(width / 2 - std::abs(offset)); }

Image Frame(const Image& logo, float time) {
    constexpr float kSlant = 0.22f;
    const float light = InverseLerp(0, 0.8f, time);
    const float slash = Sweep(time, 0.15f, 1.25f);
    const float glint = Sweep(time, 1.6f, 2.7f);
    const Vec2 size = kLogoSize * (1.14f - 0.14f * Eased(Ease::OutQuad, time / 1.8f));

    Image frame(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 offset = Vec2(x, y) - kMiddle;
            const float across = x + kSlant * offset.y;
            // Black at the rim, so that the film melts into a screen of any shape.
            Color color =
                Lerp(kBlack, kGlow, light * Square(Clamp01(1 - LengthSquared(offset / kMiddle))));

            const Vec2 onLogo = offset / size;
            if (across < slash && std::abs(onLogo.x) < 0.5f && std::abs(onLogo.y) < 0.5f) {
                Color ink = logo.Sample(onLogo + 0.5f);
                const float shine = 0.6f * Clamp01(1 - std::abs(across - glint) / 70) * ink.g;
                color = Lerp(color, Lerp(ink, kWhite, shine), ink.a);
            }
            const float stripes = Band(across - slash, 90) + Band(across - slash + 85, 18);
            frame.Set(x, y, WithAlpha(Lerp(color, kLime, stripes), 1));
        }
    }
    return frame;
}

}  // namespace

void BakeIntro(const Oven& oven) {
    const Image logo = Logo();
    oven.Write("Video/Intro.ogv", EncodeVideo(kSeconds * kFramesPerSecond, kFramesPerSecond,
                                              [&](float time) { return Frame(logo, time); }));
}

}  // namespace bake
