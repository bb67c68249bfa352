/*
 * Fills one slide and moves it through its animator. `Show` enables the animator and `Hide` sets a
 * trigger on it; both only store their callback, which runs once `OnAppeared` or `OnDisappeared`
 * is called.
 */
#include "client/story/slides/slide_show_slide.h"

#include "client/ui/texts/loc_man.h"
#include "client/ui/texts/localization_extensions.h"

namespace Client {

void SlideShowSlide::Initialize(const GameLogic::Slide& sourceData, bool activateObject) {
    _slide = sourceData;
    _textLabel->SetText(QString::fromStdString(LocMan::Get(sourceData.Text, MissingText)));
    if (_picture && sourceData.AssetRef) _picture->SetSource(QString::fromStdString(*sourceData.AssetRef));
    Engine::SetActive(this, activateObject);
}

void SlideShowSlide::Show(Callback callback) {
    Engine::SetActive(this, true);
    _afterAppearing = std::move(callback);
    _animator->SetEnabled(true);
}

void SlideShowSlide::Hide(Callback callback) {
    // The slide stays active until `OnDisappeared` runs this, and the caller's callback comes
    // last, when the slide is already off.
    _afterDisappearing = [this, callback = std::move(callback)] {
        _animator->SetEnabled(false);
        Engine::SetActive(this, false);
        if (callback) callback();
    };
    _animator->SetTrigger(_hideTrigger);
}

void SlideShowSlide::OnAppeared() {
    Appeared.Invoke();
    // Emptied before the call, so a callback that calls `Show` again does not lose the new one.
    if (const Callback callback = std::exchange(_afterAppearing, nullptr)) callback();
}

void SlideShowSlide::OnDisappeared() {
    Disappeared.Invoke();
    if (const Callback callback = std::exchange(_afterDisappearing, nullptr)) callback();
}

} // namespace Client
