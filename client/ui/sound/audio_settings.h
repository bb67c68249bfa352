// The two audio switches and the mixers' exposed settings, as the settings popup reaches them.
#pragma once

#include <string>

#include "client/ui/sound/audio_tags.h"

namespace Client {

class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;

    virtual bool MusicOn() const = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual bool SfxOn() const = 0;
    virtual void SetSfxOn(bool on) = 0;
    /// Sets the named exposed parameter of the mixer that plays the tag.
    virtual void SetMixerSetting(AudioTags audioTag, const std::string& paramName, float paramValue) = 0;
};

} // namespace Client
