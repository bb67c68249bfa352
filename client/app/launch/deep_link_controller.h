// Holds the game's deep links back until the main scene is there with a player, and then gives each to the handler of
// its host.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"
#include "logic/vocabulary.h"

namespace Client {

class DeepLinkController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Handler = std::function<void(const std::string& query, GameLogic::PlayerModel& player)>;

    /// Null until one is awake.
    static DeepLinkController* Instance();

    /// The last link received, or "[none]".
    const std::string& DeeplinkURL() const { return _deeplinkURL; }

    /// By host.
    std::map<std::string, Handler> Handlers;

protected:
    void Awake() override;

private:
    void ProcessLink(const std::string& link);
    void ProcessStoredLinks();
    void OnSceneLoaded(const std::string& name);

    std::string _deeplinkURL = "[none]";
    std::vector<std::string> _storedLinks;
    bool _canProcessNow = false;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
