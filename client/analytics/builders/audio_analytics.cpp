/*
 * Reports mute changes, each as one event followed by the matching user property, and can send all
 * three states as properties alone. The event functions share one helper, which builds the names.
 */
#include "client/analytics/builders/audio_analytics.h"

#include "sdk/core/text/format.h"

namespace Client {

using namespace GameLogic;
using Record = CommonAnalyticsEventData;

namespace {

std::string TextOf(std::optional<bool> flag) {
    return flag ? Format("{0}", *flag) : "null";
}

// The source is the prefix of each name: "music" gives the event "music_mute_changed" and the key
// "music_is_muted" in both the parameter and the property.
void ReportMuteChange(IAnalyticsCollector& analytics, const std::string& source, AnalyticsValue value,
                      std::optional<bool> isMuted) {
    Record record(AnalyticsEventType::AudioChanged, source + "_mute_changed");
    record.Parameters = {{source + "_is_muted", std::move(value)}};
    analytics.RegisterEvent(record);
    analytics.UpdateProperties({{source + "_is_muted", TextOf(isMuted)}});
}

} // namespace

namespace MusicAnalyticsExtensions {

void SystemMuteStatusChanged(IAnalyticsCollector& analytics, std::optional<bool> isMuted) {
    // The event gets text here, so an unknown state arrives as "null"; music and effects send a
    // real bool.
    ReportMuteChange(analytics, "device", TextOf(isMuted), isMuted);
}

void MusicMuteStatusChanged(IAnalyticsCollector& analytics, bool isMuted) {
    ReportMuteChange(analytics, "music", isMuted, isMuted);
}

void SoundEffectsMuteStatusChanged(IAnalyticsCollector& analytics, bool isMuted) {
    ReportMuteChange(analytics, "sfx", isMuted, isMuted);
}

void AudioMuteState(IAnalyticsCollector& analytics, std::optional<bool> deviceMuted, bool musicMuted,
                    bool soundEffectsMuted) {
    analytics.UpdateProperties({{"device_is_muted", TextOf(deviceMuted)},
                                {"sfx_is_muted", TextOf(soundEffectsMuted)},
                                {"music_is_muted", TextOf(musicMuted)}});
}

} // namespace MusicAnalyticsExtensions
} // namespace Client
