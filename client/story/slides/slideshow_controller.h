// Plays the slide shows that the story asks for, and reports each one that ends to the player model and the director.
#pragma once

#include "client/story/slides/slide_show_container.h"

namespace Client {

class SlideshowController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::SlideShowContainer, container)

public:
    /// Covers the screen and holds the back button until the show is over.
    void PlayInit(const GameLogic::SlideShow& show);
    void Play(const GameLogic::SlideShow& show);

protected:
    void Start() override;
    void OnDestroy() override { _requests.Clear(); }

private:
    void PlaybackCompleted();

    Vantor::Ptr<const GameLogic::SlideShow> _activeSlideShow;
    Vantor::Subscriptions _requests;
    Vantor::Subscription _completion;
};

} // namespace Client
