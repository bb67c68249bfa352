/*
 * Checks the reminders at two levels. The trigger tests call the rules directly with a fixed time
 * and compare the resulting waits. The popup tests run the game: they click the switches, read the
 * player's stored settings, and minimize the window to see what is scheduled with the device. The
 * master switch and the categories' blacklist are two separate settings, and much of what is
 * checked is how a change to one shows in the other.
 */
#include "client/account/notifications/generic_notification.h"
#include "client/account/notifications/notification_controller.h"
#include "client/account/notifications/notification_triggers.h"
#include "client/account/notifications/notifications_popup.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/graphics/label.h"
#include "engine/platform/desktop_notifications.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/game_settings.h"
#include "tests/support/client/builtin_languages.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace testing;
using namespace Vantor;
using GameLogic::ItemType;
using GameLogic::NotificationCategories;
using NotificationTriggerDefinitions::ActivationNotificationsFor;
using NotificationTriggerDefinitions::ProducerFill;

// A fixed instant, passed to the rules as the present, so that the waits come out exact to the
// millisecond.
const VantTime Now = VantTime::FromMillisecondsSinceEpoch(1'700'000'000'000);

std::vector<int64_t> Waits(const std::vector<GenericNotification>& notifications) {
    std::vector<int64_t> waits;
    for (const GenericNotification& notification : notifications) waits.push_back(notification.aheadInMilliseconds);
    return waits;
}

// Every fill has the same item type, so only the wait can tell them apart. A negative wait gives a
// producer that was full in the past.
ProducerFill In(int64_t milliseconds) {
    return {ItemType::GardenToolBarrel_04, Now + VantDuration::FromMilliseconds(milliseconds)};
}

constexpr int64_t Minute = 60'000;
constexpr int64_t Hour = 60 * Minute;

TEST(NotificationTriggerTest, EachWindowTakesTheFirstProducerWhoseWaitFallsIntoIt) {
    struct Case {
        std::vector<ProducerFill> Fills;
        std::vector<int64_t> Expected;
    };
    // In the first case 45 and 90 minutes share a window, so only 45 is kept, and 7 hours falls
    // into the next. The first window includes 2 hours, but one millisecond more belongs to none.
    // The later window takes in both 6 and 23 hours. Fills in the past, at this very moment or
    // without a time are passed over.
    const Case cases[] = {
        {{In(45 * Minute), In(90 * Minute), In(7 * Hour)}, {45 * Minute, 7 * Hour}},
        {{In(30 * Minute), In(2 * Hour)}, {30 * Minute}},
        {{In(2 * Hour + 1)}, {}},
        {{In(2 * Hour), In(23 * Hour), In(24 * Hour)}, {2 * Hour, 23 * Hour}},
        {{In(-Minute), In(0), ProducerFill{ItemType::GardenToolBarrel_04, nullptr}, In(6 * Hour)}, {6 * Hour}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(Waits(ActivationNotificationsFor(test.Fills, Now, nullptr)), ElementsAreArray(test.Expected));
    }
}

TEST(NotificationTriggerTest, AProducerThatFillsAfterItsBoardEndsGivesNone) {
    const VantTime endsInAnHour = Now + VantDuration::FromHours(1);
    // A wait of 90 minutes lies within the first window, so only the board's end after 60 can rule
    // it out; 40 minutes comes before the end and stays.
    EXPECT_THAT(ActivationNotificationsFor({In(90 * Minute)}, Now, endsInAnHour), IsEmpty());
    EXPECT_THAT(Waits(ActivationNotificationsFor({In(40 * Minute)}, Now, endsInAnHour)), ElementsAre(40 * Minute));
}

TEST(NotificationTriggerTest, OnlyChestsAndProducersHaveTriggersAndTheNotificationPrintsItsWait) {
    EXPECT_THAT(NotificationTriggerDefinitions::GetWantedNotificationTriggers(
                    {NotificationCategories::SpawnerItemReady, NotificationCategories::ActivationItemReady,
                     NotificationCategories::ChestReadyForOpening}),
                SizeIs(2));
    // The wait is cut to whole seconds, not rounded: 90,999 milliseconds read as 90.
    EXPECT_EQ((GenericNotification{"Chest", "is open", 90'999}.PrettyPrint()), "Chest is open in 90 seconds");
}

class NotificationsPopupTest : public GameTest {
protected:
    Engine::Notifications::DesktopNotifications& Device() const {
        return Engine::Service<Engine::Notifications::DesktopNotifications>();
    }
    MenuController& Menus() const { return *MenuController::Instance(); }

    // Opens the popup directly, without the way through the settings, and gives it 0.6 seconds to
    // appear. Callers that only need it open ignore the result.
    NotificationsPopup& Open() {
        ShowNotificationWhitelistPopupMenu(Menus());
        Advance(0.6);
        return *Find<NotificationsPopup>("NotificationsPopup");
    }

    // The state is read from what the player sees: the switch's first child is active while the
    // switch is on. This is separate from the stored setting, which the tests check by itself.
    bool RowIsOn(const char* name) const {
        return Find(name)->findChild<QQuickItem*>("Switch") != nullptr &&
               Engine::IsActive(Find(name)->findChild<QQuickItem*>("Switch")->childItems().at(0));
    }
    bool RowIsInteractable(const char* name) const {
        return Find(name)->findChild<QQuickItem*>("Switch")->property("interactable").toBool();
    }
    const GameLogic::GameSettings& Settings() const { return *Player().GameSettings; }
};

TEST_F(NotificationsPopupTest, TheMasterSwitchGovernsTheCategoriesAndOnlyTheCloseButtonStoresThem) {
    StartGame();
    // The master is off in a new game, and the categories can't be clicked until it is on.
    Execute(GameLogic::GameSettingsSetMasterNotificationsOn(true));
    Open();
    // `Find` throws for an item that isn't there, so this says that the category has no row.
    EXPECT_THROW(Find("Notification_SpawnerItemReady"), std::exception);
    EXPECT_TRUE(RowIsInteractable("Notification_ChestReadyForOpening"));
    Screenshot("notifications_popup");

    Click(Find("Notification_ActivationItemReady")->findChild<QQuickItem*>("Switch"));
    PressBackKey();
    Advance(0.6);
    // Leaving by the back key drops the category's change; the same click followed by the close
    // button stores it below.
    EXPECT_THAT(Settings().GetBlacklistedNotificationCategories(), IsEmpty());

    Open();
    Click(Find("Notification_ActivationItemReady")->findChild<QQuickItem*>("Switch"));
    Click("CloseButton");
    Advance(0.6);
    EXPECT_THAT(Settings().GetBlacklistedNotificationCategories(),
                ElementsAre(NotificationCategories::ActivationItemReady));

    Open();
    Click(Find("Notification_Master")->findChild<QQuickItem*>("Switch"));
    // Read while the popup is still open: the master's click is stored at once, and it blacklists
    // both categories. The chest comes first in the list although the other category was
    // blacklisted earlier.
    EXPECT_FALSE(Settings().GetMasterNotificationsOn());
    EXPECT_THAT(Settings().GetBlacklistedNotificationCategories(),
                ElementsAre(NotificationCategories::ChestReadyForOpening, NotificationCategories::ActivationItemReady));
    EXPECT_FALSE(RowIsInteractable("Notification_ChestReadyForOpening"));
}

TEST_F(NotificationsPopupTest, TheRowsNamesShowAtOneSizeOnUpToTwoLinesInEveryLanguage) {
    StartGame();
    const BuiltinLanguages languages;
    ASSERT_EQ(languages.All().size(), 9u);
    for (const LanguageId language : languages.All()) {
        languages.Use(language);
        Open();
        // Reset for each language: the first row sets the size that the other two must match,
        // while languages may differ from one another.
        std::optional<qreal> rowSize;
        for (const char* row :
             {"Notification_Master", "Notification_ChestReadyForOpening", "Notification_ActivationItemReady"}) {
            const auto* name = Find(row)->findChild<Engine::Label*>("Category");
            ASSERT_NE(name, nullptr) << row;
            const std::string where = language.ToString() + " " + name->Text().toStdString();
            // A name may shrink to fit, but not below three quarters of its nominal size.
            EXPECT_GE(name->ShownPixelSize(), 0.75 * name->property("fontSize").toReal()) << where;
            EXPECT_LE(name->ShownLineCount(), 2) << where;
            if (!rowSize) rowSize = name->ShownPixelSize();
            EXPECT_NEAR(name->ShownPixelSize(), *rowSize, 0.01) << where;
        }
        // Closed before the next language is used, so that the rows are built anew with its texts.
        Menus().ForceCloseAllPopups();
        Advance(0.6);
    }
}

TEST_F(NotificationsPopupTest, TheMasterLineReadsOnOnlyWhileAReminderComes) {
    StartGame();
    Execute(GameLogic::GameSettingsSetMasterNotificationsOn(true));
    // The stored master stays on while every category is blacklisted. No reminder can come in that
    // state, so the row must read off in spite of the setting.
    Execute(GameLogic::GameSettingsSetBlacklistedNotificationCategories(
        std::vector{NotificationCategories::ChestReadyForOpening, NotificationCategories::ActivationItemReady}));
    Open();
    EXPECT_FALSE(RowIsOn("Notification_Master"));
    EXPECT_FALSE(RowIsInteractable("Notification_ChestReadyForOpening"));

    // On again, the master brings every reminder back with it.
    Click(Find("Notification_Master")->findChild<QQuickItem*>("Switch"));
    EXPECT_TRUE(Settings().GetMasterNotificationsOn());
    EXPECT_THAT(Settings().GetBlacklistedNotificationCategories(), IsEmpty());
    for (const char* row :
         {"Notification_Master", "Notification_ChestReadyForOpening", "Notification_ActivationItemReady"}) {
        EXPECT_TRUE(RowIsOn(row)) << row;
    }

    // The last reminder switched off takes the master with it.
    Click(Find("Notification_ChestReadyForOpening")->findChild<QQuickItem*>("Switch"));
    EXPECT_TRUE(RowIsOn("Notification_Master"));
    Click(Find("Notification_ActivationItemReady")->findChild<QQuickItem*>("Switch"));
    EXPECT_FALSE(RowIsOn("Notification_Master"));
    // Switching off the last category stores the master at once, but the blacklist is checked only
    // after the close button.
    EXPECT_FALSE(Settings().GetMasterNotificationsOn());
    EXPECT_FALSE(RowIsInteractable("Notification_ActivationItemReady"));
    Click("CloseButton");
    Advance(0.6);
    EXPECT_THAT(Settings().GetBlacklistedNotificationCategories(), SizeIs(2));
}

TEST_F(NotificationsPopupTest, APauseSchedulesTheRemindersAndAReturnTakesThemBack) {
    StartGame();
    // Starts opening the first chest found, which gives the game something to remind of. The
    // `return` leaves the lambda there, so `FAIL` is reached only when no board has a chest.
    RestartWith([](GameLogic::PlayerModel& player) {
        for (const Shared<GameLogic::MergeItem>& item :
             player.GetMergeBoardsWithEndTime().front().Board->GetAllMergeItems()) {
            if (item->Chest().IsChest()) return item->Chest().StartChestOpen(player.CurrentTime());
        }
        FAIL() << "The garage has no chest";
    });
    ASSERT_THAT(Device().Channels(), Contains(Key(NotificationController::androidChannel)));
    SetMinimized(true);
    Step();
    // The chest is already opening, so the empty list is the master's doing. The same pause with
    // the master on gives one reminder below.
    EXPECT_THAT(Device().Pending(), IsEmpty()) << "The master switch is off";
    // Back to the front, so that the next minimizing counts as a new pause under the changed
    // setting.
    SetMinimized(false);
    Step();

    Execute(GameLogic::GameSettingsSetMasterNotificationsOn(true));
    SetMinimized(true);
    Step();
    ASSERT_THAT(Device().Pending(), SizeIs(1));
    const auto& scheduled = Device().Pending()[0];
    EXPECT_EQ(scheduled.ChannelId, NotificationController::androidChannel);
    EXPECT_EQ(scheduled.Notification.Title, LocMan::Get("Notification_Chest_Title"));
    EXPECT_EQ(scheduled.Notification.SmallIcon, "qy_icon_small");
    SetMinimized(false);
    Step();
    // The return takes back the reminder, although the chest is still there.
    EXPECT_THAT(Device().Pending(), IsEmpty());
}

} // namespace
} // namespace Client
