import QtQuick
import Engine
import Client

PopupFrame {
    id: frame
    objectName: "SettingsPopup"

    SettingsPopup {
        id: popup
        // Whatever opens from here takes the screen alone, and closing it comes back here.
        hidesUnderPopupsAbove: true
        headerLabel: frame.titleLabel
        audioToggle: sound.toggle
        musicToggle: music.toggle
        languageLabel: language.label
        notificationsLabel: notifications.label
        supportLabel: support.label
        privacypolicyLabel: privacy.label
        supportButtonRedDotIndicator: supportDot.indicator
        facebookLoginButton: facebook
        facebookLoginButtonText: facebook.label
        googleSignInButton: google
        googleSignInButtonText: google.label
        signInWithAppleButton: apple
        signInWithAppleButtonText: apple.label
        zelvaroButton: zelvaro
        deleteAccountButton: deleteAccount
        updateSuggestSection: update
        fullUpdateText: updateText
        updateButtonText: updateButton.label
        signInCaption: signInCaption
    }
    // One slider for everything that sounds: the effects and the music have a mixer each.
    SetVolume { id: volume }
    SetVolume { id: musicVolume; mixer: "Music" }

    Row {
        spacing: Theme.gap
        SoundSwitch { id: sound; objectName: "Sound"; symbol: "symbols/sound"; textKey: "Settings_Sound"; onSwitched: on => popup.ToggleSoundEffects(on) }
        SoundSwitch { id: music; objectName: "Music"; symbol: "symbols/music"; textKey: "Settings_Music"; onSwitched: on => popup.ToggleMusic(on) }
    }
    Item {
        // Only the player's hand sets the levels: the slider that shows them as the popup opens writes nothing.
        function setLevel(level) {
            volume.SetLevel(level)
            musicVolume.SetLevel(level)
        }
        function step(level) {
            const before = slider.value
            slider.value = level
            if (slider.value !== before) setLevel(slider.value)
        }

        width: frame.contentWidth
        height: 84

        // A tap on either end steps the volume to the next tenth that way, as far as silence or full.
        Pressable {
            objectName: "VolumeDown"
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 84
            onClicked: parent.step((Math.ceil(slider.value * 10 - 0.001) - 1) / 10)

            Symbol { anchors.centerIn: parent; size: 64; source: "symbols/minus"; tone: Theme.wood }
        }
        Slider {
            id: slider
            objectName: "Volume"
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.contentWidth - 180
            minValue: 0
            maxValue: 1
            value: volume.Level()
            tone: Theme.gold
            onMoved: parent.setLevel(value)
        }
        Pressable {
            objectName: "VolumeUp"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 84
            height: 84
            onClicked: parent.step((Math.floor(slider.value * 10 + 0.001) + 1) / 10)

            Symbol { anchors.centerIn: parent; size: 64; source: "symbols/plus"; tone: Theme.wood }
        }
    }
    // The right column holds the longer words (the reminders, privacy, the deletion), so it is the wider one: each
    // caption then stays on one line in every language, and the six share one size with the names of the switches.
    Grid {
        id: grid
        readonly property real narrowWidth: 324
        readonly property real wideWidth: frame.contentWidth - narrowWidth - spacing

        columns: 2
        spacing: Theme.gap

        SettingsButton { id: language; width: grid.narrowWidth; objectName: "Language"; sizeGroup: "SettingsGrid"; symbol: "account/globe_symbol"; onClicked: popup.OpenChooseLanguage() }
        SettingsButton { id: notifications; width: grid.wideWidth; objectName: "Notifications"; sizeGroup: "SettingsGrid"; symbol: "account/bell_symbol"; onClicked: popup.OpenNotificationsSettings() }
        SettingsButton {
            id: support
            objectName: "Support"
            width: grid.narrowWidth
            sizeGroup: "SettingsGrid"
            tone: Theme.teal
            symbol: "account/chat_symbol"
            onClicked: popup.OpenSupport()

            RedDot { id: supportDot; objectName: "SupportDot"; x: parent.width - 34; y: -6 }
        }
        SettingsButton { id: privacy; width: grid.wideWidth; objectName: "PrivacyPolicy"; sizeGroup: "SettingsGrid"; tone: Theme.teal; symbol: "account/shield_symbol"; onClicked: popup.OpenPrivacyPolicy() }
        SettingsButton { objectName: "Terms"; width: grid.narrowWidth; sizeGroup: "SettingsGrid"; tone: Theme.teal; symbol: "account/scroll_symbol"; textKey: "Settings_Terms"; onClicked: popup.OpenTerms() }
        SettingsButton { id: deleteAccount; width: grid.wideWidth; objectName: "DeleteAccount"; sizeGroup: "SettingsGrid"; tone: Theme.red; symbol: "account/trash_symbol"; textKey: "Settings_DeleteAccount"; onClicked: popup.ClickDeleteAccount() }
    }
    Caption { id: signInCaption; objectName: "SignInCaption" }
    Column {
        spacing: Theme.smallGap

        SettingsButton { id: facebook; objectName: "FacebookLogin"; width: frame.contentWidth; tone: Theme.purple; symbol: "account/friends_symbol"; onClicked: popup.FacebookLogin() }
        SettingsButton { id: google; objectName: "GoogleSignIn"; width: frame.contentWidth; tone: Theme.purple; symbol: "account/person_symbol"; onClicked: popup.GoogleSignIn() }
        SettingsButton { id: apple; objectName: "SignInWithApple"; width: frame.contentWidth; tone: Theme.purple; symbol: "account/key_symbol"; onClicked: popup.SignInWithApple() }
        SettingsButton { id: zelvaro; objectName: "Zelvaro"; width: frame.contentWidth; tone: Theme.gold; symbol: "account/partner_symbol"; textKey: "Settings_Zelvaro"; onClicked: popup.SignInWithZelvaro() }
    }
    Card {
        id: update
        objectName: "UpdateSuggestion"
        width: frame.contentWidth
        height: 240

        BodyText { id: updateText; x: Theme.gap; y: 18; width: parent.width - 2 * x; height: 90; alignment: Qt.AlignHCenter; oneLineShrink: 0.6 }
        Button { id: updateButton; objectName: "Update"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 } height: 100; width: 420; onClicked: popup.OpenPlatformBasedGameUpdate() }
    }
}
