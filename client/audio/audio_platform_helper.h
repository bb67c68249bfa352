// How the music learns whether the device's sound is muted. A phone reports it; the desktop's answer is in `Engine`'s
// device description.
#pragma once

#include <string>

#include "sdk/core/events/subscription.h"

namespace Client {

class MuteSwitchDetector;

class AudioPlatformHelper {
public:
    virtual ~AudioPlatformHelper() = default;
    virtual std::string GetDevice() const = 0;
    virtual bool GetMuteState() const = 0;
};

/// Reads the engine's report of whether the device's sound is muted.
class AndroidAudioPlatformHelper : public AudioPlatformHelper {
public:
    std::string GetDevice() const override { return "ANDROID: unknown device"; }
    bool GetMuteState() const override;
};

/// Keeps what the mute switch last reported.
class iOSAudioPlatformHelper : public AudioPlatformHelper {
public:
    explicit iOSAudioPlatformHelper(MuteSwitchDetector& detector);
    std::string GetDevice() const override { return "IOS: unknown device"; }
    bool GetMuteState() const override { return _muteState; }
    void SetMuteState(bool muted) { _muteState = muted; }

private:
    bool _muteState = false;
    Vantor::Subscription _switch;
};

class EditorPlatformHelper : public AudioPlatformHelper {
public:
    std::string GetDevice() const override { return "Editor"; }
    bool GetMuteState() const override { return false; }
};

} // namespace Client
