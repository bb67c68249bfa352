/*
 * Builds each sound effect from a few synthesised layers and lists them as named recipes. Effects
 * returns the names with functions, and no sound is computed until a recipe's Make is called. A
 * recipe lays tones, bells, mallets and noise over each other with Mix, which takes a start in
 * seconds and a gain, and most then pass through Finish for echo, loudness and a clean end.
 * Helpers such as Arpeggio, Strokes and Knock return raw layers, while Click, Merge, Boxes, Whoosh
 * and Coins return finished sounds. The noise seeds are fixed, so a recipe gives the same samples
 * on each run.
 */
#include "tools/sounds/effects.h"

#include <cmath>

namespace Sounds {
namespace {

// One rate for all layers: Mix adds samples by index and doesn't resample, so a layer made at
// another rate would come out at the wrong pitch and length.
constexpr int R = EffectRate;
/// The effects share the music's key, C major, so that they never clash with it.
constexpr double C5 = 72;

// Offsets may be negative. Note(0) is MIDI note 72, about 523 Hz, and Note(12) is an octave
// higher, about 1047 Hz.
double Note(double semitonesFromC5) {
    return MidiToHertz(C5 + semitonesFromC5);
}

// The order counts. The echo adds 0.6 seconds and raises the level, so loudness is set after it,
// and the fade over the last 10 ms comes at the very end so that the cut tail doesn't click. A
// room of 0 skips the echo and keeps the sound's length.
Buffer Finish(Buffer buffer, float peak, float room = 0.12f) {
    if (room > 0) Reverberate(buffer, room, 0.6);
    Normalize(buffer, peak);
    FadeOut(buffer, 0.01);
    return buffer;
}

// The pitch drops by 30 percent, from 1400 to 980 Hz for the first button. There is no echo, so
// the click stays 0.07 seconds long and can be repeated quickly.
Buffer Click(double hertz) {
    Buffer out = Tone(R, {.Hertz = hertz,
                          .EndHertz = hertz * 0.7,
                          .Seconds = 0.07,
                          .Attack = 0.001,
                          .Decay = 0.018,
                          .Partials = {1, 0.3f}});
    out.Mix(Noise(R, 0.02, 2000, 7000, 0.0005, 0.004, 7), 0, 0.4f);
    return Finish(out, 0.55f, 0);
}

/// Notes one after the other, each a bell or a mallet.
Buffer Arpeggio(const std::vector<double>& semitones, double gap, double length, bool bells) {
    // Each note starts `gap` after the one before and sounds for `length`, so notes overlap when
    // length is the larger. Four notes with a gap of 0.07 and a length of 0.7 last 3 * 0.07 + 0.7
    // = 0.91 seconds. The buffer starts empty and Mix makes it grow.
    Buffer out(R);
    for (std::size_t index = 0; index < semitones.size(); ++index) {
        const double hertz = Note(semitones[index]);
        out.Mix(bells ? Bell(R, hertz, length, 1.8) : Mallet(R, hertz, length), gap * static_cast<double>(index));
    }
    return out;
}

/// The merge sounds rise with the level: a soft pop and a bright tone, higher and fuller for each level.
Buffer Merge(int level) {
    // One step for each level from 1 to 8; a level outside that range would read past the array.
    // The shift of -5 starts the row at Note(-5), about 392 Hz, and level 8 reaches Note(11),
    // about 988 Hz.
    constexpr std::array steps{0, 2, 4, 7, 9, 12, 14, 16};
    const double hertz = Note(steps[static_cast<std::size_t>(level - 1)] - 5);
    // The pop slides up a whole octave and arrives at the pitch of the mallet that joins it after
    // 40 ms.
    Buffer out = Tone(R, {.Hertz = hertz * 0.5,
                          .EndHertz = hertz,
                          .Seconds = 0.12,
                          .Attack = 0.002,
                          .Decay = 0.05,
                          .Partials = {1, 0.2f}});
    out.Mix(Mallet(R, hertz, 0.45), 0.04, 0.8f);
    // From level 3 a bell sounds an octave above, and its gain grows from 0.4 at level 3 to 0.65
    // at level 8.
    if (level >= 3) out.Mix(Bell(R, hertz * 2, 0.5, 1.2), 0.07, 0.25f + 0.05f * static_cast<float>(level));
    // These two bells count from the step without the shift of -5. At level 6 they are Note(19)
    // and Note(24) over a main tone of Note(7), so the first lies exactly an octave above it.
    if (level >= 6)
        out.Mix(Arpeggio({steps[static_cast<std::size_t>(level - 1)] + 7.0,
                          steps[static_cast<std::size_t>(level - 1)] + 12.0},
                         0.06, 0.4, true),
                0.12, 0.3f);
    return Finish(out, 0.7f, 0.18f);
}

// A short tone that sags by a fifth of its pitch gives the body, and a burst of noise gives the
// impact. The result is raw, so that callers can layer several knocks and call Finish once; a
// different seed changes the grain of the noise.
Buffer Knock(double hertz, uint32_t seed) {
    Buffer out = Tone(R, {.Hertz = hertz,
                          .EndHertz = hertz * 0.8,
                          .Seconds = 0.14,
                          .Attack = 0.001,
                          .Decay = 0.03,
                          .Partials = {1, 0.5f, 0.25f}});
    out.Mix(Noise(R, 0.05, 400, 2500, 0.001, 0.012, seed), 0, 0.6f);
    return out;
}

Buffer Boxes(int count) {
    Buffer out(R);
    for (int index = 0; index < count; ++index) {
        // Each knock comes 70 ms later, 25 Hz higher and 0.1 quieter. Five boxes run from 180 to
        // 280 Hz with gains from 1 down to 0.6; the gain would reach zero at the eleventh.
        out.Mix(Knock(180 + 25.0 * index, 11 + static_cast<uint32_t>(index)), 0.07 * index,
                1 - 0.1f * static_cast<float>(index));
    }
    // The bell follows 50 ms after the start of the last knock, at 0.33 seconds for five boxes,
    // and is pitched higher for a larger count.
    out.Mix(Bell(R, Note(7 + 2 * count), 0.5, 1.0), 0.05 + 0.07 * (count - 1), 0.25f);
    return Finish(out, 0.65f);
}

// The order of the two frequencies sets the direction, so opening and closing the merge board use
// the same range the other way round.
Buffer Whoosh(double from, double to, double seconds, uint32_t seed) {
    return Finish(Sweep(R, seconds, from, to, seed), 0.5f, 0.1f);
}

/// Strokes of a tool: short bands of noise, one after another.
Buffer Strokes(int count, double gap, double length, double low, double high, uint32_t seed) {
    Buffer out(R);
    for (int index = 0; index < count; ++index) {
        // Rise and decay are shares of the stroke's length, so long and short strokes keep the
        // same shape. Each has its own seed so that no two are copies, and every second one is
        // softer, like the back stroke of a tool.
        out.Mix(Noise(R, length, low, high, length * 0.3, length * 0.3, seed + static_cast<uint32_t>(index)),
                gap * index, index % 2 == 0 ? 1.0f : 0.8f);
    }
    return out;
}

// The bells are 80 ms apart and start at `at`, which recipes set near the end of the work sound.
// Six saw strokes end at 5 * 0.16 + 0.15 = 0.95 seconds, and there the chime begins. The caller
// still has to call Finish.
Buffer WithChime(Buffer out, double at, std::vector<double> notes) {
    out.Mix(Arpeggio(notes, 0.08, 0.6, true), at, 0.35f);
    return out;
}

Buffer Coins() {
    // Bells alternate between Note(19) and Note(24), 45 ms apart, while each rings for 0.25
    // seconds, so they blur into a jingle.
    Buffer out(R);
    for (int index = 0; index < 4; ++index)
        out.Mix(Bell(R, Note(19 + (index % 2) * 5), 0.25, 3.5), 0.045 * index, 0.7f);
    return Finish(out, 0.6f);
}

Buffer GardenAmbience() {
    // The loop's final length. Two more seconds are made throughout, because MakeLoop folds them
    // into the beginning.
    constexpr double length = 12;
    Buffer out = Sweep(R, length + 2, 300, 500, 91);
    // Turns the wind down before the birds are added, so that it stays a bed beneath them.
    for (float& sample : out.Samples) sample *= 0.25f;
    // Birds: quick rising and falling chirps, far off.
    Dice dice(5);
    for (int bird = 0; bird < 9; ++bird) {
        // Birds are 1.35 seconds apart with up to 0.6 seconds of scatter, so the last starts by
        // 12.0 and its four chirps end by 12.4, inside the 14 seconds. The draws share one dice,
        // so an added draw changes all the birds after it.
        const double at = 0.6 + bird * 1.35 + (dice.Noise() + 1) * 0.3;
        const double base = 2600 + 600 * dice.Noise();
        for (int chirp = 0; chirp < 2 + bird % 3; ++chirp) {
            out.Mix(Tone(R, {.Hertz = base, .EndHertz = base * 1.35, .Seconds = 0.07, .Attack = 0.01, .Decay = 0.03}),
                    at + chirp * 0.11, 0.18f);
        }
    }
    // The echo lengthens the buffer to 15.5 seconds, so it is cut back to 14 before MakeLoop takes
    // its 2 second seam, which leaves 12. Finish isn't used here: its fade would leave a dip at
    // each turn of the loop.
    Reverberate(out, 0.3f, 1.5);
    out.Samples.resize(static_cast<std::size_t>((length + 2) * R));
    MakeLoop(out, 2);
    Normalize(out, 0.35f);
    return out;
}

} // namespace

// The order here is the order in which the program writes the files. Each name becomes a file
// name, so it must be unique, or a later sound would replace an earlier one.
std::vector<Recipe> Effects() {
    return {
        {"SfxButtonClick01", [] { return Click(1400); }},
        {"SfxButtonClick02", [] { return Click(1050); }},
        {"SfxChime01", [] { return Finish(Arpeggio({0, 4, 7, 12}, 0.07, 0.7, true), 0.6f, 0.2f); }},
        {"SfxHotSpotClearBranches",
         [] { return Finish(WithChime(Strokes(5, 0.07, 0.09, 1500, 6000, 21), 0.3, {7, 12}), 0.6f); }},
        {"SfxHotSpotFinishOrdinary", [] { return Finish(Arpeggio({0, 4, 7, 12, 16}, 0.09, 0.9, true), 0.6f, 0.25f); }},
        {"SfxHotSpotFinishSpecial",
         [] { return Finish(Arpeggio({0, 4, 7, 11, 14, 19}, 0.08, 1.1, true), 0.6f, 0.3f); }},
        {"SfxHotSpotSawWood",
         [] { return Finish(WithChime(Strokes(6, 0.16, 0.15, 600, 3000, 31), 0.95, {4, 9}), 0.6f); }},
        {"SfxHotSpotClearStone",
         [] {
             Buffer out(R);
             // Four knocks climb from 120 to 210 Hz, 0.1 seconds apart, and the chime enters while
             // the last still sounds.
             for (int i = 0; i < 4; ++i) out.Mix(Knock(120 + 30.0 * i, 41 + static_cast<uint32_t>(i)), 0.1 * i);
             return Finish(WithChime(out, 0.4, {0, 7}), 0.6f);
         }},
        {"SfxHotSpotClearWood",
         [] {
             Buffer out(R);
             // Unlike stone, the knocks fall in pitch: 220, 200, then 180 Hz.
             for (int i = 0; i < 3; ++i) out.Mix(Knock(220 - 20.0 * i, 51 + static_cast<uint32_t>(i)), 0.12 * i);
             return Finish(WithChime(out, 0.35, {2, 9}), 0.6f);
         }},
        {"SfxHotSpotDig", [] { return Finish(WithChime(Strokes(3, 0.22, 0.16, 150, 900, 61), 0.65, {0, 5}), 0.6f); }},
        {"SfxHotSpotRake",
         [] { return Finish(WithChime(Strokes(4, 0.18, 0.14, 2000, 8000, 71), 0.72, {4, 11}), 0.55f); }},
        {"SfxMerge01", [] { return Merge(1); }},
        {"SfxMerge02", [] { return Merge(2); }},
        {"SfxMerge03", [] { return Merge(3); }},
        {"SfxMerge04", [] { return Merge(4); }},
        {"SfxMerge05", [] { return Merge(5); }},
        {"SfxMerge06", [] { return Merge(6); }},
        {"SfxMerge07", [] { return Merge(7); }},
        {"SfxMerge08", [] { return Merge(8); }},
        {"SfxMergeBox01", [] { return Boxes(1); }},
        {"SfxMergeBoxMulti01", [] { return Boxes(3); }},
        {"SfxMergeBoxMulti02", [] { return Boxes(5); }},
        {"SfxMergeSpawnAuto",
         [] {
             // Slides up a fifth, from Note(0) to Note(7).
             return Finish(Tone(R, {.Hertz = Note(0),
                                    .EndHertz = Note(7),
                                    .Seconds = 0.18,
                                    .Attack = 0.003,
                                    .Decay = 0.07,
                                    .Partials = {1, 0.3f}}),
                           0.5f);
         }},
        {"SfxMergeSpawnManual",
         [] {
             Buffer out = Tone(R, {.Hertz = Note(-5),
                                   .EndHertz = Note(4),
                                   .Seconds = 0.16,
                                   .Attack = 0.002,
                                   .Decay = 0.06,
                                   .Partials = {1, 0.4f}});
             // The mallet lands on Note(7) while the slide towards Note(4) is still under way,
             // which gives the spawn a second, higher accent.
             out.Mix(Mallet(R, Note(7), 0.3), 0.06, 0.5f);
             return Finish(out, 0.55f);
         }},
        {"SfxOpenDoorOld",
         [] {
             // A fast, shallow wobble of 23 Hz on a falling tone makes the creak.
             Buffer out = Tone(R, {.Hertz = 520,
                                   .EndHertz = 380,
                                   .Seconds = 0.7,
                                   .Attack = 0.08,
                                   .Decay = 0.4,
                                   .Partials = {0.6f, 0.4f, 0.3f, 0.2f},
                                   .VibratoHertz = 23,
                                   .VibratoDepth = 0.03});
             // The door's knock comes 50 ms before the creak ends, so that there is no gap between
             // them.
             out.Mix(Knock(110, 81), 0.65);
             return Finish(out, 0.55f, 0.2f);
         }},
        {"SfxTransitionMergeClose", [] { return Whoosh(2400, 500, 0.45, 83); }},
        {"SfxTransitionMergeOpen", [] { return Whoosh(500, 2400, 0.45, 85); }},
        {"SfxUnlock",
         [] {
             // At 900 Hz the knock is a hard little click, the lock, before the two bells.
             Buffer out = Knock(900, 87);
             out.Mix(Arpeggio({7, 14}, 0.1, 0.7, true), 0.08, 0.7f);
             return Finish(out, 0.6f, 0.2f);
         }},
        {"SfxMergeSweep", [] { return Whoosh(900, 3000, 0.35, 89); }},
        {"SfxHotSpotTrim",
         [] {
             Buffer out(R);
             // Bursts of high noise with a 10 ms decay, 0.13 seconds apart, make the snips; each
             // takes its own seed.
             for (int i = 0; i < 4; ++i)
                 out.Mix(Noise(R, 0.05, 3000, 9000, 0.001, 0.01, 93 + static_cast<uint32_t>(i)), 0.13 * i);
             return Finish(WithChime(out, 0.55, {7, 12}), 0.55f);
         }},
        {"AmbienceGarden", [] { return GardenAmbience(); }},
        {"SfxHotspotPlant",
         [] {
             Buffer out = Strokes(2, 0.15, 0.14, 200, 1200, 97);
             // The two digging strokes end at 0.29 seconds, then a tone rises a whole octave, and
             // the chime follows at 0.5.
             out.Mix(Tone(R, {.Hertz = Note(0), .EndHertz = Note(12), .Seconds = 0.25, .Attack = 0.01, .Decay = 0.1}),
                     0.3, 0.6f);
             return Finish(WithChime(out, 0.5, {4, 7, 12}), 0.55f);
         }},
        {"SfxMergeBreakGlass",
         [] {
             Buffer out = Noise(R, 0.4, 3000, 12000, 0.001, 0.08, 99);
             // The shards are given in hertz, from 2500 to 5300 in even steps, and not as notes,
             // so they don't form a chord.
             for (int i = 0; i < 5; ++i) out.Mix(Bell(R, 2500 + 700.0 * i, 0.3, 4), 0.02 * i, 0.2f);
             return Finish(out, 0.55f);
         }},
        {"SfxMergeSpecialCoins01",
         [] {
             // Coins has already been through Finish, so this layer enters at a peak of 0.6 with
             // its own echo, and the second Finish sets the level of the whole.
             Buffer out = Coins();
             out.Mix(Arpeggio({12, 16, 19, 24}, 0.06, 0.5, true), 0.1, 0.5f);
             return Finish(out, 0.6f);
         }},
        {"SfxHotSpotChopWood",
         [] {
             Buffer out(R);
             for (int i = 0; i < 3; ++i) {
                 // Each blow is a knock and a chip of noise at the same moment, 0.28 seconds
                 // apart. The pitch stays at 160 Hz, and the seeds alone make the blows differ.
                 out.Mix(Knock(160, 101 + static_cast<uint32_t>(i)), 0.28 * i);
                 out.Mix(Noise(R, 0.08, 800, 4000, 0.001, 0.02, 111 + static_cast<uint32_t>(i)), 0.28 * i, 0.7f);
             }
             return Finish(WithChime(out, 0.8, {2, 7}), 0.6f);
         }},
        {"SfxMergeCollectCoins", [] { return Coins(); }},
        {"SfxMergeCollectEnergy",
         [] {
             // Rises by 19 semitones, an octave and a fifth, with a 30 Hz wobble that makes it
             // shimmer.
             Buffer out = Tone(R, {.Hertz = Note(0),
                                   .EndHertz = Note(19),
                                   .Seconds = 0.3,
                                   .Attack = 0.01,
                                   .Decay = 0.15,
                                   .Partials = {1, 0.5f, 0.25f},
                                   .VibratoHertz = 30,
                                   .VibratoDepth = 0.01});
             return Finish(out, 0.5f, 0.15f);
         }},
        {"SfxMergeCollectExperience", [] { return Finish(Arpeggio({12, 19, 24}, 0.05, 0.45, true), 0.55f, 0.2f); }},
        {"SfxHotSpotFinishTiki01",
         [] {
             Buffer out(R);
             // Two low mallet notes take turns, Note(-12) and Note(-5).
             for (int i = 0; i < 4; ++i) out.Mix(Mallet(R, Note(-12 + (i % 2) * 7), 0.3), 0.15 * i);
             return Finish(WithChime(out, 0.6, {0, 7, 12}), 0.6f);
         }},
        {"SfxHotSpotFinishTiki02",
         [] {
             Buffer out(R);
             // The remainder by 3 gives the pattern -10, -5, 0, -10, -5.
             for (int i = 0; i < 5; ++i) out.Mix(Mallet(R, Note(-10 + (i % 3) * 5), 0.3), 0.12 * i);
             return Finish(WithChime(out, 0.6, {2, 9, 14}), 0.6f);
         }},
        {"SfxMergeBubbleBreak",
         [] {
             Buffer out = Tone(R, {.Hertz = 900, .EndHertz = 1800, .Seconds = 0.09, .Attack = 0.001, .Decay = 0.03});
             out.Mix(Noise(R, 0.08, 2000, 8000, 0.001, 0.015, 121), 0, 0.4f);
             return Finish(out, 0.5f);
         }},
        {"SfxMergeBubbleOpen",
         [] {
             Buffer out = Tone(R, {.Hertz = 500, .EndHertz = 1500, .Seconds = 0.2, .Attack = 0.005, .Decay = 0.07});
             out.Mix(Bell(R, Note(12), 0.4, 1.5), 0.08, 0.4f);
             return Finish(out, 0.5f, 0.15f);
         }},
        {"SfxMergeBubbleSpawn",
         [] {
             Buffer out(R);
             // Three rising blips, each higher and wider than the last: 400 to 700, 580 to 950 and
             // 760 to 1200 Hz. They start 50 ms apart but last 80, so they overlap.
             for (int i = 0; i < 3; ++i)
                 out.Mix(Tone(R, {.Hertz = 400 + 180.0 * i,
                                  .EndHertz = 700 + 250.0 * i,
                                  .Seconds = 0.08,
                                  .Attack = 0.005,
                                  .Decay = 0.03}),
                         0.05 * i);
             return Finish(out, 0.45f, 0.15f);
         }},
        {"SfxMergeActivateTeslaCoil",
         [] {
             // Rises two octaves; the strong partials and the 40 Hz wobble make the buzz, and the
             // noise over it the crackle.
             Buffer out = Tone(R, {.Hertz = 220,
                                   .EndHertz = 880,
                                   .Seconds = 0.35,
                                   .Attack = 0.01,
                                   .Decay = 0.2,
                                   .Partials = {1, 0.6f, 0.4f, 0.3f},
                                   .VibratoHertz = 40,
                                   .VibratoDepth = 0.02});
             out.Mix(Noise(R, 0.35, 3000, 9000, 0.05, 0.1, 131), 0, 0.3f);
             return Finish(out, 0.5f);
         }},
        {"SfxMergeActivateTimeSkip",
         [] {
             Buffer out(R);
             // Six ticks fall from 2000 to 1250 Hz. Click sets its own peak, so they are equally
             // loud before the gain of 0.5, and the bell answers after the last one, which starts
             // at 0.3.
             for (int i = 0; i < 6; ++i) out.Mix(Click(2000 - 150.0 * i), 0.06 * i, 0.5f);
             out.Mix(Bell(R, Note(12), 0.6), 0.38, 0.5f);
             return Finish(out, 0.55f, 0.2f);
         }},
        {"SfxMergeCollectDiamond",
         [] {
             Buffer out = Arpeggio({19, 24, 28}, 0.05, 0.6, true);
             out.Mix(Noise(R, 0.3, 6000, 12000, 0.01, 0.08, 141), 0, 0.15f);
             return Finish(out, 0.55f, 0.25f);
         }},
        {"DialogueResolve", [] { return Finish(Arpeggio({7, 4, 0}, 0.12, 0.8, false), 0.5f, 0.3f); }},
        {"DialogueReveal", [] { return Finish(Arpeggio({0, 7, 12, 16}, 0.1, 0.9, true), 0.5f, 0.3f); }},
        {"DialogueSurprise",
         [] {
             Buffer out = Tone(R, {.Hertz = Note(0),
                                   .EndHertz = Note(12),
                                   .Seconds = 0.25,
                                   .Attack = 0.005,
                                   .Decay = 0.1,
                                   .Partials = {1, 0.3f}});
             out.Mix(Bell(R, Note(16), 0.5), 0.15, 0.5f);
             return Finish(out, 0.5f, 0.2f);
         }},
        {"SfxLevelUp",
         [] {
             Buffer out = Arpeggio({0, 4, 7, 12}, 0.1, 0.5, false);
             // The pad holds the same chord that the mallets have just spelled out, the last of
             // them at 0.3 seconds, and the bells carry it on upwards from Note(16).
             out.Mix(Pad(R, {Note(0), Note(4), Note(7), Note(12)}, 1.4, 0.05, 0.8), 0.4, 0.35f);
             out.Mix(Arpeggio({16, 19, 24}, 0.08, 0.9, true), 0.42, 0.45f);
             return Finish(out, 0.65f, 0.25f);
         }},
        {"SfxLevelUpAvailable", [] { return Finish(Arpeggio({7, 12, 16, 19}, 0.07, 0.7, true), 0.55f, 0.25f); }},
        {"SfxLevelUpRewardCounter", [] { return Finish(Mallet(R, Note(12), 0.12), 0.4f, 0); }},
        {"SfxMergeCreateSpawner",
         [] {
             Buffer out = Arpeggio({-12, -5, 0, 7}, 0.07, 0.5, false);
             out.Mix(Bell(R, Note(12), 0.8, 2), 0.28, 0.5f);
             return Finish(out, 0.6f, 0.2f);
         }},
        {"SfxMergeTaskItemComplete", [] { return Finish(Arpeggio({4, 7, 12}, 0.07, 0.6, true), 0.55f, 0.2f); }},
        {"SfxCharacterClap",
         [] {
             Buffer out(R);
             // Every second clap is 10 ms late, at 0, 0.17, 0.32 and 0.49 seconds, so that the
             // rhythm isn't mechanical.
             for (int i = 0; i < 4; ++i)
                 out.Mix(Noise(R, 0.06, 900, 5000, 0.001, 0.012, 151 + static_cast<uint32_t>(i)),
                         0.16 * i + 0.01 * (i % 2));
             return Finish(out, 0.5f, 0.2f);
         }},
        {"SfxDoorThump",
         [] {
             Buffer out = Knock(90, 161);
             // A tone from 60 down to 45 Hz starts with the knock and outlasts it, which gives the
             // thump its weight.
             out.Mix(Tone(R, {.Hertz = 60, .EndHertz = 45, .Seconds = 0.3, .Attack = 0.002, .Decay = 0.09}), 0, 0.8f);
             return Finish(out, 0.6f, 0.25f);
         }},
    };
}

} // namespace Sounds
