/*
 * Links the state manager's slide show events to the container. The first event covers the screen
 * and blocks the back button, the second starts the slides, and the container's completion event
 * reports the show and undoes the cover. `_activeSlideShow` holds the show between start and
 * completion.
 */
#include "client/story/slides/slideshow_controller.h"

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/story/director.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/actions/story/playback_actions.h"

namespace Client {

using GameLogic::SlideShow;

void SlideshowController::Start() {
    if (const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance()) {
        _requests +=
            manager->SlideShowPlaybackInitializing.Subscribe([this](const SlideShow& show) { PlayInit(show); });
        _requests += manager->SlideShowPlaybackRequested.Subscribe([this](const SlideShow& show) { Play(show); });
    }
    _completion = _container->PlaybackComplete.Subscribe([this] { PlaybackCompleted(); });
}

void SlideshowController::PlayInit(const SlideShow&) {
    if (auto* navigation = Hud::Instance()) navigation->ShowOverlay(Qt::white);
    if (auto* menus = Engine::FindInScene<MenuController>(Engine::Search::All)) menus->SetBackButtonEnabled(false);
}

void SlideshowController::Play(const SlideShow& show) {
    // Set before the container starts, so that a completion raised during `Show` already finds it.
    // The empty callback is enough, since the end arrives through `PlaybackComplete`.
    _activeSlideShow = &show;
    _container->Show(show.ConfigKey, show.Slides(), {});
}

void SlideshowController::PlaybackCompleted() {
    // Taken and cleared in one step: a second completion reports nothing, yet still lifts the
    // cover below.
    if (const auto show = std::exchange(_activeSlideShow, nullptr)) {
        const Vantor::Ptr<MainStateManager> manager = MainStateManager::Instance();
        if (manager && manager->PlayerModel())
            GameLogic::ActionExtensions::SlideShowPlaybackFinished(StaticActionExecutor::Instance(), *show);
    }
    if (auto* navigation = Hud::Instance()) navigation->HideOverlay();
    if (auto* menus = Engine::FindInScene<MenuController>(Engine::Search::All)) menus->SetBackButtonEnabled(true);
    // Comes last, when the finish is reported and the HUD is free again.
    Director::NotifyAboutChange();
}

} // namespace Client
