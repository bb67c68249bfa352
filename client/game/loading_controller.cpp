/*
 * Runs the loading screen: `Start` either shows the error held by `MainStateManager` or begins a
 * load. `LoadGame` connects, waits for a playable account and loads the main scene, while
 * `RotateTips` changes the hints beside it. When that scene is announced, `OnSceneLoaded` waits
 * for the director, and `FadeOut` then removes the picture and emits `loadingComplete`.
 * `_loadHandle` ties the routines together: it turns away a second load and keeps the hints
 * turning until `Destroy` clears it.
 */
#include "client/game/loading_controller.h"

#include "client/account/account_openers.h"
#include "client/account/sign_in/authentication_popup.h"
#include "client/account/support/help_shift_wrapper.h"
#include "client/account/zelvaro_integration.h"
#include "client/app/deployment/version_info.h"
#include "client/app/session/main_state_manager.h"
#include "client/story/director.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/launch_pictures.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/scene/scenes.h"
#include "logic/player/player_model.h"
#include "sdk/connection/diagnostics/network_diagnostics.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using Vantor::CLog;

namespace {

/// An account that is scheduled for deletion cannot be played.
bool HasPlayableAccount() {
    const auto player = VantorClient::PlayerModel();
    // No player model yet counts as not playable, so callers can wait on this one test.
    return player && player->DeletionStatus == Vantor::PlayerDeletionStatus::None;
}

/// The phones' texts name their store; the desktop's has none to name.
std::string UpdateRequiredDescription(RuntimePlatform platform) {
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) {
        return LocMan::GetUpdateRequiredDescription(platform);
    }
    return LocMan::Get("Update_Required_Description_Desktop");
}

} // namespace

void LoadingController::Start() {
    MainStateManager& manager = *MainStateManager::Instance();
    CLog::Log("[Loading] Load started [hasError={0}]", manager.ErrorState().HasError());
    if (manager.ErrorState().HasError()) {
        ShowError(manager.ErrorState());
        // Cleared only after `ShowError` has read it, so that the same error is not shown again by
        // the next start scene.
        manager.ClearConnectionErrorState();
        SetActive(_progressBar, false);
        SetActive(_loadingText, false);
    } else if (_loadOnStart) {
        Load();
    }
}

void LoadingController::ShowError(const ConnectionErrorState& error) {
    using LocMan::Get;

    CLog::Warning("[Loading] Showing previous error [message={0}]", error.ErrorString);
    MenuController& menus = *MenuController::Instance();
    // The popup may outlive this screen, so its button holds a `Ref` and does nothing once the
    // controller is gone.
    const auto retry = [self = Ref<LoadingController>(this)] {
        if (self) self->Load();
    };

    switch (error.AfterError) {
        case ActionAfterError::UpdateGame:
            return ShowGoToAppStoreOrGooglePlayMessage(menus, Get("Update_Required_Topic"),
                                                       UpdateRequiredDescription(Device::Current().Platform),
                                                       Get("Update_Required_Button"), [retry] {
                                                           // The load starts again behind the store, so that a
                                                           // player who comes back does not find an idle
                                                           // screen.
                                                           OpenGameInStore::OpenPlatformStore();
                                                           retry();
                                                       });
        case ActionAfterError::Maintenance:
            return ShowConnectionErrorMessage(menus, Get("Maintenance_Topic"), Get("Maintenance_Description"),
                                              Get("Maintenance_Button"), retry);
        case ActionAfterError::Banned:
            return ShowConnectionErrorMessage(menus, Get("Banned_Topic"), Get("Banned_Description"),
                                              Get("Banned_Button"), retry);
        case ActionAfterError::Authenticate: return AskToSignIn();
        case ActionAfterError::ZelvaroIDLoginFailed:
            // Support is set up before the popup opens, because the popup's button submits the
            // save files through it.
            HelpShiftWrapper::Init();
            return ShowConnectionErrorMessage(
                menus, Get("LoginFailure_Title"), Get("Zelvaro_ID_LoginError"), Get("ContactSupportButton"), [retry] {
                    HelpShiftWrapper::SubmitSaveFiles(false, HelpShiftWrapper::ZelvaroLoginError);
                    // The partner account is signed out, and the device's own credentials lead on: without this the
                    // player would be left on this screen.
                    retry();
                });
        default:
            // `LivingErrorMessage` is passed as a function, not as a text: it reads the latest
            // report when it is called, which may be later than the opening of the popup.
            return ShowConnectionErrorMessage(menus, Get("Network_Issue_Topic"), error.ErrorString,
                                              Get("Network_Issue_Button"), retry, LivingErrorMessage);
    }
}

// The device knows partner accounts, and none is signed in: the player signs in with one, or plays as a guest.
void LoadingController::AskToSignIn() {
    const Ref<LoadingController> self(this);
    ShowAuthenticationPopupMenu(*MenuController::Instance(),
                                {.TitleText = LocMan::Get("Zelvaro_ID_AuthErrorTopic"),
                                 .DescriptionText = LocMan::Get("Zelvaro_ID_MessageLoggedOut"),
                                 .PositiveAction =
                                     [self] {
                                         if (!self) return;
                                         MainStateManager::Instance()->ClearConnectionErrorState();
                                         // An account picked in the window starts a new session; a window closed
                                         // without one would leave the loading screen with no way on, so the question
                                         // comes back.
                                         self->_windowDismissed =
                                             ZelvaroIntegration::Instance().WindowDismissed.Subscribe([self] {
                                                 if (!self) return;
                                                 // Emptied before the question can come back, since
                                                 // `AskToSignIn` may lead to a new subscription in
                                                 // the same field.
                                                 self->_windowDismissed = {};
                                                 // Only a true result brings the question back; on
                                                 // false this screen has nothing more to ask.
                                                 if (!ZelvaroIntegration::CheckAuthentication()) return;
                                                 self->AskToSignIn();
                                             });
                                         // Shown after the subscription is in place, so that its
                                         // dismissal cannot be missed.
                                         ZelvaroIntegration::Instance().ShowZelvaroLoginWindow();
                                     },
                                 .NegativeAction =
                                     [self] {
                                         if (!self) return;
                                         MainStateManager::Instance()->ClearConnectionErrorState();
                                         // A guest's load runs in this same screen, so the bar and
                                         // the text that `Start` hid must come back first.
                                         SetActive(self->_progressBar, true);
                                         SetActive(self->_loadingText, true);
                                         self->Load();
                                     },
                                 .Closable = false});
}

std::string LoadingController::LivingErrorMessage() {
    const auto* report = VantorClient::NetworkDiagnosticsManager()->LastNetworkDiagnosticReport();
    if (!report) return {};

    // Each label gets a line of its own: `aCDN:bI:c` becomes `a`, `CDN:b` and `I:c`.
    QString text = QString::fromStdString(report->ToEncodedString()).replace("CDN:", "\nCDN:").replace("I:", "\nI:");
    // Only the first `.A6` is moved to a new line, with its dot; a report without one stays as it
    // is.
    if (const qsizetype ipv6 = text.indexOf(".A6"); ipv6 >= 0) text.insert(ipv6, '\n');
    return "Additional error info: " + text.toStdString();
}

void LoadingController::SetLoadingProgress(float progress) {
    // The slider is also the store of the progress: `LoadingProgress` reads it back, and
    // `LoadGame` adds its next step to that value.
    _progressBar->SetValue(progress);
    // The cast drops the fraction, so 0.999 shows as 99% and 100% appears only at 1.
    _progressPercentageText->SetText(QString("%1%").arg(static_cast<int>(progress * 100)));
}

void LoadingController::Load() {
    if (_loadHandle) return CLog::Warning("[Loading] Load called while loading in progress, ignoring");

    SetLoadingProgress(0);
    // Must be set before `RotateTips` starts, whose loop runs only while there is a handle.
    _loadHandle = StartRoutine(LoadGame());
    StartRoutine(RotateTips());
}

void LoadingController::Destroy() {
    // Stopping ends `LoadGame` where it waits, so it does not go on to load a scene for a screen
    // that is gone. The reset then ends the hints' loop.
    if (_loadHandle) _loadHandle->Stop();
    _loadHandle.reset();
    DestroyObject(this);
}

Routine LoadingController::LoadGame() {
    MainStateManager::Instance()->Connect();
    while (!MainStateManager::Instance()->ConnectionEstablished()) {
        co_await EndOfFrame();
        // This is no measure of the connection: with the defaults the bar climbs 0.05 a frame and
        // stands at 0.5 after about ten frames, however long connecting takes.
        SetLoadingProgress(std::clamp(LoadingProgress() + _connectionProgressPerFrame, 0.0f, _connectionBarPercent));
    }
    while (!VantorClient::PlayerModel()) co_await EndOfFrame();
    // The popup opens once, and the loop after it asks for the player model anew each frame, so
    // the load goes on as soon as the deletion is lifted.
    if (!HasPlayableAccount()) ShowAccountDeleteScheduledPopup(*MenuController::Instance(), /*fromGameLoading=*/true);
    while (!HasPlayableAccount()) co_await EndOfFrame();

    // Has to come before the load: the screen must outlast the start scene for `OnSceneLoaded` and
    // `FadeOut` to run.
    if (_persistOnSceneLoad) Scenes::KeepAcrossLoads(this);
    // Subscribed before either way of loading begins, so that the scene's announcement cannot come
    // too early to be heard.
    _sceneLoaded = Scenes::Loaded().Subscribe(this, &LoadingController::OnSceneLoaded);
    if (_loadSceneAsync) {
        co_await LoadSceneInBackground();
    } else {
        // A direct load reports no progress on its way, so the bar is put near its end beforehand.
        SetLoadingProgress(_syncLoadScenePercent);
        Scenes::Load(_sceneToLoad);
    }
    SetLoadingProgress(1);
}

Routine LoadingController::LoadSceneInBackground() {
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadInBackground(_sceneToLoad);
    SetLoadingProgress(_connectionBarPercent);
    while (!load->IsDone) {
        co_await EndOfFrame();
        // Maps the scene's own progress onto what connecting left of the bar: with a share of 0.5,
        // a scene at 0.4 shows as 0.7.
        SetLoadingProgress(std::lerp(_connectionBarPercent, 1.0f, std::clamp(load->Progress, 0.0f, 1.0f)));
    }
}

void LoadingController::OnSceneLoaded(const std::string& name) {
    // A screen kept across loads can hear of other scenes too; they leave the subscription in
    // place.
    if (name != _sceneToLoad) return;

    _directorInitialized = Director::Instance()->InitializationComplete([this] { StartRoutine(FadeOut()); });
    // Dropped after the first match, so that loading the same scene again later does not start a
    // second fade.
    _sceneLoaded = {};
}

Routine LoadingController::FadeOut() {
    co_await WaitSeconds(_gracefulDisappearTime);
    // The game beneath is ready: a tap while the screen fades reaches it rather than the fading picture.
    SetHitTarget(this, false);
    LaunchPictures::Close();
    // The signal is sent from the transition's callback, so listeners hear of the end of the fade,
    // not of its start.
    _splashImage->Disappear([this] { Q_EMIT loadingComplete(); });
}

Routine LoadingController::RotateTips() {
    const int count = static_cast<int>(_loadingTextsLocIds.size());
    // Without texts there is nothing to pick, and the modulo below would divide by zero.
    if (count == 0) co_return;

    // Starts at a random text and then keeps the list's order: with three texts and a start at 2,
    // it shows 2, 0, 1 and so on.
    for (int index = Random::Range(0, count); _loadHandle; index = (index + 1) % count) {
        _loadingText->SetTextKey(_loadingTextsLocIds[index]);
        co_await WaitSeconds(_textRotationInterval);
    }
}

} // namespace Client
