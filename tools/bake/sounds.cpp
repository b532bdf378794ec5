// Every sound of the game. A sound with several takes has the files NAME_0, NAME_1 and so on.
#include <fmt/core.h>

#include "bake/bake.h"
#include "bake/synth.h"

namespace bake {
namespace {

// Also the length of the list of groans, which has one vowel for each take.
constexpr int kTakes = 3;

// The notes of the jingles.
constexpr float kG4 = 392.0f, kC5 = 523.3f, kE5 = 659.3f, kG5 = 784.0f, kC6 = 1046.5f;

// Hands out blank tracks and files the finished waves. The seeds count up from 1 with each New, so
// every track of a studio has noise of its own, yet a bake with the same calls repeats exactly. A
// New added in the middle shifts the seeds, and so the noise, of all the tracks after it.
class Studio {
public:
    explicit Studio(const Oven& oven) : oven(oven) {}

    Track New(float seconds) { return Track(seconds, ++seed); }
    // Take 2 of "pass" becomes Sounds/pass_2.wav. Sounds with a single take still carry the _0.
    void Save(std::string_view name, int take, const std::string& wave) const {
        SaveNamed(fmt::format("{}_{}", name, take), wave);
    }
    void SaveNamed(std::string_view name, const std::string& wave) const {
        oven.Write(fmt::format("Sounds/{}.wav", name), wave);
    }

    // Leather: a boom of air, the ring of the bladder and the slap of the boot.
    Track Thump(float pitch, float slap) {
        // At a pitch of 105 the boom slides from 210 down to 105 Hz. It is cut after seven decays
        // of 0.045 s, which is 0.315 s and so fits the track.
        return New(0.35f)
            .Tone(0, 2 * pitch, pitch, 0.045f, 1)
            .Tone(0, 4.3f * pitch, 3.9f * pitch, 0.025f, 0.4f)
            .Hit(0, 1500, 0.008f, slap)
            .Hit(0, 420, 0.025f, 0.6f);
    }

private:
    // Held by reference, so the oven has to outlive the studio.
    const Oven& oven;
    uint64_t seed = 0;
};

// Once scales each wave to the peak it is given, so that number alone sets how loud a file is
// against the others. The gains inside a sound only balance its parts.
void RecordBall(Studio& studio) {
    for (int take = 0; take < kTakes; ++take) {
        // Raises the pitch by 9% of the first take's each time, so that repeated kicks differ: a
        // pass is at 105, 114.45 and 123.9 Hz.
        const float tuning = 1 + 0.09f * take;
        studio.Save("pass", take, studio.Thump(105 * tuning, 0.5f).Once(0.5f));
        studio.Save("shot", take, studio.Thump(82 * tuning, 1.2f).Stadium(0.25f).Once(0.8f));
        studio.Save("bounce", take, studio.Thump(90 * tuning, 0.12f).Once(0.26f));

        Track post = studio.New(1.1f).Tone(0, 190, 95, 0.04f, 1).Hit(0, 2600, 0.006f, 0.8f);
        for (float overtone : {1.0f, 2.76f, 5.4f, 8.93f}) {  // those of a struck tube
            const float pitch = 310 * tuning * overtone;
            // Higher overtones are weaker and die sooner. At 2.76 the root is about 1.66, which
            // gives a decay of 0.157 s and a gain of 0.33. The lowest would ring past the 1.1 s of
            // the track; it is cut there, and Once fades the end.
            post.Tone(0, pitch, pitch, 0.26f / std::sqrt(overtone), 0.55f / std::sqrt(overtone));
        }
        studio.Save("post", take, post.Once(0.7f));
    }
    studio.Save("goal_kick", 0, studio.Thump(74, 0.9f).Stadium(0.4f).Once(0.7f));
    studio.Save("control", 0, studio.Thump(130, 0.15f).Once(0.2f));
    studio.Save("header", 0, studio.Thump(150, 0.3f).Once(0.42f));
    studio.Save(
        "net", 0,
        studio.New(0.7f)
            .Tone(0, 120, 70, 0.06f, 0.5f)
            .Wash({{0, 3200}, {0.6f, 1300}}, {{0, 0}, {0.03f, 0.7f}, {0.2f, 0.2f}, {0.7f, 0}})
            .Once(0.6f));
}

void RecordPlayers(Studio& studio) {
    studio.Save(
        "skid", 0,
        studio.New(0.7f)
            .Hit(0, 200, 0.05f, 0.9f)
            .Wash({{0, 2100}, {0.7f, 600}}, {{0, 0}, {0.06f, 0.6f}, {0.3f, 0.35f}, {0.7f, 0}})
            .Once(0.32f));
    // The thud of the body comes first, and a faint, brighter rustle follows 0.03 s later.
    studio.Save("keeper_landing", 0,
                studio.New(0.45f)
                    .Tone(0, 110, 55, 0.07f, 1)
                    .Hit(0, 260, 0.06f, 1)
                    .Hit(0.03f, 1400, 0.08f, 0.15f)
                    .Once(0.42f));
    const Vowel groans[kTakes] = {kOh, kAh, kOo};
    for (int take = 0; take < kTakes; ++take) {
        // One voice without lateness, so that the groan starts together with the thud below it.
        // Its loudness reaches 0 at 0.36 s, inside the 0.4 s of the track.
        const Crowd one{.voices = 1,
                        .vowel = groans[take],
                        .loudness = {{0, 0}, {0.04f, 1}, {0.16f, 0.7f}, {0.36f, 0}},
                        .pitch = {{0, 0.95f}, {0.36f, 0.6f}},
                        .pitchSpread = 0.15f,
                        .lateness = 0};
        studio.Save("hurt", take,
                    studio.New(0.4f).Voices(one).Tone(0, 130, 65, 0.04f, 0.5f).Once(0.36f));
    }
}

void RecordWhistles(Studio& studio) {
    constexpr float kPeak = 0.3f;
    // Recorded once and saved under two names, so both files hold the same wave.
    const std::string restart = studio.New(0.9f).Blast(0, 0.42f).Stadium(0.4f).Once(kPeak);
    studio.Save("whistle", 0, restart);
    studio.SaveNamed("TRW_Alerts/referee-whistle", restart);
    // The whistle's takes are not variants of one sound: they have one, two and three blasts. Each
    // track runs about half a second past its last blast, here from 1.2 to 1.7 s, to leave room
    // for the echo.
    studio.Save("whistle", 1,
                studio.New(1.7f).Blast(0, 0.3f).Blast(0.45f, 0.75f).Stadium(0.4f).Once(kPeak));
    studio.Save("whistle", 2,
                studio.New(2.6f)
                    .Blast(0, 0.3f)
                    .Blast(0.48f, 0.3f)
                    .Blast(0.96f, 1.1f)
                    .Stadium(0.4f)
                    .Once(kPeak));
}

void RecordMenus(Studio& studio) {
    // The instruments return a reference to the temporary track. The lambda's plain return type
    // copies it before the temporary dies; returning a reference would leave it dangling.
    const auto tick = [&](float pitch) {
        return studio.New(0.12f)
            .Tone(0, 1.2f * pitch, pitch, 0.016f, 1)
            .Hit(0, 3000, 0.003f, 0.15f);
    };
    studio.SaveNamed("TRW_Clicks/Navigate", tick(kG5).Once(0.22f));
    studio.SaveNamed("TRW_Clicks/Navigate_02", tick(kE5).Once(0.22f));
    studio.SaveNamed("TRW_Clicks/Element Hover", tick(kC6).Once(0.14f));
    studio.SaveNamed(
        "TRW_Clicks/Element Click - Var 2",
        studio.New(0.3f).Bell(0, kG5, 0.03f, 1).Bell(0.055f, kC6, 0.05f, 1).Once(0.28f));
    studio.Save("wipe", 0,
                studio.New(0.9f)
                    .Wash({{0, 250}, {0.4f, 2200}, {0.9f, 500}}, {{0, 0}, {0.4f, 1}, {0.9f, 0}})
                    .Once(0.3f));
}

void RecordTutorial(Studio& studio) {
    // The 0.8 s on top of the beats let the last note ring. Three notes at 0.08 s make a track of
    // 1.04 s, the last of them starting at 0.16 s.
    const auto jingle = [&](std::initializer_list<float> notes, float beat) {
        Track track = studio.New(beat * notes.size() + 0.8f);
        float at = 0;
        for (float note : notes) {
            track.Bell(at, note, 0.16f, 1);
            at += beat;
        }
        return track.Once(0.4f);
    };
    studio.Save("tutorial_success", 0, jingle({kC5, kE5, kG5}, 0.08f));
    // The second note is lower than the first, about 314 then 235 Hz, while the other jingles
    // climb.
    studio.Save("tutorial_fail", 0, jingle({kG4 * 0.8f, kG4 * 0.6f}, 0.16f));
    studio.Save("tutorial_check_point", 0, jingle({kG5, kC6}, 0.06f));
    studio.Save("tutorial_end", 0, jingle({kG4, kC5, kE5, kG5, kC6}, 0.1f));
}

// A swell that rises for `rise` seconds, holds, and has gone by `end`.
Curve Swell(float rise, float hold, float end) {
    // The times have to satisfy 0 < rise < hold < end to keep the keys in order. Swell(0.5, 1.5,
    // 3.4) has them at 0, 0.5, 1.5, 2.45 and 3.4 s.
    return {{0, 0}, {rise, 1}, {hold, 0.85f}, {(hold + end) / 2, 0.3f}, {end, 0}};
}

// A few hundred people singing: each beat is a note as a factor on their pitch, or 0 for a rest.
Crowd Chant(Vowel vowel, std::initializer_list<float> notes, float beat) {
    // The empty pitch replaces the default key of 1 at time 0, so that the curve holds the notes
    // and nothing else.
    Crowd chant{.voices = 24, .vowel = vowel, .pitch = {}, .pitchSpread = 0.05f, .lateness = 0.09f};
    float at = 0;
    for (float note : notes) {
        const float force = note > 0 ? 1 : 0;
        // Each beat starts from silence, is full after 15% of its length and sinks a little by
        // 80%, so that repeated notes are heard apart. With beats of 0.4 s that is at 0.06 and
        // 0.32 s. A rest writes the same keys with a force of 0.
        chant.loudness.keys.insert(
            chant.loudness.keys.end(),
            {{at, 0}, {at + 0.15f * beat, force}, {at + 0.8f * beat, 0.8f * force}});
        // Two keys hold the note level for its beat, and the next note starts where this one ends.
        // A rest needs none, since it is silent.
        if (note > 0)
            chant.pitch.keys.insert(chant.pitch.keys.end(), {{at, note}, {at + beat, note}});
        at += beat;
    }
    // Without this key the last note would have no end.
    chant.loudness.keys.push_back({at, 0});
    return chant;
}

}  // namespace

// All the groups share one studio, so their order decides the seeds. The crowd has a studio of its
// own, which counts from 1 again and is untouched by changes here.
void BakeSounds(const Oven& oven) {
    Studio studio(oven);
    RecordBall(studio);
    RecordPlayers(studio);
    RecordWhistles(studio);
    RecordMenus(studio);
    RecordTutorial(studio);
}

void BakeCrowdSounds(const Oven& oven) {
    Studio studio(oven);
    // Loops need an even loudness, or the join between end and start would be heard as a swell.
    const Curve steady{{0, 1}};

    // Two loops of unlike lengths, so that together they hardly ever repeat.
    studio.Save("crowd_ambience", 0,
                studio.New(10)
                    .Voices({.voices = 28, .vowel = kAh, .loudness = steady, .chatter = 1})
                    .Wash({{0, 520}}, {{0, 0.3f}})
                    .Stadium(1.6f)
                    .Looped(0.3f));
    // Looped takes a second off each track, which leaves 9 and 7 seconds: the pair falls into step
    // again only after 63.
    studio.Save("crowd_ambience", 1,
                studio.New(8)
                    .Voices({.voices = 20, .vowel = kOh, .loudness = steady, .chatter = 0.6f})
                    .Applause({{0, 9}}, 0.3f)
                    .Stadium(1.6f)
                    .Looped(0.24f));

    Track claps = studio.New(4.2f);
    for (float beat : {0.0f, 0.5f, 1.0f, 1.25f, 1.5f, 2.0f, 2.25f, 2.5f, 2.75f, 3.25f}) {
        // Each beat is a burst of claps that peaks after 0.02 s and is over at 0.08 s, not quite
        // together, as in a real crowd. The low tone lands on the peak and gives it weight.
        claps.Applause({{beat, 0}, {beat + 0.02f, 900}, {beat + 0.08f, 0}}, 0.5f)
            .Tone(beat + 0.02f, 120, 62, 0.09f, 0.7f);
    }
    // The echo goes on after the last beat, because Stadium repeats only what the track already
    // holds.
    studio.Save("crowd_shout", 0, claps.Stadium(1.2f).Once(0.26f));
    studio.Save("crowd_shout", 1,
                studio.New(4.4f)
                    .Voices(Chant(kOh, {1, 1.26f, 1.5f, 1.5f, 0, 1.33f, 1.26f, 1.12f, 1}, 0.4f))
                    .Stadium(1.6f)
                    .Once(0.26f));
    studio.Save("crowd_shout", 2,
                studio.New(3.8f)
                    .Voices(Chant(kEh, {1.33f, 1.12f, 0, 1.33f, 1.12f, 0, 1.33f, 1.33f}, 0.38f))
                    .Stadium(1.6f)
                    .Once(0.24f));

    // The two takes differ in their vowel as well as in their seeds.
    for (int take = 0; take < 2; ++take) {
        studio.Save("crowd_kick_off", take,
                    studio.New(4)
                        .Voices({.voices = 30,
                                 .vowel = take ? kAh : kEh,
                                 .loudness = Swell(0.5f, 1.5f, 3.4f),
                                 .pitch = {{0, 1.1f}, {0.7f, 1.4f}, {3.4f, 1.15f}},
                                 .chatter = 0.3f})
                        .Applause({{0, 0}, {0.6f, 160}, {3.8f, 0}}, 0.35f)
                        .Stadium(1.4f)
                        .Once(0.42f));
        studio.Save("crowd_near_miss", take,
                    studio.New(3)
                        .Voices({.voices = 36,
                                 .vowel = take ? kOh : kOo,
                                 .loudness = Swell(0.3f, 0.9f, 2.3f),
                                 .pitch = {{0, 1.1f}, {0.45f, 1.65f}, {2.2f, 0.85f}},
                                 .pitchSpread = 0.3f})
                        .Stadium(1.4f)
                        .Once(0.55f));
    }
    // Unlike the near miss, which leaps up in pitch before it sinks, this one only falls, from
    // 0.85 to 0.7.
    studio.Save("crowd_foul", 0,
                studio.New(3)
                    .Voices({.voices = 36,
                             .vowel = kOo,
                             .loudness = Swell(0.35f, 1.5f, 2.5f),
                             .pitch = {{0, 0.85f}, {2.5f, 0.7f}},
                             .pitchSpread = 0.3f})
                    .Stadium(1.4f)
                    .Once(0.42f));
    // The most voices and the highest peak of all the sounds. The applause sets in at 0.8 s, after
    // the roar has reached its height.
    studio.Save("crowd_goal", 0,
                studio.New(7)
                    .Voices({.voices = 56,
                             .vowel = kAh,
                             .loudness = Swell(0.25f, 3.5f, 6.5f),
                             .pitch = {{0, 1.2f}, {0.5f, 1.7f}, {6.5f, 1.3f}},
                             .chatter = 0.15f})
                    .Wash({{0, 700}, {0.5f, 1100}, {7, 700}}, {{0, 0}, {0.3f, 0.35f}, {6.5f, 0}})
                    .Applause({{0.8f, 0}, {2.5f, 260}, {6.8f, 20}}, 0.35f)
                    .Stadium(1.5f)
                    .Once(0.85f));
}

}  // namespace bake
