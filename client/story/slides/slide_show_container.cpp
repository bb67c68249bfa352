/*
 * Plays a list of slides one at a time, moving on when a slide's timer runs out or it is clicked,
 * and ending after the last slide or on a skip. Show clears the previous run, loads the assets and
 * hands them to Populate, which builds the slides and starts at index 0. Each change hides the
 * current slide before showing the next. An _activeSlideIndex of -1 means no slide is current, and
 * hiding then runs its callback at once.
 */
#include "client/story/slides/slide_show_container.h"

#include "client/analytics/builders/player_analytics.h"

namespace Client {

using namespace Engine;
using GameLogic::Slide;
using GameLogic::SlideShowId;

void SlideShowContainer::Show(SlideShowId showId, const std::vector<Slide>& slides, Callback onComplete) {
    // Goes through Hide rather than Complete, so replacing a running show does not raise
    // PlaybackComplete.
    Hide([this, showId, slides, onComplete = std::move(onComplete)] {
        std::vector<std::string> keys;
        // A slide without an asset still adds an empty key, keeping keys and slides at matching
        // positions.
        for (const Slide& slide : slides) keys.push_back(slide.AssetRef.ValueOr(""));
        const Ref<SlideShowContainer> self = this;
        AssetsController::Instance()->Load<FileAsset>(
            std::move(keys), [self, showId, slides, onComplete](AssetInstance<AssetList<FileAsset>> loaded) {
                if (!self) return;
                self->_slideShowId = showId;
                self->Populate(slides, std::move(loaded), onComplete);
            });
    });
}

void SlideShowContainer::Populate(const std::vector<Slide>& slides, AssetInstance<AssetList<FileAsset>> loaded,
                                  Callback onComplete) {
    // Counted before loaded is moved from. Five slides with three loaded assets give three pairs;
    // a null asset list gives none.
    const size_t pairs = loaded.Asset() ? std::min(slides.size(), loaded.Asset()->size()) : 0;
    _loadedSlides = std::move(loaded);
    for (size_t index = 0; index < pairs; ++index) {
        auto* slide = Instantiate<SlideShowSlide>(QString::fromStdString(_slideTemplate), _mountPoint);
        slide->Initialize(slides[index], false);
        _activeSlides.emplace_back(slide);
    }
    SetActive(this, true);
    // With nothing to show the show is over at once, so that what follows it is not held up.
    if (_activeSlides.empty()) return Complete();
    TransitionTo(0, std::move(onComplete));
}

void SlideShowContainer::TransitionTo(int slideIndex, Callback onComplete) {
    // The index changes only inside the callback, because HideCurrentSlide uses the old one to
    // find the slide to hide.
    HideCurrentSlide([this, slideIndex, onComplete = std::move(onComplete)] {
        _activeSlideIndex = slideIndex;
        ShowCurrentSlide(onComplete);
        GenericAnalyticsExtensions::SlideChanged(Analytics(), _slideShowId, _activeSlideIndex, false);
    });
}

void SlideShowContainer::HideCurrentSlide(Callback callback) {
    // Stopped first, so the outgoing slide's timer cannot advance the show while that slide is
    // hiding.
    _slideTimer.Stop();
    if (_activeSlideIndex == -1) {
        if (callback) callback();
        return;
    }
    _slideEvents.Clear();
    _activeSlides.at(_activeSlideIndex)->Hide(std::move(callback));
}

void SlideShowContainer::ShowCurrentSlide(Callback callback) {
    if (_activeSlideIndex == -1) {
        if (callback) callback();
        return;
    }
    SlideShowSlide& slide = *_activeSlides.at(_activeSlideIndex);
    _slideEvents += slide.SlideClicked.Subscribe([this] { SlideClick(); });
    _slideEvents += slide.SkipClicked.Subscribe([this] { SkipClick(); });
    slide.Show(std::move(callback));

    _slideTimer.Stop();
    const double seconds = slide.Slide().Duration.ToSecondsDouble();
    // Running out of time takes the same path as a click.
    _slideTimer = StartRoutine([this, seconds]() -> Routine {
        co_await WaitSeconds(seconds);
        SlideClick();
    });
}

void SlideShowContainer::SlideClick() {
    // With a SlideCount() of 3, index 1 moves on to 2, and index 2 completes the show.
    if (_activeSlideIndex < SlideCount() - 1)
        TransitionTo(_activeSlideIndex + 1, {});
    else
        Complete();
}

void SlideShowContainer::SkipClick() {
    // Reported before Complete, since Hide resets both the show id and the index.
    GenericAnalyticsExtensions::SlideChanged(Analytics(), _slideShowId, _activeSlideIndex, true);
    Complete();
}

void SlideShowContainer::Complete() {
    Hide([this] { PlaybackComplete.Invoke(); });
}

void SlideShowContainer::Hide(Callback onComplete) {
    HideCurrentSlide([this, onComplete = std::move(onComplete)] {
        for (const auto& slide : _activeSlides)
            if (slide) DestroyObject(slide->Object());
        _activeSlideIndex = -1;
        _activeSlides.clear();
        _loadedSlides.reset();
        _slideShowId = SlideShowId::FromString("None");
        SetActive(this, false);
        // Runs last, so a callback that starts new slides finds the state already reset.
        if (onComplete) onComplete();
    });
}

} // namespace Client
