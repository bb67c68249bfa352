// A short text over the game that takes no input, such as why a drag did nothing. `AlertMessage` is its object.
#pragma once

#include "client/app/singleton.h"
#include "engine/graphics/label.h"
#include "engine/tween/tween_animation.h"

namespace Client {

class GenericMessage : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, messageText)
    /// The last of each list to complete calls `OnShowCompleted` or `OnHideCompleted`.
    ENGINE_REFERENCES(Engine::TweenAnimation, showAnimations)
    ENGINE_REFERENCES(Engine::TweenAnimation, hideAnimations)
    ENGINE_PROPERTY(bool, hideAutomatically)
    /// In real seconds. With none the message stays.
    ENGINE_PROPERTY(float, hideDelay, 1)

public:
    /// A message that is already showing only changes its words.
    void Show(QAnyStringView text, bool instant);
    /// For a text that takes longer to read: it stays at least the seconds, when it hides by itself.
    void Show(QAnyStringView text, bool instant, float minimumSeconds);
    void Show(bool showInstantly);
    /// Does nothing while the message comes, goes or waits to go by itself.
    void Hide(bool hideInstantly);
    void SetText(QAnyStringView text);

    Q_INVOKABLE void OnShowCompleted();
    Q_INVOKABLE void OnHideCompleted();

protected:
    void OnDisable() override;

private:
    /// False when there is nothing to wait for.
    bool Animate(const Engine::RefList<Engine::TweenAnimation>& animations) const;
    Engine::Routine HideAfterDelay();

    bool _animating = false;
    /// Of the last request; the automatic hide follows it.
    bool _instant = false;
    float _shownSeconds = 0;
};

class MessagingController : public Singleton<MessagingController> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Client::GenericMessage, alertMessage)

public:
    void ShowAlertMessage(QAnyStringView text, bool instant = false, float minimumSeconds = 0);
    void HideAlertMessage(bool instant = false);
    /// False for a controller outside the scene's layer of alerts, which shows nothing.
    bool CanShowAlerts() const { return _alertMessage != nullptr; }
};

} // namespace Client
