// The settings: the sound and music switches and the volume, the language, the reminders, customer support, the
// privacy policy, the outside accounts to sign in with, the deletion of the account, and the suggestion to update an
// old app. Each control starts the road of another screen of the account; the popup itself decides only what to show.
#pragma once

#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/popups/popup_base.h"
#include "engine/controls/toggle.h"
#include "engine/graphics/label.h"

namespace Client {

struct SettingsPopupMenuState {
    bool ShowUpdateSuggestion = false;
};

class SettingsPopup : public PopupBase<SettingsPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(QQuickItem, signInWithAppleButton)
    ENGINE_REFERENCE(Engine::Label, signInWithAppleButtonText)
    ENGINE_REFERENCE(QQuickItem, googleSignInButton)
    ENGINE_REFERENCE(Engine::Label, googleSignInButtonText)
    ENGINE_REFERENCE(QQuickItem, facebookLoginButton)
    ENGINE_REFERENCE(Engine::Label, facebookLoginButtonText)
    ENGINE_REFERENCE(Engine::Toggle, audioToggle)
    ENGINE_REFERENCE(Engine::Toggle, musicToggle)
    ENGINE_REFERENCE(Engine::Label, supportLabel)
    ENGINE_REFERENCE(Engine::Label, privacypolicyLabel)
    ENGINE_REFERENCE(Engine::Label, notificationsLabel)
    ENGINE_REFERENCE(Engine::Label, languageLabel)
    ENGINE_REFERENCE(QQuickItem, updateSuggestSection)
    ENGINE_REFERENCE(Engine::Label, fullUpdateText)
    ENGINE_REFERENCE(Engine::Label, updateButtonText)
    ENGINE_REFERENCE(Client::RedDotIndicator, supportButtonRedDotIndicator)
    ENGINE_REFERENCE(QQuickItem, deleteAccountButton)
    ENGINE_REFERENCE(QQuickItem, zelvaroButton)
    /// The line above the sign-in buttons, which asks for a sign-in until one is attached and then says that it keeps
    /// the progress safe.
    ENGINE_REFERENCE(Engine::Label, signInCaption)

public:
    static constexpr const char* SocialPlatformSignInWithApple = "Social_Platform_SignInWithApple";
    static constexpr const char* SocialPlatformConnectedSignInWithApple = "Social_Platform_Connected_SignInWithApple";
    static constexpr const char* SocialPlatformGoogleSignIn = "Social_Platform_GoogleSignIn";
    static constexpr const char* SocialPlatformConnectedGoogleSignIn = "Social_Platform_Connected_GoogleSignIn";
    static constexpr const char* SocialPlatformFacebookLogin = "Social_Platform_FacebookLogin";
    static constexpr const char* SocialPlatformConnectedFacebookLogin = "Social_Platform_Connected_FacebookLogin";
    static constexpr const char* SignInCaption = "Settings_SignIn";
    static constexpr const char* SignedInCaption = "Settings_SignedIn";

    Q_INVOKABLE void ToggleSoundEffects(bool on);
    Q_INVOKABLE void ToggleMusic(bool on);
    Q_INVOKABLE void OpenSupport();
    Q_INVOKABLE void OpenPrivacyPolicy();
    /// The terms that the player has accepted, to read again and close: the page, not the question whether to accept.
    Q_INVOKABLE void OpenTerms();
    Q_INVOKABLE void OpenNotificationsSettings();
    Q_INVOKABLE void OpenChooseLanguage();
    Q_INVOKABLE void OpenPlatformBasedGameUpdate();
    Q_INVOKABLE void SignInWithApple();
    Q_INVOKABLE void GoogleSignIn();
    Q_INVOKABLE void FacebookLogin();
    Q_INVOKABLE void SignInWithZelvaro();
    Q_INVOKABLE void ClickDeleteAccount();

protected:
    void Awake() override;
    void PopulateContent() override;
    void DisposeContent() override {}

private:
    void CheckHelpShiftStatus();
};

/// Refused while a popup is open or comes or goes.
void ShowSettingsPopupMenu(MenuController& menus);

} // namespace Client
