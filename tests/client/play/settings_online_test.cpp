// The settings played by the pointer against the test server, which replays every action: the sound and music
// switches heard in the mix, the language, the reminders that a pause schedules, the way to support, the terms and
// the deletion, and a sign-in whose account has another save, of which that save is chosen.
#include "client/account/account_popups.h"
#include "client/account/account_settings.h"
#include "client/account/notifications/notification_controller.h"
#include "client/account/terms/terms_popups.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/audio/music/music_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/graphics/label.h"
#include "engine/platform/desktop_notifications.h"
#include "engine/platform/desktop_sign_in.h"
#include "engine/platform/desktop_support_chat.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/game_logic.h"
#include "logic/player/game_settings.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/connection_types.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/client/play/peer_play.h"
#include "tests/support/client/board_test.h"
#include "tests/support/client/mix_probe.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using testing::ElementsAre;
using testing::FloatNear;
using Vantor::AuthenticationPlatform;

/// How far a sound heard in the mix may be from the gain that it is played at: the mix bends loud moments softly.
constexpr float Leeway = 0.2f;
constexpr int32_t OtherSaveLevel = 5;

class SettingsOnlineTest : public OnThePeer<BoardTest> {
protected:
    static MenuController& Menus() { return *MenuController::Instance(); }
    [[nodiscard]] bool Shows(std::string_view tag) {
        return StepUntil([tag] { return Menus().OpenMenuTag() == tag && !Menus().IsInTransition(); }, 20);
    }
    void Press(const char* name) {
        Click(name);
        Step();
    }
    void PressIn(const char* popup, const char* name) {
        QQuickItem* button = Find(popup)->findChild<QQuickItem*>(name);
        ASSERT_TRUE(button) << name << " in " << popup;
        Click(button);
        Step();
    }

    /// Every text of the settings, as it reads.
    std::vector<std::string> SettingsTexts() const {
        std::vector<std::string> texts;
        for (Label* label : Find("SettingsPopup")->findChildren<Label*>()) {
            if (IsActive(label) && !label->Text().isEmpty()) texts.push_back(label->Text().toStdString());
        }
        return texts;
    }

    /// A chest that opens on the garage board, by the pointer.
    void OpenAChest() {
        EnterGarage();
        const Coordinate cell = Board().GetAllEmptySlots().front();
        Execute(
            AddItemToBoardDebug(MergeBoardId::Garage, cell, ItemType::BrownChest_01, ItemVisibility::Visible, false));
        Advance(0.7);
        Tap(cell);
        Advance(0.7);
        Click("ActivationButton");
        Advance(0.7);
        ASSERT_TRUE(Board()[cell]->Chest().IsOpening(Player().CurrentTime()));
        LeaveBoard();
    }

    /// The click that began at that time, and the music, are heard in the mix as loud as they are played.
    void ExpectHeard(const MixProbe& mix, double click) {
        ASSERT_GE(click, 0);
        EXPECT_THAT(mix.Heard({AudioTags::SfxButtonClick01}, click), ElementsAre(FloatNear(1, Leeway)));
        MusicManager& music = *FindInScene<MusicManager>();
        for (const DualAudioSource* pair : {&music.DualPlayerA(), &music.DualPlayerB()}) {
            if (!pair->item1.IsPlaying()) continue;
            const float heard = mix.MusicHeard(*pair, mix.Now() - 0.5, mix.Now()).first;
            EXPECT_THAT(heard / MixProbe::GainOf(pair->item1), FloatNear(1, Leeway));
            return;
        }
        ADD_FAILURE() << "No music plays";
    }

    int Mismatches() {
        return _play.Peer().With([](Vantor::PeerState& state) {
            int mismatches = 0;
            for (const Vantor::PeerAccount& account : state.Accounts) mismatches += account.Player.NumMismatches;
            return mismatches;
        });
    }
};

TEST_F(SettingsOnlineTest, EverySettingReachesTheServerAndTheOtherSaveTakesOver) {
    Service<SignIn::DesktopSignIn>().SetAvailable(true);
    StartGame();
    Execute(ChangePlayerLevelTo(3));
    // The level brings the events too, whose start popups would open between the settings.
    SeeTheStartsOfBeginningEvents();
    const std::string facebookUser = Service<SignIn::DesktopSignIn>().UserId(SignIn::Provider::Facebook);
    const Vantor::EntityId otherPlayer = _play.Peer().With([&](Vantor::PeerState& state) {
        return state
            .AddPlayerWithSocialAccount(
                {AuthenticationPlatform::FacebookLogin, facebookUser},
                [](Vantor::IPlayerModelBase& model) {
                    Vantor::Cast<PlayerModel>(model).ProgressState->SetCurrentPlayerLevel(OtherSaveLevel);
                })
            .Player.PlayerId;
    });

    // The mix goes silent with both switches and comes back with them: the buttons' clicks and the music.
    MixProbe mix;
    Press("Settings");
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    Advance(4);
    ExpectHeard(mix, mix.LastStartOf(AudioTags::SfxButtonClick01));
    Press("SoundSwitch");
    Press("MusicSwitch");
    const double silent = mix.Now();
    Advance(4);
    EXPECT_EQ(mix.Capture().Peak(silent, mix.Now()), 0);
    const double back = mix.Now();
    Press("SoundSwitch");
    Press("MusicSwitch");
    // Closing clicks.
    PressIn("SettingsPopup", "CloseButton");
    Advance(3);
    ASSERT_GT(mix.LastStartOf(AudioTags::SfxButtonClick01), back);
    ExpectHeard(mix, mix.LastStartOf(AudioTags::SfxButtonClick01));
    Press("Settings");
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));

    // Another language changes every text of the settings, and shows no key.
    const std::vector<std::string> english = SettingsTexts();
    Press("Language");
    ASSERT_TRUE(Shows(MenuTags::chooseLanguagePopupMenuTag));
    Press("Language_2");
    ASSERT_TRUE(StepUntil(
        [] { return VantorClient::ActiveLanguage() && VantorClient::ActiveLanguage()->LanguageId.ToString() == "de"; },
        30));
    ASSERT_TRUE(ReachMainScene());
    // The player is still in the settings, now in German.
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    const std::vector<std::string> german = SettingsTexts();
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t index = 0; index < german.size(); ++index) {
        if (english[index] != "Facebook" && english[index] != "Google") EXPECT_NE(german[index], english[index]);
        EXPECT_EQ(german[index].find('_'), std::string::npos) << german[index];
    }
    PressIn("SettingsPopup", "CloseButton");

    // The reminders: on, then a pause schedules the chest's.
    OpenAChest();
    Press("Settings");
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    Press("Notifications");
    ASSERT_TRUE(Shows(MenuTags::notificationWhiteListPopupMenuTag));
    // With the master switch off every category is off, and the master brings them all back.
    if (!Player().GameSettings->GetMasterNotificationsOn()) PressIn("Notification_Master", "Switch");
    PressIn("NotificationsPopup", "CloseButton");
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    ASSERT_TRUE(Player().GameSettings->GetMasterNotificationsOn());
    EXPECT_TRUE(Player().GameSettings->GetBlacklistedNotificationCategories().empty());
    SetMinimized(true);
    Step();
    EXPECT_EQ(Service<Notifications::DesktopNotifications>().Pending().size(), 1u);
    SetMinimized(false);
    Step();
    EXPECT_TRUE(Service<Notifications::DesktopNotifications>().Pending().empty());

    // Support.
    Press("Support");
    EXPECT_EQ(Service<Support::DesktopSupportChat>().LastShown(), Support::Shown::Faqs);

    // The terms, to read again without accepting them again, and the deletion, which the player thinks better of.
    Press("Terms");
    ASSERT_FALSE(OpenedAddresses().empty());
    EXPECT_EQ(OpenedAddresses().back(), AccountSettings::TermsUrl);
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    Press("DeleteAccount");
    ASSERT_TRUE(Shows(MenuTags::accountDeleteConfirmPopup));
    PressBackKey();
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    EXPECT_EQ(Player().DeletionStatus, Vantor::PlayerDeletionStatus::None);

    // The Facebook account has the other save; that one is chosen.
    Press("FacebookLogin");
    ASSERT_TRUE(Shows(MenuTags::socialAuthConflictPopupMenuTag));
    Screenshot("settings_online_conflict");
    Press("SelectRemote");
    ASSERT_TRUE(Shows(MenuTags::socialAuthConfirmPopupMenuTag));
    Press("Confirm");
    ASSERT_TRUE(StepUntil([&] { return VantorClient::PlayerModel() && Player().PlayerId == otherPlayer; }, 30));
    ASSERT_TRUE(ReachMainScene());
    EXPECT_EQ(Player().PlayerLevel(), OtherSaveLevel);

    EXPECT_EQ(Mismatches(), 0);
    EXPECT_THAT(_play.Peer().With([](Vantor::PeerState& state) { return state.Violations; }), testing::IsEmpty());
}

} // namespace
} // namespace Client
