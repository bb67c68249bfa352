#include "engine/audio/audio_clip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <list>
#include <utility>

#include "engine/app/service.h"
#include "engine/assets/assets.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Engine {
namespace {

constexpr uint16_t PcmFormat = 1;
constexpr uint16_t ExtensibleFormat = 0xFFFE;
constexpr uint16_t SampleBits = 16;
/// How far past the end of its window a play may have stepped between two samples that it reads.
constexpr int64_t ContinuationSlack = 16;

uint32_t ReadU32(const char* at) {
    uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = (value << 8) | static_cast<uint8_t>(at[byte]);
    return value;
}

uint16_t ReadU16(const char* at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(at[0]) | (static_cast<uint8_t>(at[1]) << 8));
}

/// The sounds asked for lately, the latest first, within a budget of bytes.
class RecentClips {
public:
    void Keep(const std::shared_ptr<const AudioClip>& clip) {
        const auto found = std::ranges::find(_clips, clip);
        if (found != _clips.end()) {
            _clips.splice(_clips.begin(), _clips, found);
            return;
        }
        if (clip->Bytes() > AudioClip::KeptClipBytes) return;

        _clips.push_front(clip);
        _bytes += clip->Bytes();
        while (_bytes > AudioClip::KeptClipBytes) {
            _bytes -= _clips.back()->Bytes();
            _clips.pop_back();
        }
    }

    int64_t Bytes() const { return _bytes; }

private:
    std::list<std::shared_ptr<const AudioClip>> _clips;
    int64_t _bytes = 0;
};

struct Unmap {
    std::size_t Bytes = 0;
    void operator()(void* address) const { munmap(address, Bytes); }
};
using Mapping = std::unique_ptr<void, Unmap>;

/// A file on disk, open for reading; none for an asset compiled into the program, which is read whole.
class OpenFile {
public:
    explicit OpenFile(const QString& path) : _file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
        struct stat status{};
        if (_file >= 0 && (fstat(_file, &status) != 0 || !S_ISREG(status.st_mode))) Close();
        if (_file >= 0) _bytes = static_cast<std::size_t>(status.st_size);
    }
    ~OpenFile() { Close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Mapped only to find the chunks, so that what is read of it is their headers.
    Mapping Map() const {
        if (_file < 0 || _bytes == 0) return Mapping(nullptr, Unmap{});
        void* address = mmap(nullptr, _bytes, PROT_READ, MAP_PRIVATE, _file, 0);
        return address == MAP_FAILED ? Mapping(nullptr, Unmap{}) : Mapping(address, Unmap{_bytes});
    }
    int Release() { return std::exchange(_file, -1); }

private:
    void Close() {
        if (_file >= 0) ::close(std::exchange(_file, -1));
    }

    int _file = -1;
    std::size_t _bytes = 0;
};

[[noreturn]] void Refuse(const QString& path, const char* why) {
    throw Vantor::IOException(
        Vantor::Format("'{0}' is no sound that the game can play: {1}.", path.toStdString(), why));
}

} // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _count(static_cast<int64_t>(samples.size())),
      _samples(std::move(samples)),
      _windowCount(_count) {}

AudioClip::~AudioClip() {
    if (_file >= 0) ::close(_file);
}

AudioClip::AudioClip(const QString& path) : _name(QFileInfo(path).completeBaseName().toStdString()) {
    OpenFile file(path);
    const Mapping mapping = file.Map();
    const QByteArray read = mapping ? QByteArray() : Assets::ReadFile(path);
    const char* data = mapping ? static_cast<const char*>(mapping.get()) : read.constData();
    const auto size = mapping ? mapping.get_deleter().Bytes : static_cast<std::size_t>(read.size());
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        Refuse(path, "it is not a WAV file");
    }

    int channels = 0;
    const char* samples = nullptr;
    std::size_t sampleBytes = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const uint32_t chunkSize = ReadU32(data + at + 4);
        const std::size_t body = at + 8;
        if (chunkSize > size - body) Refuse(path, "a chunk runs past its end");

        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (chunkSize < 16) Refuse(path, "its format is cut short");
            const uint16_t format = ReadU16(data + body);
            if (format != PcmFormat && format != ExtensibleFormat) Refuse(path, "its samples are compressed");
            channels = ReadU16(data + body + 2);
            _sampleRate = static_cast<int>(ReadU32(data + body + 4));
            if (ReadU16(data + body + 14) != SampleBits) Refuse(path, "its samples are not of 16 bits");
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            samples = data + body;
            sampleBytes = chunkSize;
        }
        at = body + chunkSize + (chunkSize & 1);
    }
    if (channels < 1 || channels > 2 || _sampleRate <= 0) Refuse(path, "it has no mono or stereo format");
    if (!samples) Refuse(path, "it has no samples");

    const std::size_t frames = sampleBytes / (2 * static_cast<std::size_t>(channels));
    _count = static_cast<int64_t>(frames);
    // A track of music that is stored as it is mixed is read from its file as it plays, so that the tracks that play
    // at once, both versions of one and the next one fading in, are not held decoded whole.
    const bool asMixed = channels == 1 && std::endian::native == std::endian::little;
    if (mapping && asMixed && sampleBytes > static_cast<std::size_t>(KeptClipBytes)) {
        _samplesAt = samples - data;
        _file = file.Release();
        _samples.resize(static_cast<std::size_t>(std::min(StreamedSamples, _count)));
        return;
    }

    _samples.resize(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            sum += static_cast<int16_t>(ReadU16(
                samples + 2 * (frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel))));
        }
        _samples[frame] = static_cast<int16_t>(sum / channels);
    }
    _windowCount = _count;
}

float AudioClip::SampleOutsideWindow(int64_t index) const {
    if (index < 0 || index >= _count || _file < 0) return 0;
    TurnToWindowOf(index);
    return static_cast<float>(_samples[static_cast<std::size_t>(index - _windowStart)]) * (1.0f / 32768);
}

void AudioClip::TurnToWindowOf(int64_t index) const {
    // Another play of the clip may be reading there.
    const auto holder = std::ranges::find_if(_otherWindows, [index](const Window& window) {
        return index - window.Start < window.Count && index >= window.Start;
    });
    if (holder != _otherWindows.end()) {
        SwapWithWindow(*holder);
        std::rotate(_otherWindows.begin(), holder, holder + 1);
        return;
    }

    // A play that only goes on past the end of its window needs no other; one that is let go is one that no play has
    // read from since the window before this one was read, such as the end of a track that went round its loop.
    const int64_t end = _windowStart + _windowCount;
    const bool goesOn = _windowCount == 0 || (index >= end && index - end < ContinuationSlack);
    std::erase_if(_otherWindows, [this](const Window& window) { return window.LeftAt < _windowReads; });
    if (!goesOn) {
        // Keeps this window for the play that reads from it, and takes the one read from least lately when there are
        // as many as there may be.
        Window spare;
        if (_otherWindows.size() + 1 >= MaxStreamedWindows) {
            spare = std::move(_otherWindows.back());
            _otherWindows.pop_back();
        } else {
            spare.Samples.resize(_samples.size());
        }
        SwapWithWindow(spare);
        _otherWindows.insert(_otherWindows.begin(), std::move(spare));
    }
    ReadWindowAt(index);
}

void AudioClip::SwapWithWindow(Window& other) const {
    std::swap(_samples, other.Samples);
    std::swap(_windowStart, other.Start);
    std::swap(_windowCount, other.Count);
    other.LeftAt = _windowReads;
}

void AudioClip::ReadWindowAt(int64_t index) const {
    ++_windowReads;
    // From the sample before, which a play that steps between two samples reads with it.
    const int64_t start = std::max<int64_t>(index - 1, 0);
    const int64_t count = std::min(StreamedSamples, _count - start);
    auto* into = reinterpret_cast<char*>(_samples.data());
    const auto bytes = static_cast<std::size_t>(count) * sizeof(int16_t);
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t got = pread(_file, into + done, bytes - done,
                                  static_cast<off_t>(_samplesAt + start * 2 + static_cast<int64_t>(done)));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    // A file that became unreadable plays on in silence.
    std::fill(into + done, into + bytes, '\0');
    _windowStart = start;
    _windowCount = count;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const QString& path) {
    RecentClips& recent = Service<RecentClips>();
    std::weak_ptr<const void>& entry = Assets::CacheEntry(path, typeid(AudioClip));
    if (const auto held = entry.lock()) {
        auto clip = std::static_pointer_cast<const AudioClip>(held);
        recent.Keep(clip);
        return clip;
    }

    auto clip = std::make_shared<const AudioClip>(path);
    entry = clip;
    recent.Keep(clip);
    return clip;
}

int64_t AudioClip::KeptBytes() {
    return Service<RecentClips>().Bytes();
}

} // namespace Engine
