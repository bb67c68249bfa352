/*
 * Reports logged errors on the thread that logged them, and hands the scene change to the main
 * thread through Qt's queue. Enabling copies the keywords before it subscribes, so the first
 * message already finds them complete. The subscription doubles as the sign that the watch goes
 * on: a queued move checks it again before acting.
 */
#include "client/account/support/support_scene_on_error.h"

#include <QMetaObject>
#include <QPointer>

#include "engine/scene/scenes.h"
#include "sdk/connection/incidents/incident_tracker.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using Vantor::EngineLogType;

namespace {

constexpr std::string_view IncidentTitle = "Error in VantorStart scene";

/// The report and the move log lines of their own, which must not be answered again.
thread_local bool handling = false;

} // namespace

void SupportSceneOnError::OnEnable() {
    _keywords.clear();
    for (const QString& keyword : _criticalKeywords) _keywords.push_back(keyword.toStdString());
    _logged = Vantor::EngineLog::MessageLogged().Subscribe(
        [this](EngineLogType type, std::string_view text) { OnMessageLogged(type, text); });
}

void SupportSceneOnError::OnDisable() {
    // A move that is queued but has not run yet finds the subscription empty and does nothing.
    _logged = {};
}

bool SupportSceneOnError::IsCritical(std::string_view text) const {
    // A plain, case-sensitive search: with "[vantor]" as the keyword, "[vantor] lost" is critical
    // and "[Vantor] lost" is not.
    return std::ranges::any_of(_keywords,
                               [text](const std::string& keyword) { return text.find(keyword) != text.npos; });
}

void SupportSceneOnError::OnMessageLogged(EngineLogType type, std::string_view text) {
    if (type != EngineLogType::Error || handling) return;
    handling = true;
    if (Vantor::PlayerIncidentTracker* tracker = Vantor::VantorSDK::IncidentTracker())
        tracker->ReportUnhandledException(IncidentTitle, text);
    const bool critical = IsCritical(text);
    handling = false;
    if (!critical) return;

    // The scene is changed on the main thread, and only while this watcher still lives there.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this), message = std::string(text)] {
            if (!self || !self->_logged) return;
            // Two critical errors can both be queued before the first move runs; clearing here
            // makes the second return early, so the scene loads once.
            self->_logged = {};
            Vantor::CLog::Log("Moving to ContactSupport scene because of {0}", message);
            Engine::Scenes::Load(SupportScene);
        },
        Qt::QueuedConnection);
}

} // namespace Client
