// Plays the mixed stream through the machine's default sound device. Qt's sink is fed from the main thread, a little
// ahead of what the device plays, so that the mix needs no locks.
#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

class QAudioSink;
class QMediaDevices;
class QIODevice;

namespace Engine {

class AudioEngine;

class AudioDeviceOutput : public QObject {
public:
    /// Null where the machine has no device, or it cannot be opened; that is said once in the log.
    static std::unique_ptr<AudioDeviceOutput> Open(AudioEngine& engine);
    ~AudioDeviceOutput() override;

    /// A device that went away stays silent; the engine then goes on without it.
    bool HasFailed() const { return _failed; }

private:
    explicit AudioDeviceOutput(AudioEngine& engine);
    bool Start();
    void Feed();

    AudioEngine& _engine;
    std::unique_ptr<QMediaDevices> _devices;
    QAudioDevice _device;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _stream = nullptr;
    QTimer _feeder;
    std::vector<float> _mix;
    std::vector<int16_t> _pcm;
    bool _failed = false;
};

} // namespace Engine
