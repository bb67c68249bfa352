/*
 * Turns two reports of the offline server into alerts. A failure to store is shown at once, while
 * the news of a fresh start waits in a callback at the beginning of each frame until the main
 * scene can show it. The flags belong to the notice and not to the server, so watching another
 * server does not repeat an alert.
 */
#include "client/app/session/save_failure_notice.h"

#include "client/app/loading/loading_screen.h"
#include "client/app/loading/scene_loader_helper.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/texts/loc_man.h"
#include "engine/frame/frame_clock.h"
#include "engine/frame/guard.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "sdk/connection/offline/default_offline_server.h"

namespace Client {

void SaveFailureNotice::Watch(const Vantor::DefaultOfflineServer& server) {
    // The server's frame must go on whatever the view does.
    _subscription = server.OnStoringKeepsFailing.Subscribe([this] { Engine::Guarded([this] { Show(); }); });
    _startedAnewSubscription = server.OnStartedOverUnreadablePlayer.Subscribe(
        [this] { Engine::Guarded([this] { ShowStartedAnewOnceThereIsTheMainScene(); }); });
}

void SaveFailureNotice::Show() {
    // The flag is set before the alert is attempted, so later reports stop here even if showing it
    // failed.
    if (std::exchange(_hasBeenShown, true)) return;
    MessagingController::Instance()->ShowAlertMessage(QString::fromStdString(LocMan::Get(TextKey)));
}

void SaveFailureNotice::ShowStartedAnewOnceThereIsTheMainScene() {
    // A live frame subscription means that the wait is already on, so a second report does not
    // start another.
    if (_hasStartedAnewBeenShown || _frames) return;
    _frames = Engine::FrameClock::OnPhase(Engine::FramePhase::Begin, [this] {
        Engine::Guarded([this] {
            MessagingController* messages = MessagingController::Existing();
            if (Engine::Scenes::CurrentName() != SceneLoaderHelper::MainScene ||
                Engine::FindInScene<ILoadingScreen>() || !messages || !messages->CanShowAlerts()) {
                return;
            }
            _hasStartedAnewBeenShown = true;
            messages->ShowAlertMessage(QString::fromStdString(LocMan::Get(StartedAnewTextKey)), /*instant=*/false,
                                       StartedAnewSeconds);
        });
        // Stands outside the guard, so the wait also ends when showing the alert threw after the
        // flag was set.
        if (_hasStartedAnewBeenShown) _frames = {};
    });
}

} // namespace Client
