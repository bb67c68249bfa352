// Builds the client's analytics events about muting. Whether the device itself is muted may be unknown.
#pragma once

#include "client/analytics/analytics_collector.h"

namespace Client {

namespace MusicAnalyticsExtensions {

void SystemMuteStatusChanged(IAnalyticsCollector& analytics, std::optional<bool> isMuted);
void MusicMuteStatusChanged(IAnalyticsCollector& analytics, bool isMuted);
void SoundEffectsMuteStatusChanged(IAnalyticsCollector& analytics, bool isMuted);
void AudioMuteState(IAnalyticsCollector& analytics, std::optional<bool> deviceMuted, bool musicMuted,
                    bool soundEffectsMuted);

} // namespace MusicAnalyticsExtensions
} // namespace Client
