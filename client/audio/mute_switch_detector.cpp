/*
 * Turns the platform's mute text into a boolean event, ignoring case and surrounding white space;
 * any other text, an empty one included, raises nothing.
 */
#include "client/audio/mute_switch_detector.h"

#include "sdk/core/logging/clog.h"

namespace Client {

void MuteSwitchDetector::OnMuteStateChanged(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare("True", Qt::CaseInsensitive) == 0) {
        onMuteSwitchChanged.Invoke(true);
    } else if (trimmed.compare("False", Qt::CaseInsensitive) == 0) {
        onMuteSwitchChanged.Invoke(false);
    } else {
        // The text is logged untrimmed, just as it came.
        Vantor::CLog::Error("The mute switch reported '{0}', which is neither True nor False.", text.toStdString());
    }
}

} // namespace Client
