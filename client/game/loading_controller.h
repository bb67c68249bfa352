// The start scene's loading screen. It shows the error that brought the player back, or else waits for a session,
// loads the main scene behind itself and fades out. It never times out: failures come as a new start scene.
#pragma once

#include <QStringList>

#include "client/app/loading/loading_screen.h"
#include "client/ui/transitions/transition.h"
#include "engine/controls/slider.h"
#include "engine/graphics/label.h"

namespace Client {

struct ConnectionErrorState;

class LoadingController : public ILoadingScreen {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Slider, progressBar)
    ENGINE_REFERENCE(Engine::Label, progressPercentageText)
    ENGINE_REFERENCE(Engine::Label, loadingText)
    ENGINE_REFERENCE(Client::Transition, splashImage)
    ENGINE_STRING(sceneToLoad, "")
    ENGINE_PROPERTY(bool, loadOnStart, true)
    ENGINE_PROPERTY(bool, persistOnSceneLoad, true)
    ENGINE_PROPERTY(bool, loadSceneAsync, false)
    /// The share of the bar that stands for connecting.
    ENGINE_PROPERTY(float, connectionBarPercent, 0.5f)
    ENGINE_PROPERTY(float, connectionProgressPerFrame, 0.05f)
    ENGINE_PROPERTY(float, syncLoadScenePercent, 0.95f)
    /// Seconds from the director's first frame to the fade-out.
    ENGINE_PROPERTY(float, gracefulDisappearTime, 3)
    ENGINE_PROPERTY(QStringList, loadingTextsLocIds, QStringList())
    ENGINE_PROPERTY(float, textRotationInterval, 2)

public:
    /// Only the first call counts.
    void Load();
    Q_INVOKABLE void Destroy() override;

    /// From 0 to 1.
    float LoadingProgress() const { return _progressBar->Value(); }
    void SetLoadingProgress(float progress);

    /// The latest network report, broken into lines; empty without one.
    static std::string LivingErrorMessage();

Q_SIGNALS:
    void loadingComplete();

protected:
    void Start() override;

private:
    void ShowError(const ConnectionErrorState& error);
    void AskToSignIn();

    Engine::Routine LoadGame();
    Engine::Routine LoadSceneInBackground();
    Engine::Routine RotateTips();
    Engine::Routine FadeOut();
    void OnSceneLoaded(const std::string& name);

    /// Stays set when the routine has ended.
    std::optional<Engine::RoutineHandle> _loadHandle;
    Vantor::Subscription _sceneLoaded;
    Vantor::Subscription _directorInitialized;
    Vantor::Subscription _windowDismissed;
};

} // namespace Client
