// A HUD button of one timed event: its picture, a countdown to the event's start (in preview) or end, the
// starting-soon and ending-soon marks, and for some kinds a dot while there is something to do. Once a second, while
// it is shown, it reads the countdown and the marks again.
#pragma once

#include <functional>

#include "client/ui/buttons/red_dot_indicator.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/vocabulary.h"
#include "sdk/core/events/subscription.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"

namespace Client {

/// What a button asks of its event; the button's group answers for its kind of event.
struct EventButtonPhases {
    std::function<bool(const GameLogic::PlayerModel&)> IsEndingSoon;
    std::function<bool(const GameLogic::PlayerModel&)> IsInPreview;
    std::function<Vantor::Nullable<Vantor::VantTime>(const GameLogic::PlayerModel&)> StartOrEnd;
    /// Empty for a kind whose buttons have no dot.
    std::function<bool(const GameLogic::PlayerModel&)> HasSomethingToDo = {};
};

class EventButtonItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, timerContainer)
    ENGINE_REFERENCE(Engine::Label, timerLabel)
    ENGINE_REFERENCE(QQuickItem, endingSoonGo)
    ENGINE_REFERENCE(QQuickItem, startingSoonGO)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, redDotIndicator)
    ENGINE_OBSERVABLE(QString, icon, "")

public:
    static constexpr double UpdateInterval = 1.0;

    void Initialize(EventButtonPhases phases, std::function<void()> action, const QString& iconSource);
    void SetVisible(bool visible);

    /// The countdown's text: empty unless the time lies after now.
    static std::string GetDurationTo(const Vantor::Nullable<Vantor::VantTime>& time, Vantor::VantTime now);

    Q_INVOKABLE void ActionButtonClicked();
    /// Runs the call, while the button is shown, whenever the first popup opens or the last one closes.
    void FollowPopupVisibility(std::function<void()> call);

protected:
    void OnEnable() override;
    void OnDisable() override { _popupVisibility = {}; }

private:
    void UpdateMarks(const GameLogic::PlayerModel& player);
    void UpdateText(const GameLogic::PlayerModel& player);
    Engine::Routine Refresh();
    void ListenToPopups();

    EventButtonPhases _phases;
    std::function<void()> _action;
    std::function<void()> _onPopupVisibility;
    Vantor::Subscription _popupVisibility;
};

} // namespace Client
