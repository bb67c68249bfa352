/*
 * Composes short tunes from a seed and renders them as clips. A Song fixes the notes and the
 * length, and an Arrangement fixes the instruments, the levels and the echo. Theme packs both into
 * a recipe, and when that is called, Render lays pads, bass and an optional shaker bar by bar and
 * then adds the notes that Melody built from phrases. The dice is seeded from the Song alone, so
 * two arrangements of one Song share every note.
 */
#include "tools/sounds/music.h"

#include <array>
#include <cmath>

namespace Sounds {
namespace {

constexpr int R = MusicRate;
constexpr int BeatsPerBar = 4;
// Eight slots in four beats make each slot half a beat; the 0.5 factors in Phrase rely on this.
constexpr int SlotsPerBar = 8;

enum class Lead { Pluck, Bell, Mallet };

struct Song {
    // The MIDI note of scale degree 0.
    int Root = 60;
    bool Minor = false;
    double Bpm = 90;
    /// Scale degrees from 0, one chord a bar, repeated as needed.
    std::vector<int> Progression;
    // Should be a multiple of 4, because Melody adds whole phrases of four bars.
    int Bars = 16;
    uint32_t Seed = 1;
    /// Fewer notes for a calmer tune: the chance, out of 8, that a weak slot has a note.
    int Busyness = 4;
};

struct Arrangement {
    Lead Melody = Lead::Pluck;
    float PadGain = 0.35f;
    float BassGain = 0.5f;
    /// A soft shaker on the off-beats.
    bool Shaker = false;
    float Room = 0.25f;
};

struct NoteEvent {
    // Counted in beats from the start of the song, not of the phrase or bar.
    double Beat;
    double Beats;
    int Midi;
};

constexpr std::array Major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array Minor{0, 2, 3, 5, 7, 8, 10};

int ScaleNote(const Song& song, int degree) {
    const auto& scale = song.Minor ? Minor : Major;
    // Rounds the octave down for negative degrees too, so the step stays within 0 to 6. In major,
    // degree -1 gives octave -1 and step 6, which is Root - 12 + 11, one semitone below the root.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    return song.Root + 12 * octave + scale[static_cast<std::size_t>(step)];
}

// Wraps around the progression, which must not be empty.
int ChordAt(const Song& song, int bar) {
    return song.Progression[static_cast<std::size_t>(bar) % song.Progression.size()];
}

/// Four bars of tune over the chords from `firstBar` on: chord tones on the strong slots, steps between them.
std::vector<NoteEvent> Phrase(const Song& song, int firstBar, Dice& dice) {
    std::vector<NoteEvent> notes;
    // Seven degrees are one octave, so the tune lies above the pad's chords.
    int degree = ChordAt(song, firstBar) + 7;
    for (int bar = firstBar; bar < firstBar + 4; ++bar) {
        const int chord = ChordAt(song, bar) + 7;
        for (int slot = 0; slot < SlotsPerBar; ++slot) {
            const bool strong = slot % 4 == 0;
            const bool last = bar == firstBar + 3 && slot >= 4;
            if (last && slot > 4) break;
            // Strong slots always sound. For a weak slot, a Busyness of 4 keeps it when the draw
            // from 0 to 7 is below 4, half of the time.
            if (!strong && dice.Pick(8) >= song.Busyness) continue;

            if (strong || last) {
                const std::array tones{chord, chord + 2, chord + 4};
                int best = tones[0];
                // Takes the chord tone nearest to the previous note, so that the tune doesn't
                // leap. On a tie the lower one wins: from degree 10, tones 7, 9 and 11 give 9.
                for (const int tone : tones) {
                    if (std::abs(tone - degree) < std::abs(best - degree)) best = tone;
                }
                degree = last ? chord : best;
            } else {
                degree += dice.Pick(2) == 0 ? -1 : 1;
                // Steps are held between 4 and 13, but chord tones aren't. After a chord tone of
                // 16, a step down to 15 lands on 13.
                degree = std::clamp(degree, 4, 13);
            }
            // The phrase's last note starts at slot 4 on the chord's root and holds for 2 beats,
            // to the end of the bar. Other strong notes last 1 beat and weak ones half.
            const double beats = last ? 4 - slot * 0.5 : 0.5 + (strong ? 0.5 : 0);
            notes.push_back({bar * BeatsPerBar + slot * 0.5, beats, ScaleNote(song, degree)});
        }
    }
    return notes;
}

/// A A' B A: a tune that comes back, which is what makes it feel like a song.
std::vector<NoteEvent> Melody(const Song& song) {
    Dice dice(song.Seed);
    // The three phrases draw from one dice in turn, so their order, or one more draw in Phrase,
    // changes the tunes that follow. All three are drawn even if Bars is too small to use them.
    const std::vector<NoteEvent> a = Phrase(song, 0, dice);
    const std::vector<NoteEvent> variation = Phrase(song, 4, dice);
    const std::vector<NoteEvent> b = Phrase(song, 8, dice);
    std::vector<NoteEvent> melody;
    for (int phrase = 0; phrase * 4 < song.Bars; ++phrase) {
        const int kind = phrase % 4;
        const std::vector<NoteEvent>& source = kind == 1 ? variation : kind == 2 ? b : a;
        // Notes already carry the beats of the bars they were written for, so only the difference
        // is added: 0 for the first three phrases, and 12 * 4 = 48 beats when A returns as the
        // fourth. Its chords fit there only if the progression repeats by bar 12.
        const double shift = (phrase * 4 - (kind == 1 ? 4 : kind == 2 ? 8 : 0)) * BeatsPerBar;
        for (NoteEvent note : source) {
            note.Beat += shift;
            melody.push_back(note);
        }
    }
    return melody;
}

// Each instrument rings on past the written length, so that notes run into each other. The seed
// matters to the pluck alone.
Buffer Play(Lead lead, double hertz, double seconds, uint32_t seed) {
    switch (lead) {
        case Lead::Pluck: return Pluck(R, hertz, seconds + 0.6, seed, 0.997f);
        case Lead::Bell: return Bell(R, hertz, seconds + 1.0, 1.4);
        case Lead::Mallet: return Mallet(R, hertz, seconds + 0.4);
    }
    return Buffer(R);
}

Buffer Render(const Song& song, const Arrangement& arrangement) {
    // Seconds per beat: at 92 beats a minute it is about 0.652, so 16 bars last about 41.7
    // seconds.
    const double beat = 60 / song.Bpm;
    const double bar = beat * BeatsPerBar;
    const double length = bar * song.Bars;
    Buffer out(R, length);

    for (int index = 0; index < song.Bars; ++index) {
        const int chord = ChordAt(song, index);
        std::vector<double> tones;
        for (const int step : {0, 2, 4}) tones.push_back(MidiToHertz(ScaleNote(song, chord + step)));
        // The pad runs half a second into the next bar, so its release covers the attack of the
        // next chord.
        out.Mix(Pad(R, tones, bar + 0.5, 0.4, 0.6), bar * index, arrangement.PadGain);

        // Two octaves below the chord's root.
        const double root = MidiToHertz(ScaleNote(song, chord) - 24);
        for (const int hit : {0, 2}) {
            out.Mix(Tone(R, {.Hertz = root,
                             .Seconds = beat * 1.8,
                             .Attack = 0.01,
                             .Decay = beat * 1.2,
                             .Partials = {1, 0.35f, 0.1f}}),
                    bar * index + beat * hit, arrangement.BassGain);
        }
        if (arrangement.Shaker) {
            for (int off = 0; off < BeatsPerBar; ++off) {
                out.Mix(Noise(R, 0.06, 5000, 11000, 0.005, 0.015, static_cast<uint32_t>(index * 8 + off)),
                        bar * index + beat * (off + 0.5), 0.08f);
            }
        }
    }
    // Each note gets the next seed, so that repeated plucks of one pitch differ slightly.
    uint32_t seed = song.Seed * 131;
    for (const NoteEvent& note : Melody(song)) {
        out.Mix(Play(arrangement.Melody, MidiToHertz(note.Midi), note.Beats * beat, ++seed), note.Beat * beat, 0.5f);
    }

    // The echo and the last notes run past the song's end. The cut gives every arrangement of a
    // Song the same length, and the level is set last, once the loudest part is known.
    Reverberate(out, arrangement.Room, 1.8);
    // Cut where the last bar ends, so that the clip's length is the song's, and let the tail fade.
    out.Samples.resize(static_cast<std::size_t>(length * R));
    FadeOut(out, 2.5);
    Normalize(out, 0.5f);
    return out;
}

// Both settings are copied into the function, because it runs after Music has returned.
Recipe Theme(const char* name, Song song, Arrangement arrangement) {
    return {name, [song, arrangement] { return Render(song, arrangement); }};
}

} // namespace

std::vector<Recipe> Music() {
    // Each of these songs is used twice below, once with the board's arrangement, so a change to
    // its notes or tempo reaches both tracks.
    const Song meadow{.Root = 60, .Bpm = 92, .Progression = {0, 5, 3, 4}, .Bars = 16, .Seed = 11, .Busyness = 4};
    const Song soft{.Root = 65, .Bpm = 76, .Progression = {0, 3, 5, 4}, .Bars = 16, .Seed = 23, .Busyness = 3};
    const Song brook{.Root = 67, .Bpm = 100, .Progression = {0, 4, 5, 3}, .Bars = 16, .Seed = 37, .Busyness = 5};
    const Arrangement house{.Melody = Lead::Pluck};
    const Arrangement board{.Melody = Lead::Mallet, .PadGain = 0.28f, .BassGain = 0.45f, .Shaker = true, .Room = 0.18f};

    return {
        Theme("theme_granny",
              {.Root = 65, .Bpm = 80, .Progression = {0, 3, 4, 0, 5, 3, 1, 4}, .Bars = 12, .Seed = 3, .Busyness = 3},
              {.Melody = Lead::Bell, .PadGain = 0.4f, .Room = 0.3f}),
        Theme("theme_brother",
              {.Root = 67, .Bpm = 96, .Progression = {0, 4, 5, 3}, .Bars = 12, .Seed = 5, .Busyness = 5},
              {.Melody = Lead::Pluck, .PadGain = 0.3f, .BassGain = 0.55f}),
        Theme("theme_tobbin_and_hestel",
              {.Root = 62, .Bpm = 116, .Progression = {0, 3, 4, 4}, .Bars = 12, .Seed = 7, .Busyness = 6},
              {.Melody = Lead::Mallet, .PadGain = 0.25f, .BassGain = 0.55f, .Shaker = true, .Room = 0.15f}),
        Theme("theme_neutral_ominous",
              {.Root = 57, .Minor = true, .Bpm = 66, .Progression = {0, 5, 3, 4}, .Bars = 12, .Seed = 9, .Busyness = 2},
              {.Melody = Lead::Bell, .PadGain = 0.5f, .BassGain = 0.4f, .Room = 0.4f}),
        Theme(
            "theme_secret",
            {.Root = 64, .Minor = true, .Bpm = 72, .Progression = {0, 3, 6, 4}, .Bars = 12, .Seed = 13, .Busyness = 3},
            {.Melody = Lead::Bell, .PadGain = 0.35f, .BassGain = 0.3f, .Room = 0.45f}),
        Theme("ingame_01_meadow", meadow, house),
        Theme("ingame_01_meadow_board", meadow, board),
        Theme("ingame_02_soft_v03", soft, {.Melody = Lead::Bell, .PadGain = 0.35f, .BassGain = 0.4f, .Room = 0.3f}),
        Theme("ingame_02_soft_v03_board", soft, board),
        Theme("ingame_03_brook", brook, house),
        Theme("ingame_03_brook_board", brook, board),
    };
}

} // namespace Sounds
