// The strip over the board of a running seasonal event: the time that is left, a badge while the event ends soon, and
// a button to the page that explains the event. The item bar under the board makes, runs and hides it.
#pragma once

#include <functional>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/events/event_ids.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {
struct BoardEventInfo;
}

namespace Client {

class SeasonalEventInfoPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, timeRemainingLabel)
    ENGINE_REFERENCE(QQuickItem, endingSoonGo)

public:
    using InfoCallback = std::function<void()>;

    /// Shows the panel, counting down to `eventEndAt`; without an end it reads as over.
    void Activate(InfoCallback infoCallback, Vantor::Nullable<Vantor::VantTime> eventEndAt,
                  const GameLogic::BoardEventInfo& eventInfo);
    void Disable();
    void UpdateElement(Vantor::VantTime now);
    bool IsRunning() const { return _isRunning; }

    Q_INVOKABLE void InfoItemPressed();

private:
    InfoCallback _infoCallback;
    Vantor::Nullable<Vantor::VantTime> _eventEndAt;
    Vantor::Ptr<const GameLogic::BoardEventInfo> _eventInfo;
    bool _isRunning = false;
};

} // namespace Client
