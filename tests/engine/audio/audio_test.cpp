/*
 * Checks that sources end on time without a device, and that a mix rendered to memory stays within
 * full scale and dies away with its sources.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace engine {
namespace {

// Each call renders the stretch after the last one, so calling it also moves the mix on.
float PeakOfNext(float seconds) {
    std::vector<float> samples;
    Audio::Render(static_cast<int>(seconds * Audio::kSampleRate), samples);
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Audio, KeepsTimeWithNoDeviceAndReportsAMissingClip) {
    Sandbox sandbox;
    auto& source = SceneObject::Create("Referee").Add<AudioSource>();
    source.Play(AudioClip("Sounds/whistle_0.wav"));
    // Stops 0.1 s short of the clip's end; the next run goes 0.1 s past it.
    sandbox.Run(source.clip.Seconds() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    sandbox.Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play(AudioClip("Sounds/kazoo.wav"));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(sandbox.TakeErrors().size(), 1u);
}

TEST(Audio, MixesWithoutClippingAndFallsSilentWithItsSources) {
    Sandbox sandbox;
    ASSERT_TRUE(Audio::OpenMemory());
    SceneObject& stands = SceneObject::Create("Stands");
    for (int i = 0; i < 8; ++i)
        stands.Add<AudioSource>().Play(AudioClip("Sounds/crowd_goal_0.wav"));
    const float roar = PeakOfNext(2);
    EXPECT_GT(roar, 0.5f);
    EXPECT_LT(roar, 1.0001f);  // the limiter holds it at full scale, to within rounding

    Destroy(&stands);
    sandbox.Step();
    // Thrown away, so that a short tail after the sources go does not count.
    PeakOfNext(0.5f);
    EXPECT_LT(PeakOfNext(0.5f), 1e-3f);
}

}  // namespace
}  // namespace engine
