#include "client/app/session/save_failure_notice.h"

#include "client/ui/popups/alert_message.h"
#include "client/ui/texts/loc_man.h"
#include "engine/frame/guard.h"
#include "sdk/connection/offline/default_offline_server.h"

namespace Client {

void SaveFailureNotice::Watch(const Vantor::DefaultOfflineServer& server) {
    // The server's frame must go on whatever the view does.
    _subscription = server.OnStoringKeepsFailing.Subscribe([this] { Engine::Guarded([this] { Show(); }); });
}

void SaveFailureNotice::Show() {
    if (std::exchange(_hasBeenShown, true)) return;
    MessagingController::Instance()->ShowAlertMessage(QString::fromStdString(LocMan::Get(TextKey)));
}

} // namespace Client
