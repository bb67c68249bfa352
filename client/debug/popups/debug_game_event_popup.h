// A developer popup for starting and stopping timed events: a row for an event, whose button names the choice. Nothing
// in the game opens it; a developer tool that does makes the rows, since the popup fills and clears nothing itself.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "engine/scene/templates.h"
#include "logic/events/event_ids.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {
struct BoardEventInfo;
struct ShopEventInfo;
} // namespace GameLogic

namespace Client {

class IAnalyticsCollector;
class IAudioPlayer;

struct DebugGameEventMenuState {
    Engine::Ref<MenuController> Menus;
    IAnalyticsCollector* Analytics = nullptr;
    IAudioPlayer* Audio = nullptr;
    /// Every row of the current player's config, in config order, as the state was made.
    std::vector<const GameLogic::ShopEventInfo*> ShopEvents;
    std::vector<const GameLogic::BoardEventInfo*> BoardEvents;

    /// Of the current player.
    static DebugGameEventMenuState ForCurrentPlayer(MenuController& menus);
};

class DebugGameEventItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, nameLabel)
    ENGINE_REFERENCE(Engine::Label, statusLabel)
    ENGINE_REFERENCE(Engine::Label, buttonLabel)

public:
    /// Called with whether the event was active, and its id.
    using ActionCallback = std::function<void(bool isActive, GameLogic::EventId eventId)>;

    /// "Stop" for an active event and "Start" for another; the status is followed by the time since the end, which is
    /// negative while the event runs.
    void Initialize(bool isActive, const std::string& eventName, const std::string& eventStatus,
                    std::optional<Vantor::VantTime> endTime, GameLogic::EventId eventId, ActionCallback callback);
    Q_INVOKABLE void ActionButtonPressed();

private:
    bool _isActive = false;
    GameLogic::EventId _eventId;
    ActionCallback _actionCallback;
};

class DebugGameEventPopup : public PopupBase<DebugGameEventMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, itemContainer)
    ENGINE_REFERENCE(Engine::Template, item)

public:
    /// A row in the popup's list.
    DebugGameEventItem* AddItem();
    const std::vector<QPointer<DebugGameEventItem>>& InstantiatedItems() const { return _instantiatedItems; }

protected:
    void PopulateContent() override {}
    void DisposeContent() override {}

private:
    std::vector<QPointer<DebugGameEventItem>> _instantiatedItems;
};

} // namespace Client
