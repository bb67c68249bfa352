// Plays the films that the story asks for over the whole game, with subtitles that follow the film's frame. A film
// that ends, is skipped or fails brings the music back, is recorded by an action, which runs what follows it in the
// story, and tells the director.
#pragma once

#include "client/story/video/video_canvas.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace GameLogic {
struct Video;
}

namespace Client {

class IVideoController {
public:
    virtual void Play(const GameLogic::Video& video) = 0;

protected:
    ~IVideoController() = default;
};

class VideoController : public Engine::Component, public IVideoController {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::VideoCanvas, videoCanvas)
    ENGINE_PROPERTY(bool, fadeTransition, true)
    /// The film of the Videos folder that `PlayIntro` plays.
    ENGINE_STRING(intro, "kestin_arrives")

public:
    /// Covers the screen and holds the back button until the film is over.
    void PlayInit(const GameLogic::Video& video);
    void Play(const GameLogic::Video& video) override;
    /// Ends the film as if it had reached its end.
    void RequestEnd() { EndVideo(); }

    /// The subtitle of the frame that is showing; empty when none is.
    std::string GetCurrentSubtitle() const;
    std::string GetPlayerInfo() const;

    const GameLogic::Video* CurrentVideo() const { return _currentVideo; }

    /// Films outside the story: their end runs no action, and they have no subtitles.
    void PlayVideoViaAddressable();
    void PlayIntro();
    /// Developer actions; they play only in developer builds.
    void DEBUG_PlayViaAddressable();
    void DEBUG_Play();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayFilm(const std::string& name);
    void PlayClip(const Engine::VideoClip& clip);
    void EndVideo();
    void OnError(const std::string& message);
    static void RunEndActions();

    Engine::IVideoPlayer* _videoPlayer = nullptr;
    const GameLogic::Video* _currentVideo = nullptr;
    std::optional<Engine::VideoClip> _currentClip;
    bool _musicState = false;
    Vantor::Subscriptions _requests;
    Vantor::Subscriptions _playback;
};

} // namespace Client
