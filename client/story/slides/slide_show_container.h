// Shows the slides of one show in turn: it loads their pictures, makes a slide object for each, moves on after each
// slide's time or at a tap, and ends at the last slide or a skip.
#pragma once

#include "client/app/assets/assets_controller.h"
#include "client/story/slides/slide_show_slide.h"

namespace Client {

class SlideShowContainer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, mountPoint)
    /// The QML file of a slide.
    ENGINE_STRING(slideTemplate, "slide_show_slide")

public:
    using Callback = std::function<void()>;

    void Show(GameLogic::SlideShowId showId, const std::vector<GameLogic::Slide>& slides, Callback onComplete);
    void Hide(Callback onComplete);
    void TransitionTo(int slideIndex, Callback onComplete);

    int ActiveSlideIndex() const { return _activeSlideIndex; }
    int SlideCount() const { return static_cast<int>(_activeSlides.size()); }
    GameLogic::SlideShowId ShownId() const { return _slideShowId; }

    Vantor::Event<> PlaybackComplete;

private:
    void Populate(const std::vector<GameLogic::Slide>& slides, AssetInstance<AssetList<Engine::FileAsset>> loaded,
                  Callback onComplete);
    void HideCurrentSlide(Callback callback);
    void ShowCurrentSlide(Callback callback);
    void SlideClick();
    void SkipClick();
    void Complete();

    std::vector<Engine::Ref<SlideShowSlide>> _activeSlides;
    int _activeSlideIndex = -1;
    std::optional<AssetInstance<AssetList<Engine::FileAsset>>> _loadedSlides;
    Engine::RoutineHandle _slideTimer;
    GameLogic::SlideShowId _slideShowId = GameLogic::SlideShowId::FromString("None");
    Vantor::Subscriptions _slideEvents;
};

} // namespace Client
