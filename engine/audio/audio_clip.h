// A sound: mono 16-bit samples at the clip's own rate. Clips are read from WAV files, or made by a test. A long mono
// sound, a track of music, is read from its file as it plays rather than held whole: only a window of it is in memory,
// one for each place where it plays at once. Clips are read on the game's thread, which mixes the sound.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    static QStringList Extensions() { return {"wav"}; }

    /// Reads a PCM WAV file of 16-bit samples; stereo is mixed down. A file of another kind throws.
    explicit AudioClip(const QString& path);
    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Shares the copy that somebody still holds, as assets do. The sounds read last also stay decoded while nobody
    /// holds them, up to `KeptClipBytes` in all, so that an effect that plays again and again is read once; the one
    /// asked for least lately goes first, and a sound larger than that, such as a track of music, is not kept.
    static std::shared_ptr<const AudioClip> Load(const QString& path);
    /// What the sounds kept for their next play take up.
    static int64_t KeptBytes();

    static constexpr int64_t KeptClipBytes = 1 << 20;

    /// The file's base name, which is how the game names a clip.
    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int64_t SampleCount() const { return _count; }
    /// Samples that a clip read from its file as it plays holds at a time.
    static constexpr int64_t StreamedSamples = 1 << 15;
    int64_t Bytes() const { return SampleCount() * static_cast<int64_t>(sizeof(int16_t)); }
    /// From -1 to 1; 0 outside the clip.
    float Sample(int64_t index) const {
        // One test for a decoded clip, whose window is the whole clip: an index before it comes out as a large one.
        const auto at = static_cast<uint64_t>(index - _windowStart);
        if (at >= static_cast<uint64_t>(_windowCount)) [[unlikely]]
            return SampleOutsideWindow(index);
        return static_cast<float>(_samples[at]) * (1.0f / 32768);
    }
    /// Between two samples, on the straight line that joins them; a looping clip joins its last one to its first.
    float Interpolated(double position, bool loop) const {
        const auto index = static_cast<int64_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        int64_t following = index + 1;
        if (loop && following >= SampleCount()) following = 0;
        return Sample(index) + (Sample(following) - Sample(index)) * fraction;
    }

    /// Whether the samples are read from the file as they play, rather than held decoded.
    bool IsStreamed() const { return _file >= 0; }
    /// How often a streamed clip has read a window of samples from its file.
    int64_t WindowReads() const { return _windowReads; }
    /// The windows that a streamed clip holds at most: channels that play it at once each read their own, rather than
    /// all of them reading theirs again in turn for every block of the mix.
    static constexpr std::size_t MaxStreamedWindows = 4;

private:
    /// A window that a streamed clip holds besides the one that it reads from.
    struct Window {
        std::vector<int16_t> Samples;
        int64_t Start = 0;
        int64_t Count = 0;
        int64_t LeftAt = 0; // the count of reads when it was last read from
    };

    /// 0 outside the clip; of a streamed clip, the sample once the window that holds it is read.
    float SampleOutsideWindow(int64_t index) const;
    /// Makes the window that holds the sample the one that is read from, reading it if none does.
    void TurnToWindowOf(int64_t index) const;
    void ReadWindowAt(int64_t index) const;
    void SwapWithWindow(Window& other) const;

    std::string _name;
    int _sampleRate = 0;
    int64_t _count = 0;
    /// Decoded, every sample from `_windowStart` on, which is 0; streamed, the window last read from the file.
    mutable std::vector<int16_t> _samples;
    mutable int64_t _windowStart = 0;
    mutable int64_t _windowCount = 0;
    /// Of a streamed clip, the windows that other plays of it read, the one read from latest first.
    mutable std::vector<Window> _otherWindows;
    mutable int64_t _windowReads = 0;
    /// The file, open for as long as a streamed clip lives, and where its samples begin.
    int _file = -1;
    int64_t _samplesAt = 0;
};

} // namespace Engine
