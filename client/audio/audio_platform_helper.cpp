/*
 * Answers whether the device is muted: on Android by asking the engine at each call, on iOS from
 * the value that the detector's event last delivered.
 */
#include "client/audio/audio_platform_helper.h"

#include "client/audio/mute_switch_detector.h"
#include "engine/audio/audio_engine.h"

namespace Client {

bool AndroidAudioPlatformHelper::GetMuteState() const {
    return Engine::AudioEngine::Instance().IsDeviceMuted();
}

iOSAudioPlatformHelper::iOSAudioPlatformHelper(MuteSwitchDetector& detector)
    : _switch(detector.onMuteSwitchChanged.Subscribe([this](bool muted) { SetMuteState(muted); })) {}

} // namespace Client
