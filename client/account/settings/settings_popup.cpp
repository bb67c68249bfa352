/*
 * Fills the settings popup from the player, the game config, the device and the shared audio
 * player, and passes each tap on to the screen or service behind it. ShowSettingsPopupMenu is the
 * way in: it settles whether an update is suggested and puts that into the menu state, which
 * PopulateContent then reads. PopulateContent decides which sign-in buttons appear and whether
 * their texts say that the account is attached. The support dot mirrors a flag kept by the Hud, so
 * the two are cleared together.
 */
#include "client/account/settings/settings_popup.h"

#include "client/account/account_popups.h"
#include "client/account/account_settings.h"
#include "client/account/language/choose_language_popup.h"
#include "client/account/notifications/notifications_popup.h"
#include "client/account/sign_in/facebook_login_manager.h"
#include "client/account/sign_in/social_sign_in_starts.h"
#include "client/account/support/help_shift_wrapper.h"
#include "client/account/terms/terms_openers.h"
#include "client/account/web_pages.h"
#include "client/account/zelvaro_integration.h"
#include "client/app/deployment/version_info.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/social_authentication.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Vantor;
using Engine::RuntimePlatform;
using Engine::SetActive;

namespace {

// Dereferences without a check. This holds because ShowSettingsPopupMenu does not open the popup
// without a player model.
const GameLogic::PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

/// The row must be there.
bool RowEnabled(const GameLogic::SharedGameConfig& config, AuthenticationPlatform platform) {
    return config.SocialAuthentication[platform].IsEnabled;
}

// Any one of three reasons is enough: the row is enabled, the player is a developer, or the
// account is attached already. A missing row merely counts as not enabled.
bool ShowsZelvaro(const GameLogic::PlayerModel& player) {
    const GameLogic::SocialAuthenticationConfig* row =
        player.Config().SocialAuthentication.TryGetValue(AuthenticationPlatform::ZelvaroId);
    return (row && row->IsEnabled) || player.IsDeveloper ||
           SocialSignInStarts::IsAttached(player, AuthenticationPlatform::ZelvaroId);
}

} // namespace

void SettingsPopup::Awake() {
    PopupBase::Awake();
    HelpShiftWrapper::Init();
}

void SettingsPopup::PopulateContent() {
    const GameLogic::PlayerModel& player = Player();
    const GameLogic::SharedGameConfig& config = player.Config();
    const Engine::Device& device = Engine::Device::Current();

    _headerLabel->SetText(LocMan::Get("Settings_Title"));
    _supportLabel->SetText(LocMan::Get("Settings_Support"));
    _privacypolicyLabel->SetText(LocMan::Get("Settings_PrivacyPolicy"));
    _notificationsLabel->SetText(LocMan::Get("Settings_NotificationsSettings"));
    _languageLabel->SetText(LocMan::Get("Settings_Language"));
    // Set without notifying, since showing the stored state must not count as the player moving
    // the switch. The same goes for the music.
    _audioToggle->SetIsOnWithoutNotify(SharedAudioPlayer()->SfxOn());
    _musicToggle->SetIsOnWithoutNotify(SharedAudioPlayer()->MusicOn());
    SetActive(_updateSuggestSection, MenuState().ShowUpdateSuggestion);
    _fullUpdateText->SetText(LocMan::Get("version_not_supported"));
    _updateButtonText->SetText(LocMan::Get("Update_Required_Button"));

    using SocialSignInStarts::IsAttached;
    // Apple's sign-in needs iOS 13, which every supported iPhone has.
    const bool apple = device.Platform == RuntimePlatform::IPhonePlayer &&
                       config.SocialAuthentication.TryGetValue(AuthenticationPlatform::SignInWithApple) &&
                       RowEnabled(config, AuthenticationPlatform::SignInWithApple);
    // Apple's row is looked for before RowEnabled reads it, so a config without that row hides the
    // button.
    SetActive(_signInWithAppleButton, apple);
    _signInWithAppleButtonText->SetText(LocMan::Get(IsAttached(player, AuthenticationPlatform::SignInWithApple)
                                                        ? SocialPlatformConnectedSignInWithApple
                                                        : SocialPlatformSignInWithApple));

    // The platform is tested first, so Google's row is read only on Android, where the config must
    // hold it.
    const bool google =
        device.Platform == RuntimePlatform::Android && RowEnabled(config, AuthenticationPlatform::GoogleSignIn);
    SetActive(_googleSignInButton, google);
    _googleSignInButtonText->SetText(LocMan::Get(IsAttached(player, AuthenticationPlatform::GoogleSignIn)
                                                     ? SocialPlatformConnectedGoogleSignIn
                                                     : SocialPlatformGoogleSignIn));

    // Every device may have Facebook's sign-in, but one whose SDK never started, as a desktop's, can only fail it:
    // the button is offered there only to show an account that is attached already.
    const bool facebook =
        RowEnabled(config, AuthenticationPlatform::FacebookLogin) &&
        (FacebookLoginManager::Instance().IsAvailable() || IsAttached(player, AuthenticationPlatform::FacebookLogin));
    // The row comes before all else: once it is disabled, even a player with Facebook attached
    // loses the button.
    SetActive(_facebookLoginButton, facebook);
    _facebookLoginButtonText->SetText(LocMan::Get(IsAttached(player, AuthenticationPlatform::FacebookLogin)
                                                      ? SocialPlatformConnectedFacebookLogin
                                                      : SocialPlatformFacebookLogin));

    // Unlike the other three, this button stays for an attached account after its row is switched
    // off.
    const bool zelvaro = ShowsZelvaro(player);
    SetActive(_zelvaroButton, zelvaro);
    if (zelvaro) ZelvaroIntegration::Instance().Preload();

    // An attached account counts only while its button shows. Say a player attached Google on
    // Android and now opens the settings on an iPhone with nothing else attached: google is false
    // there, so signedIn is false and the caption asks for a sign-in.
    const bool signedIn = (apple && IsAttached(player, AuthenticationPlatform::SignInWithApple)) ||
                          (google && IsAttached(player, AuthenticationPlatform::GoogleSignIn)) ||
                          (facebook && IsAttached(player, AuthenticationPlatform::FacebookLogin)) ||
                          (zelvaro && IsAttached(player, AuthenticationPlatform::ZelvaroId));
    // With no account to sign in with, nothing is asked for, and the popup closes up where the line was.
    SetActive(_signInCaption, apple || google || facebook || zelvaro);
    _signInCaption->SetText(LocMan::Get(signedIn ? SignedInCaption : SignInCaption));

    // Shown to every player, signed in or not.
    SetActive(_deleteAccountButton, true);
    CheckHelpShiftStatus();
}

// Without a Hud no message counts as waiting, and the dot goes off. The flag is read when the
// content is filled, so a message that arrives later shows at the next filling.
void SettingsPopup::CheckHelpShiftStatus() {
    Hud* navigation = Hud::Instance();
    const bool waiting = navigation && navigation->IsSupportMessageWaiting();
    if (waiting) CLog::Log("A message from customer support is waiting");
    _supportButtonRedDotIndicator->SetOn(waiting);
}

// The value is the switch's new position, not a request to flip it, so repeating a call does no
// harm.
void SettingsPopup::ToggleSoundEffects(bool on) {
    SharedAudioPlayer()->SetSfxOn(on);
}

void SettingsPopup::ToggleMusic(bool on) {
    SharedAudioPlayer()->SetMusicOn(on);
}

void SettingsPopup::OpenSupport() {
    // A refused tap must change nothing, so this comes before the waiting flag and the dot are
    // cleared.
    if (!AcceptClick()) return;

    // Support was set up when the popup awoke, and the player may have chosen another language
    // since.
    HelpShiftWrapper::RefreshLanguage();
    // Both the Hud's flag and the dot must go. Clearing the dot alone would bring it back at the
    // next filling; clearing the flag alone would leave the dot lit until then.
    if (Hud* navigation = Hud::Instance()) {
        navigation->SetSupportMessageWaiting(false);
    }
    _supportButtonRedDotIndicator->SetOn(false);
    HelpShiftWrapper::SubmitSaveFiles(/*fromSeparateSupportScene=*/false, HelpShiftWrapper::SettingsContext);
}

void SettingsPopup::OpenPrivacyPolicy() {
    if (!AcceptClick()) return;
    WebPages::Open(LocMan::Get("Settings_PrivacyPolicy"), AccountSettings::PrivacyAndTosUrl);
}

void SettingsPopup::OpenTerms() {
    if (!AcceptClick()) return;
    WebPages::Open(LocMan::Get("Settings_Terms"), AccountSettings::TermsUrl);
}

void SettingsPopup::OpenNotificationsSettings() {
    if (!AcceptClick()) return;
    ShowNotificationWhitelistPopupMenu(Menus());
}

void SettingsPopup::OpenChooseLanguage() {
    if (!AcceptClick()) return;
    ShowChooseLanguagePopupMenu(Menus());
}

void SettingsPopup::OpenPlatformBasedGameUpdate() {
    OpenGameInStore::OpenPlatformStore();
}

void SettingsPopup::SignInWithApple() {
    if (!AcceptClick()) return;
    SocialSignInStarts::SignInWithApple(Menus(), Player());
}

void SettingsPopup::GoogleSignIn() {
    if (!AcceptClick()) return;
    SocialSignInStarts::GoogleSignIn(Menus(), Player());
}

void SettingsPopup::FacebookLogin() {
    if (!AcceptClick()) return;
    SocialSignInStarts::FacebookLogin(Menus(), Player());
}

void SettingsPopup::SignInWithZelvaro() {
    // The same test that decides whether the button shows, made again with the player as it is at
    // the tap.
    if (!ShowsZelvaro(Player())) {
        return CLog::Warning("Attempted to sign in with Zelvaro ID, but the feature is disabled");
    }
    ZelvaroIntegration::Instance().ShowZelvaroLoginWindow();
}

void SettingsPopup::ClickDeleteAccount() {
    if (!AcceptClick()) return;

    // Nothing is deleted by this tap; it only brings up the popup that asks for confirmation.
    ShowAccountDeleteConfirmPopup(Menus());
}

void ShowSettingsPopupMenu(MenuController& menus) {
    if (menus.HasMenuOpen() || menus.IsInTransition()) return;
    const Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    const Engine::RuntimePlatform platform = Engine::Device::Current().Platform;
    // On any other platform the suggestion stays off, and the config is not even asked.
    const bool phone = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
    // Noted only after the refusals above, so an attempt that opens nothing leaves no trace in the
    // Hud.
    if (Hud* navigation = Hud::Instance()) navigation->NoteThatSettingsWereOpened();
    menus.Open(MenuTags::settingsPopupMenuTag,
               SettingsPopupMenuState{.ShowUpdateSuggestion = phone && ShouldShowUpdateSuggestion(player->Config())});
}

} // namespace Client
