/*
 * Plays the terms, settings and account deletion popups in a started game. Each test opens a popup
 * on the shared menu controller, lets some game time pass, clicks by object name or presses back,
 * and then reads the open menu's tag, the labels or the player model. The deletion tests share one
 * path: confirming sets the player's deletion status, and that status decides which popup a later
 * request shows. The game has to be started before a popup is opened, and popups left open have to
 * be closed where a later check reads the tag again.
 */
#include <gtest/gtest.h>

#include "client/account/settings/settings_popup.h"
#include "client/account/terms/terms_openers.h"
#include "client/account/terms/terms_popups.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/graphics/label.h"
#include "engine/platform/desktop_support_chat.h"
#include "logic/player/player_identity.h"
#include "tests/support/client/builtin_languages.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Vantor::PlayerDeletionStatus;
using Vantor::VantDuration;

class TermsPopupsTest : public GameTest {
protected:
    static MenuController& Menus() { return *MenuController::Instance(); }

    // Needs a started game and leaves the scheduled popup open behind it. A test that opens
    // another popup in the same run closes this one first.
    void ScheduleDeletion() {
        ShowAccountDeleteConfirmPopup(Menus());
        Advance(0.6);
        Click("ConfirmDeletion");
        Advance(0.6);
    }
};

TEST_F(TermsPopupsTest, TheTermsCanOnlyBeAccepted) {
    StartGame();
    ShowTOSv2PopupMenu(Menus());
    Advance(0.6);
    EXPECT_FALSE(IsActive(Find("CloseButton")));

    // The back key and input on the blocking layer are two separate ways out of a popup, so both
    // are tried before the tag is checked.
    PressBackKey();
    Advance(0.6);
    Menus().InputInBlockingLayer();
    Advance(0.6);
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::acceptTermsMenuTag);
    ScreenshotEachShape("accept_terms");

    Click("TermsLink");
    // Following the link opens one address and leaves the popup up, since the next click still has
    // to find its accept button.
    EXPECT_EQ(OpenedAddresses().size(), 1u);
    Click("AcceptTerms");
    Advance(0.6);
    EXPECT_FALSE(Menus().HasMenuOpen());
    EXPECT_EQ(Player().PlayerIdentity->GetTOSAcceptance(), TOSAcceptance::AcceptedVersion2);
}

TEST_F(TermsPopupsTest, TheLinksToTheTermsAndThePolicyShowTheirNamesAtFullSizeInEveryLanguageOnAPhone) {
    StartGame();
    ResizeWindow(405, 720);
    ShowTOSv2PopupMenu(Menus());
    Advance(0.6);
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::acceptTermsMenuTag);
    const BuiltinLanguages languages;
    for (const Vantor::LanguageId language : languages.All()) {
        languages.Use(language);
        const struct {
            const char* Button;
            const char* Key;
        } links[] = {{"TermsLink", "Terms_Link_Terms"}, {"PrivacyLink", "Terms_Link_Privacy"}};
        // One popup stays open through the whole loop, so the keys are set again after each change
        // of language, and the step below comes before any size is read.
        for (const auto& link : links) {
            qobject_cast<Label*>(Find(link.Button)->property("label").value<QObject*>())->SetTextKey(link.Key);
        }
        Step();
        for (const auto& link : links) {
            const auto* caption = qobject_cast<Label*>(Find(link.Button)->property("label").value<QObject*>());
            const std::string where = language.ToString() + " " + link.Button + ": " + caption->Text().toStdString();
            // A caption that was shrunk to fit its button shows fewer pixels than its font size.
            // With a font size of 30, a shown size of 29.4 fails and 29.6 passes.
            EXPECT_NEAR(caption->ShownPixelSize(), caption->property("fontSize").toReal(), 0.5) << where;
        }
        // The settings open the same pages under the same names, or their short forms.
        for (const auto& [inSettings, link] :
             {std::pair{"Settings_Terms", links[0].Key}, std::pair{"Settings_PrivacyPolicy", links[1].Key}}) {
            EXPECT_TRUE(QString::fromStdString(LocMan::Get(link))
                            .contains(QString::fromStdString(LocMan::Get(inSettings)), Qt::CaseInsensitive))
                << language.ToString() << ": " << LocMan::Get(inSettings) << " / " << LocMan::Get(link);
        }
    }
}

TEST_F(TermsPopupsTest, ConfirmingSchedulesTheDeletionAndShowsWhenItComes) {
    StartGame();
    ShowSettingsPopupMenu(Menus());
    Advance(0.6);
    Click("DeleteAccount");
    Advance(0.6);
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::accountDeleteConfirmPopup);
    // The server waits a week before it deletes. No line breaks between the number and its unit.
    EXPECT_EQ(Find<Label>("DeletionEstimate")->Text(),
              "Your account and all your progress will be deleted in 7\u00A0days.");
    ScreenshotEachShape("account_delete_confirm");
    Click("DeletionSupport");
    const auto& support = Service<Support::DesktopSupportChat>();
    EXPECT_EQ(support.LastShown(), Support::Shown::Faqs);
    EXPECT_EQ(support.LastConfig().CustomIssueFields.at("context").second, "account_delete_confirm");

    Click("ConfirmDeletion");
    Advance(0.6);
    EXPECT_EQ(Player().DeletionStatus, PlayerDeletionStatus::ScheduledByUser);
    // Outside the loading screen the way on is a reload, not a call-off.
    ASSERT_EQ(Menus().OpenMenuTag(), MenuTags::accountDeleteScheduledPopup);
    EXPECT_TRUE(IsActive(Find("DeletionDone")));
    EXPECT_FALSE(IsActive(Find("CancelDeletion")));

    // A deletion that is already scheduled is not asked for twice.
    Menus().ForceCloseAllPopups();
    // Without the forced close above, the scheduled popup from the first round would still be
    // open, and the tag check could pass whatever this call did.
    ShowAccountDeleteConfirmPopup(Menus());
    Advance(0.6);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::accountDeleteScheduledPopup);
}

TEST_F(TermsPopupsTest, TheLoadingScreenTellsTheTimeLeftOrThatTheDeletionIsDue) {
    StartGame();
    ScheduleDeletion();

    struct Case {
        VantDuration Away;
        const char* Status;
    };
    // The rows add up, because the schedule survives the restarts. Seven days less 4 days 20 hours
    // 30 minutes leave 2 days 3 hours 30 minutes, shown as 2 days 3 hours; the spare half hour
    // absorbs the seconds played. Three more days pass the date, so the deletion is due.
    for (const Case& row :
         {Case{VantDuration::FromHours(4 * 24 + 20) + VantDuration::FromMinutes(30),
               "Your account and all your progress will be deleted in 2\u00A0days\u00A03\u00A0hours."},
          Case{VantDuration::FromDays(3), "Your account is about to be deleted."}}) {
        ViewTest::Restart();
        // Time has to pass between the restart and the loading, so that the loading screen meets
        // the deletion at its new age.
        Scheduler().Advance(row.Away);
        LoadStartScene();
        ASSERT_TRUE(StepUntil([] { return Menus().OpenMenuTag() == MenuTags::accountDeleteScheduledPopup; }));
        Advance(0.6);
        EXPECT_EQ(Find<Label>("DeletionStatus")->Text(), row.Status);
        // The player who asked for it may call it off here, and only here.
        EXPECT_TRUE(IsActive(Find("CancelDeletion")));
        EXPECT_FALSE(IsActive(Find("DeletionDone")));
    }
    // The popup of the last row is still open here, so this also shows that a deletion already due
    // can be called off and that loading then goes on.
    Click("CancelDeletion");
    ASSERT_TRUE(ReachMainScene());
}

TEST_F(TermsPopupsTest, ADeletionThatThePlayerDidNotAskForCannotBeClosed) {
    StartGame();
    ScheduleDeletion();
    Menus().ForceCloseAllPopups();
    ShowAccountDeleteScheduledPopup(Menus(), /*userInitiated=*/false, /*fromGameLoading=*/false);
    Advance(0.6);
    PressBackKey();
    Menus().InputInBlockingLayer();
    Advance(0.6);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::accountDeleteScheduledPopup);

    Menus().ForceCloseAllPopups();
    // The same popup with only the flag changed closes on the back key, which ties the refusal
    // above to who asked for the deletion.
    ShowAccountDeleteScheduledPopup(Menus(), /*userInitiated=*/true, /*fromGameLoading=*/false);
    Advance(0.6);
    PressBackKey();
    Advance(0.6);
    EXPECT_FALSE(Menus().HasMenuOpen());
}

} // namespace
} // namespace Client
