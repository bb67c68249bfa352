/*
 * Takes the player from the start scene into the game while showing progress and tips. Start
 * either shows the error left by an earlier session or begins Load, which runs LoadGame and
 * RotateTips side by side. LoadGame waits for the connection, the player and a playable account in
 * turn, and then loads the scene. The scene's arrival leads through OnSceneLoaded and the
 * director's initialization to FadeOut, which ends with the loadingComplete signal. _loadHandle
 * marks a load in progress and also keeps the tips turning.
 */
#include "client/app/loading/loading_controller.h"

#include "client/account/account_openers.h"
#include "client/app/deployment/version_info.h"
#include "client/app/session/main_state_manager.h"
#include "client/story/director.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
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
    // Also false while there is no player, so LoadGame can poll it every frame.
    const auto player = VantorClient::PlayerModel();
    return player && player->DeletionStatus == Vantor::PlayerDeletionStatus::None;
}

} // namespace

void LoadingController::Start() {
    MainStateManager& manager = *MainStateManager::Instance();
    CLog::Log("[Loading] Load started [hasError={0}]", manager.ErrorState().HasError());
    if (manager.ErrorState().HasError()) {
        ShowError(manager.ErrorState());
        // Cleared once ShowError has used it, so that a later Start does not report the same error
        // again.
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
    // The popup may outlast this controller, so the callback holds a Ref and does nothing once the
    // controller is gone.
    const auto retry = [self = Ref<LoadingController>(this)] {
        if (self) self->Load();
    };

    switch (error.AfterError) {
        case ActionAfterError::UpdateGame:
            return ShowGoToAppStoreOrGooglePlayMessage(menus, Get("Update_Required_Topic"),
                                                       LocMan::GetUpdateRequiredDescription(Device::Current().Platform),
                                                       Get("Update_Required_Button"), [retry] {
                                                           OpenGameInStore::OpenPlatformStore();
                                                           retry();
                                                       });
        case ActionAfterError::Maintenance:
            return ShowConnectionErrorMessage(menus, Get("Maintenance_Topic"), Get("Maintenance_Description"),
                                              Get("Maintenance_Button"), retry);
        case ActionAfterError::Banned:
            return ShowConnectionErrorMessage(menus, Get("Banned_Topic"), Get("Banned_Description"),
                                              Get("Banned_Button"), retry);
        case ActionAfterError::ZelvaroIDLoginFailed:
            return ShowConnectionErrorMessage(menus, Get("LoginFailure_Title"), Get("Zelvaro_ID_LoginError"),
                                              Get("Network_Issue_Button"), retry);
        default:
            return ShowConnectionErrorMessage(menus, Get("Network_Issue_Topic"), error.ErrorString,
                                              Get("Network_Issue_Button"), retry, LivingErrorMessage);
    }
}

std::string LoadingController::LivingErrorMessage() {
    const auto* report = VantorClient::NetworkDiagnosticsManager()->LastNetworkDiagnosticReport();
    if (!report) return {};

    // Each marker starts a new line: "I:1CDN:2" becomes "I:1" and "CDN:2" on lines of their own.
    // The step below breaks the line at the first ".A6" only.
    QString text = QString::fromStdString(report->ToEncodedString()).replace("CDN:", "\nCDN:").replace("I:", "\nI:");
    if (const qsizetype ipv6 = text.indexOf(".A6"); ipv6 >= 0) text.insert(ipv6, '\n');
    return "Additional error info: " + text.toStdString();
}

void LoadingController::SetLoadingProgress(float progress) {
    _progressBar->SetValue(progress);
    // The cast cuts off the fraction, so 0.999 shows as 99% and 100% appears only when progress
    // reaches 1.
    _progressPercentageText->SetText(QString("%1%").arg(static_cast<int>(progress * 100)));
}

void LoadingController::Load() {
    if (_loadHandle) return CLog::Warning("[Loading] Load called while loading in progress, ignoring");

    SetLoadingProgress(0);
    // The handle has to be set before RotateTips starts, because its loop ends as soon as it finds
    // no handle.
    _loadHandle = StartRoutine(LoadGame());
    StartRoutine(RotateTips());
}

void LoadingController::Destroy() {
    // Stopping the routine keeps LoadGame from going on to load the scene. Clearing the handle
    // ends the tips at their next check.
    if (_loadHandle) _loadHandle->Stop();
    _loadHandle.reset();
    DestroyObject(this);
}

Routine LoadingController::LoadGame() {
    MainStateManager::Instance()->Connect();
    while (!MainStateManager::Instance()->ConnectionEstablished()) {
        co_await EndOfFrame();
        // The bar moves by a fixed step per frame, whatever the connection is doing. With a step
        // of 0.01 and a limit of 0.3 it fills for about 30 frames and then waits at 0.3.
        SetLoadingProgress(std::clamp(LoadingProgress() + _connectionProgressPerFrame, 0.0f, _connectionBarPercent));
    }
    while (!VantorClient::PlayerModel()) co_await EndOfFrame();
    // The popup opens once, and the loop after it holds the load until the player model no longer
    // reports a scheduled deletion.
    if (!HasPlayableAccount()) ShowAccountDeleteScheduledPopup(*MenuController::Instance(), /*fromGameLoading=*/true);
    while (!HasPlayableAccount()) co_await EndOfFrame();

    if (_persistOnSceneLoad) Scenes::KeepAcrossLoads(this);
    // Subscribed before either way of loading begins, so the event cannot be missed even if the
    // scene loads within the call.
    _sceneLoaded = Scenes::Loaded().Subscribe(this, &LoadingController::OnSceneLoaded);
    if (_loadSceneAsync) {
        co_await LoadSceneInBackground();
    } else {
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
        // Maps the scene's progress onto what the connection left of the bar: with a connection
        // share of 0.3, a progress of 0.5 gives 0.3 + 0.5 * 0.7 = 0.65. The clamp keeps the bar
        // between that share and 1.
        SetLoadingProgress(std::lerp(_connectionBarPercent, 1.0f, std::clamp(load->Progress, 0.0f, 1.0f)));
    }
}

void LoadingController::OnSceneLoaded(const std::string& name) {
    if (name != _sceneToLoad) return;

    _directorInitialized = Director::Instance()->InitializationComplete([this] { StartRoutine(FadeOut()); });
    // Drops the subscription, so loading the same scene again does not start a second fade.
    _sceneLoaded = {};
}

Routine LoadingController::FadeOut() {
    co_await WaitSeconds(_gracefulDisappearTime);
    _splashImage->Disappear([this] { Q_EMIT loadingComplete(); });
}

Routine LoadingController::RotateTips() {
    const int count = static_cast<int>(_loadingTextsLocIds.size());
    // An empty list would otherwise lead to a remainder by zero and an index into nothing.
    if (count == 0) co_return;

    // Starts at a random tip and then goes round in order: with 3 tips and a start at 2, the order
    // is 2, 0, 1.
    for (int index = Random::Range(0, count); _loadHandle; index = (index + 1) % count) {
        _loadingText->SetTextKey(_loadingTextsLocIds[index]);
        co_await WaitSeconds(_textRotationInterval);
    }
}

} // namespace Client
