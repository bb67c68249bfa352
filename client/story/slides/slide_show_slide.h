// One slide of a slide show: a picture with its caption, which appears, waits and disappears by its animator. Its tap
// area, skip control and animation states call the four raisers.
#pragma once

#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/skeleton/animator.h"
#include "logic/player/story/slide_show.h"
#include "sdk/core/events/event.h"

namespace Client {

class SlideShowSlide : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Animator, animator)
    ENGINE_REFERENCE(Engine::Label, textLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Picture, picture)
    ENGINE_PROPERTY(QString, hideTrigger, "Disappear")

public:
    using Callback = std::function<void()>;

    /// Shows a caption without a text as such, so that a missing one is seen and mended.
    static constexpr const char* MissingText = "Not localized!";

    void Initialize(const GameLogic::Slide& sourceData, bool activateObject);
    void Show(Callback callback);
    void Hide(Callback callback);
    const GameLogic::Slide& Slide() const { return _slide; }

    Q_INVOKABLE void OnClick() { SlideClicked.Invoke(); }
    Q_INVOKABLE void OnSkip() { SkipClicked.Invoke(); }
    Q_INVOKABLE void OnAppeared();
    Q_INVOKABLE void OnDisappeared();

    Vantor::Event<> SlideClicked;
    Vantor::Event<> SkipClicked;
    Vantor::Event<> Appeared;
    Vantor::Event<> Disappeared;

private:
    GameLogic::Slide _slide;
    // What `Show` and `Hide` wait for, called once.
    Callback _afterAppearing;
    Callback _afterDisappearing;
};

} // namespace Client
