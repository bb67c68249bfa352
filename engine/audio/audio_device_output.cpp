#include "engine/audio/audio_device_output.h"

#include <unistd.h>
#include <QAudioDevice>
#include <QAudioSink>
#include <QFileInfo>
#include <QMediaDevices>
#include <algorithm>

#include "engine/app/application.h"
#include "engine/audio/audio_engine.h"
#include "sdk/core/logging/clog.h"

namespace Engine {
namespace {

using Vantor::CLog;

constexpr int FeedMilliseconds = 10;
/// How far the stream runs ahead of what is heard: enough for a slow frame, little enough for a click to feel at once.
constexpr double BufferSeconds = 0.12;
constexpr int BytesPerFrame = AudioEngine::Channels * static_cast<int>(sizeof(int16_t));

/// Qt reaches the sound devices of Linux through a PulseAudio server, PipeWire's included, and complains on the console
/// where it finds none. A machine without one, such as a build server, has no device to look for.
bool HasSoundServer() {
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR", QString("/run/user/%1").arg(getuid()));
    return QFileInfo::exists(runtime + "/pulse/native") || QFileInfo::exists("/var/run/pulse/native");
#else
    return true;
#endif
}

} // namespace

std::unique_ptr<AudioDeviceOutput> AudioDeviceOutput::Open(AudioEngine& engine) {
    std::unique_ptr<AudioDeviceOutput> output(new AudioDeviceOutput(engine));
    if (!output->Start()) return nullptr;
    return output;
}

AudioDeviceOutput::AudioDeviceOutput(AudioEngine& engine) : _engine(engine) {}

AudioDeviceOutput::~AudioDeviceOutput() {
    _feeder.stop();
    if (_sink) _sink->stop();
}

bool AudioDeviceOutput::Start() {
    if (!HasSoundServer()) {
        CLog::Log("There is no sound server; the game plays silently.");
        return false;
    }
    _devices = std::make_unique<QMediaDevices>();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        CLog::Log("There is no sound device; the game plays silently.");
        return false;
    }

    QAudioFormat format;
    format.setSampleRate(AudioEngine::SampleRate);
    format.setChannelCount(AudioEngine::Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        CLog::Log("The sound device '{0}' cannot play 16-bit stereo at {1} Hz; the game plays silently.",
                  device.description().toStdString(), AudioEngine::SampleRate);
        return false;
    }

    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(static_cast<qsizetype>(BufferSeconds * AudioEngine::SampleRate) * BytesPerFrame);
    _stream = _sink->start();
    if (!_stream || _sink->error() != QAudio::NoError) {
        CLog::Log("The sound device '{0}' cannot be opened; the game plays silently.",
                  device.description().toStdString());
        return false;
    }

    _device = device;
    connect(_devices.get(), &QMediaDevices::audioOutputsChanged, this,
            [this] { _engine.ConfigurationChanged.Invoke(QMediaDevices::defaultAudioOutput() != _device); });
    _feeder.setTimerType(Qt::PreciseTimer);
    _feeder.callOnTimeout(this, [this] { Feed(); });
    _feeder.start(FeedMilliseconds);
    Feed();
    return true;
}

void AudioDeviceOutput::Feed() {
    if (_sink->error() != QAudio::NoError && _sink->error() != QAudio::UnderrunError) {
        CLog::Log("The sound device stopped; the game goes on silently.");
        _feeder.stop();
        _failed = true;
        return;
    }

    const qsizetype frames = _sink->bytesFree() / BytesPerFrame;
    if (frames <= 0) return;

    _mix.resize(static_cast<std::size_t>(frames) * AudioEngine::Channels);
    // A minimized game is paused: it gets no frames, and its sound stands still with it.
    if (Application::Instance().IsPaused()) {
        std::ranges::fill(_mix, 0.0f);
    } else {
        _engine.Render(_mix);
    }
    _pcm.resize(_mix.size());
    std::ranges::transform(_mix, _pcm.begin(),
                           [](float sample) { return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
    _stream->write(reinterpret_cast<const char*>(_pcm.data()), static_cast<qint64>(_pcm.size() * sizeof(int16_t)));
}

} // namespace Engine
