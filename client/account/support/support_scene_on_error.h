// Watches the start scene for a fatal error of the game's services. Every error goes to the incident reports; one that
// names a critical source moves the game to the support screen, since no session can begin after it.
#pragma once

#include <QStringList>
#include <string_view>

#include "engine/scene/component.h"
#include "sdk/core/events/event.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

class SupportSceneOnError : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(QStringList, criticalKeywords, QStringList{"[vantor]"})

public:
    static constexpr std::string_view SupportScene = "ContactSupport";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// On the thread that logged.
    void OnMessageLogged(Vantor::EngineLogType type, std::string_view text);
    bool IsCritical(std::string_view text) const;

    Vantor::Subscription _logged;
    /// Copied for the logging threads, which may not read the property.
    std::vector<std::string> _keywords;
};

} // namespace Client
