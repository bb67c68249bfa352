// Texts of tight places, in every language, laid out in their places at their sizes: the pills and badges of the HUD
// and the offers, the to-do list's event titles, the inbox's buttons and the inventory's: none may shrink below what a
// player can read, break onto a second line where one has no room, or crowd what stands beside it.
#include <gmock/gmock.h>

#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <ranges>
#include <set>

#include "client/account/account_popups.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/events/seasonal/seasonal_openers.h"
#include "client/shop/iap_manager.h"
#include "client/story/dialogue_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "client/ui/timers/timer_control.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/geometry.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "logic/actions/debug/player_debug_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/decorations/decoration_info.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/rotating/rotating_offer_definition.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/client/board/board_panels_test.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using Vantor::VantDuration;

/// In canvas units, where the screen is 1080 wide: about two thirds of the smallest captions, below which the short
/// words of a pill can no longer be told apart on a phone.
constexpr qreal MinimumReadableSize = 22;
/// In canvas units: the least that a side button's time shows at, a little under the item bar's times on the board,
/// since the buttons' times are read at a glance beside the estate.
constexpr qreal SideButtonTimeSize = 27;
/// The theme's share of its size below which a caption takes a second line.
constexpr qreal OneLineShrink = 0.75;

/// Runs the body in each language that the game ships, with the game's texts in that language.
void InEveryLanguage(const std::function<void(const std::string& language)>& body) {
    Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                Engine::CacheFolder());
    store.Open(Vantor::LocalizationStorageFormat::Binary);
    ASSERT_EQ(store.BuiltinLanguages().Count(), 9);
    for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
        LocMan::UseLanguage(store.LoadBuiltin(language));
        body(language.ToString());
    }
}

Engine::Label& LabelOf(QQuickItem* item, const char* property = "label") {
    auto* label = qobject_cast<Engine::Label*>(item->property(property).value<QObject*>());
    if (!label) throw std::runtime_error(item->objectName().toStdString() + " has no " + property);
    return *label;
}

/// The longest that each unit of a countdown is written.
std::vector<std::string> LongestCountdowns() {
    std::vector<std::string> texts;
    for (const VantDuration left :
         {VantDuration::FromHours(6 * 24 + 23), VantDuration::FromDays(6), VantDuration::FromMinutes(23 * 60 + 59),
          VantDuration::FromHours(23), VantDuration::FromSeconds(59 * 60 + 59), VantDuration::FromMinutes(59),
          VantDuration::FromSeconds(59)}) {
        texts.push_back(LocMan::GetFormattedDeltaTime(left));
    }
    return texts;
}

class TextFitTest : public GameTest {
protected:
    void SetUp() override {
        ShowsSpecialOffersAtStart = true;
        StartGame();
        // The special offers, their side panel and the events are all there at level 3.
        RestartWith([](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
        SeeTheStartsOfBeginningEvents();
        ASSERT_TRUE(StepUntil([] { return IAPManager::PurchaseManager().ReadyForPurchases(); }));
        Advance(1.5);
    }

    void TearDown() override {
        LocMan::UseLanguage(VantorClient::ActiveLanguage());
        GameTest::TearDown();
    }

    /// Shows each text in the label, in each language, and reports every one that shrinks below the readable size.
    void ExpectReadable(Engine::Label& label, const std::function<std::vector<std::string>()>& textsOfTheLanguage) {
        InEveryLanguage([&](const std::string& language) {
            for (const std::string& text : textsOfTheLanguage()) {
                label.SetText(text);
                Step();
                const std::string where =
                    language + " '" + text + "' in " + label.parentItem()->objectName().toStdString();
                EXPECT_GE(label.ShownPixelSize(), MinimumReadableSize) << where;
            }
        });
    }

    static std::vector<std::string> Countdowns() { return LongestCountdowns(); }
};

TEST_F(TextFitTest, EveryOfferBadgeIsReadableInEveryLanguage) {
    ASSERT_TRUE(MenuController::Instance()->HasMenuOpen()) << "the special offers open by themselves";
    auto* badge = Find<Engine::Label>("SaleText");
    ASSERT_TRUE(Engine::IsActive(badge)) << "the first offer has a badge";
    ExpectReadable(*badge, [] {
        std::vector<std::string> texts;
        for (const char* key : {"Offer_Badge_BestValue", "Offer_Badge_Popular", "Offer_Badge_Sale"}) {
            texts.push_back(LocMan::Get(key));
        }
        return texts;
    });
}

// The side buttons of the house view stand in columns, one above the other, each with its time on a pill over its foot.
// The times show at one size, and those of a column in one layout: a time too long for one line takes two, and so do
// the others of its column, whose pills hang their second lines below their buttons, which make room for them, so that
// no pill covers more of its button than one line does. This holds on a phone's screen and on a wide one.
TEST_F(TextFitTest,
       EveryCountdownOfTheHudReadsNearTheBoardsSizeUnderItsButtonApartFromItsClockAtOneSizeInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    std::vector<QQuickItem*> pills{Find("SpecialOffersTimer"), Find("OfferSideTimer")};
    for (Engine::Label* label : Engine::FindAllInScene<Engine::Label>()) {
        // A pill shows its time on one of its two labels.
        const QString name = label->objectName();
        if (name == "EventTimerText" || name == "EventTimerTextLines") pills.push_back(label->parentItem());
    }
    ASSERT_GE(pills.size(), 4U) << "both offer buttons and at least two event buttons";
    // The countdowns stand still, so that they keep the texts that the test shows.
    for (QQuickItem* pill : pills) Engine::RequireComponent<TimerControl>(pill)->Stop();
    // In canvas units: a pill's time keeps this far from its clock.
    constexpr float ClockGap = 4;
    // A line that ends on a digit.
    static const QRegularExpression NumberBroken(R"(\d\s*\n)");
    for (const QSize window : {QSize(405, 720), QSize(1280, 720)}) {
        ResizeWindow(window.width(), window.height());
        Step(2);
        const std::string size = std::to_string(window.width()) + "x" + std::to_string(window.height());
        InEveryLanguage([&](const std::string& language) {
            const std::string shortest = Countdowns().back();
            // How far below its button's top each pill begins with one line, the most of its button that it may cover.
            for (QQuickItem* pill : pills) LabelOf(pill).SetText(shortest);
            Step();
            std::map<QQuickItem*, float> oneLineTop;
            for (QQuickItem* pill : pills) {
                ASSERT_EQ(LabelOf(pill, "shown").ShownLineCount(), 1) << language << " '" << shortest << "'";
                oneLineTop[pill] = Engine::WorldRect(pill->parentItem()).Max().y() - Engine::WorldRect(pill).Max().y();
            }
            for (const std::string& text : Countdowns()) {
                for (QQuickItem* pill : pills) {
                    // The longest time on one pill, a short one on the others, which take the long one's size.
                    for (QQuickItem* other : pills) LabelOf(other).SetText(other == pill ? text : shortest);
                    Step();
                    // A time too long for one line at a readable size shows one unit on each of two lines.
                    Engine::Label& label = LabelOf(pill, "shown");
                    const std::string where =
                        language + " '" + text + "' in " + pill->objectName().toStdString() + " at " + size;
                    ASSERT_TRUE(Engine::IsActive(pill) && Engine::IsActive(&label)) << where;
                    EXPECT_GE(label.ShownPixelSize(), SideButtonTimeSize) << where;
                    EXPECT_EQ(label.ShownLineCount(), label.Text().count(u'\n') + 1) << where << ": a unit is split";
                    EXPECT_LE(label.ShownLineCount(), 2) << where;
                    for (QQuickItem* other : pills) {
                        EXPECT_NEAR(LabelOf(other, "shown").ShownPixelSize(), label.ShownPixelSize(), 0.01)
                            << where << " beside " << other->objectName().toStdString();
                        // A line ends after a unit's name, never inside a number or between it and its unit, also
                        // where the pill is of two lines and its time of one unit.
                        const QString shownText = LabelOf(other, "shown").Text();
                        EXPECT_FALSE(NumberBroken.match(shownText).hasMatch())
                            << where << " beside '" << shownText.toStdString() << "' in "
                            << other->objectName().toStdString();
                        // A neighbour's short time keeps to one line beside a long one. (An event's button may
                        // have written its own time since.)
                        if (other != pill && LabelOf(other).Text().toStdString() == shortest) {
                            EXPECT_FALSE(other->property("twoLines").toBool())
                                << where << " beside '" << LabelOf(other).Text().toStdString() << "' in "
                                << other->objectName().toStdString();
                        }
                        // Side buttons, their pills included, keep apart.
                        if (other != pill) {
                            const Engine::Rect mine = Engine::WorldRect(pill->parentItem());
                            const Engine::Rect theirs = Engine::WorldRect(other->parentItem());
                            const bool apart = mine.Max().x() <= theirs.Min().x() ||
                                               theirs.Max().x() <= mine.Min().x() ||
                                               mine.Max().y() <= theirs.Min().y() || theirs.Max().y() <= mine.Min().y();
                            EXPECT_TRUE(apart) << where << " runs into " << other->objectName().toStdString();
                        }
                    }

                    const auto* clockItem = pill->property("clock").value<QQuickItem*>();
                    ASSERT_NE(clockItem, nullptr) << where;
                    const Engine::Rect clock = Engine::WorldRect(clockItem);
                    const Engine::Rect body = Engine::WorldRect(pill);
                    const Engine::Rect button = Engine::WorldRect(pill->parentItem());
                    // The pill, its clock included, keeps within its button.
                    EXPECT_GE(std::min(clock.Min().x(), body.Min().x()), button.Min().x() - 0.5f) << where;
                    EXPECT_LE(body.Max().x(), button.Max().x() + 0.5f) << where;
                    EXPECT_GE(body.Min().y(), button.Min().y()) << where;
                    EXPECT_LE(body.Max().y(), button.Max().y() + 0.5f) << where;
                    // With a second line the pill covers no more of its button than with one. The world's y grows
                    // upwards.
                    EXPECT_GE(button.Max().y() - body.Max().y(), oneLineTop[pill] - 0.5f)
                        << where << " covers more of its button";
                    // The button's picture, an offer's present or an event's, stays whole above the pill, whose time
                    // may take a second line.
                    if (const auto* picture = pill->parentItem()->property("picture").value<QQuickItem*>()) {
                        EXPECT_GE(Engine::WorldRect(picture).Min().y(), body.Max().y())
                            << where << " covers the picture";
                    }
                    // The time is centred in its room and shrinks to fill it.
                    const Engine::Rect room = Engine::WorldRect(&label);
                    const float shown =
                        std::min<float>(room.Width, room.Width / label.width() * label.implicitWidth() *
                                                        label.ShownPixelSize() / label.property("fontSize").toReal());
                    EXPECT_GE(room.Min().x() + (room.Width - shown) / 2 - clock.Max().x(), ClockGap) << where;
                }
            }
        });
    }
}

// A side button whose pill shows no time, hidden as an event's without a start or an end is, or with an empty text,
// keeps its one-line height beside a neighbour whose time takes two lines, and does not itself put its column on two.
TEST_F(TextFitTest, ASideButtonWhosePillShowsNoTimeNeitherTakesASecondLineNorGrowsWithItsColumn) {
    Click("CloseButton");
    Advance(1);
    std::vector<QQuickItem*> pills{Find("SpecialOffersTimer")};
    for (Engine::Label* label : Engine::FindAllInScene<Engine::Label>(Engine::Search::All)) {
        if (label->objectName() == "EventTimerText" && Engine::IsActive(label->parentItem()->parentItem())) {
            pills.push_back(label->parentItem());
        }
    }
    ASSERT_GE(pills.size(), 3U) << "the special offers' button and at least two event buttons";
    for (QQuickItem* pill : pills) Engine::RequireComponent<TimerControl>(pill)->Stop();
    // Far too long for one line in any language, and short enough for one in every one.
    const std::string longTime = "9999 d 23 h";
    const std::string shortTime = "5 s";

    struct Blank {
        const char* How;
        std::function<void(QQuickItem* pill)> Apply;
    };
    const Blank blanks[] = {
        {"hidden", [](QQuickItem* pill) { Engine::SetActive(pill, false); }},
        {"empty", [](QQuickItem* pill) { LabelOf(pill).SetText(""); }},
    };
    for (QQuickItem* blank : pills) {
        QQuickItem* button = blank->parentItem();
        for (const Blank& how : blanks) {
            const std::string where = std::string(how.How) + " in " + button->objectName().toStdString();
            for (QQuickItem* pill : pills) {
                Engine::SetActive(pill, true);
                LabelOf(pill).SetText(shortTime);
            }
            Step();
            ASSERT_FALSE(blank->property("twoLines").toBool()) << where;
            const qreal oneLine = button->height();

            // Its own long time would need two lines, but it does not show.
            LabelOf(blank).SetText(longTime);
            how.Apply(blank);
            Step();
            for (QQuickItem* pill : pills) {
                EXPECT_FALSE(pill->property("twoLines").toBool())
                    << where << " puts " << pill->parentItem()->objectName().toStdString() << " on two lines";
            }

            // A neighbour's long time takes two lines, and a pill that shows nothing keeps its one.
            QQuickItem* neighbour = pills[blank == pills.front() ? 1 : 0];
            LabelOf(neighbour).SetText(longTime);
            Step();
            EXPECT_TRUE(neighbour->property("twoLines").toBool()) << where;
            EXPECT_GT(neighbour->parentItem()->height(), oneLine + 1) << where;
            EXPECT_FALSE(blank->property("twoLines").toBool()) << where;
            EXPECT_NEAR(blank->property("secondLine").toReal(), 0, 0.01) << where;
            EXPECT_NEAR(button->height(), oneLine, 0.01) << where << " grows under an empty pill";
        }
    }
}

// A side button's time takes a second line for its own range alone: beside a neighbour whose time needs two, in its
// own column or the other side's, a time whose range one line shows at a readable size keeps to one, at every size of
// the window, and the letters of all the side buttons' times stay at one size. A time that drops a part that is 0 keeps
// the room of its range, its one part on one line. Where a language writes a unit as wide as a letter of its own, two
// units no longer fit one line of a pill at that size.
TEST_F(TextFitTest, ASideButtonsTimeTakesASecondLineForItsOwnLengthAloneBesideItsNeighbours) {
    Click("CloseButton");
    Advance(1);
    // The events' own buttons would write their times anew each second, so buttons of no event stand in.
    std::vector<QQuickItem*> pills{Find("SpecialOffersTimer"), Find("OfferSideTimer")};
    for (const char* kind : {"ShopEventButtons", "BoardEventButtons"}) {
        for (QQuickItem* button : Engine::ChildrenOf(Find(kind))) Engine::SetActive(button, false);
        QQuickItem* button = Engine::Instantiate("event_hud_button", Find(kind));
        pills.push_back(Engine::FindChild(button, "EventTimer"));
    }
    for (QQuickItem* pill : pills) {
        ASSERT_NE(pill, nullptr);
        Engine::SetActive(pill, true);
        Engine::RequireComponent<TimerControl>(pill)->Stop();
    }
    struct Case {
        const char* Language;
        VantDuration Time;
        /// The lines that the pill keeps room for, and those that its time shows on.
        int Lines;
        int ShownLines;
    };
    const Case cases[] = {
        {"en", VantDuration::FromHours(24 + 3), 1, 1},
        {"en", VantDuration::FromDays(6), 1, 1},
        {"pt", VantDuration::FromMinutes(25), 1, 1},
        {"fr", VantDuration::FromSeconds(45), 1, 1},
        {"pt", VantDuration::FromHours(2 * 24 + 3), 2, 2},
        {"pt", VantDuration::FromMinutes(3 * 60 + 14), 2, 2},
        {"en", VantDuration::FromMinutes(3 * 60 + 14), 2, 2},
        {"ja", VantDuration::FromHours(24 + 3), 2, 2},
        {"ja", VantDuration::FromDays(6), 2, 1},
        {"ko", VantDuration::FromHours(3), 2, 1},
        {"ko", VantDuration::FromMinutes(3 * 60 + 20), 2, 2},
    };
    for (const QSize window : {QSize(405, 720), QSize(1280, 720)}) {
        ResizeWindow(window.width(), window.height());
        Step(2);
        InEveryLanguage([&](const std::string& language) {
            // Two lines in the languages of the table.
            const std::string longTime = LocMan::GetFormattedDeltaTime(VantDuration::FromMinutes(23 * 60 + 59));
            for (const Case& test : cases) {
                if (language != test.Language) continue;
                const std::string text = LocMan::GetFormattedDeltaTime(test.Time);
                for (QQuickItem* pill : pills) {
                    for (QQuickItem* other : pills) LabelOf(other).SetText(other == pill ? text : longTime);
                    Step(2);
                    const std::string where = language + " '" + text + "' in " + pill->objectName().toStdString() +
                                              " at " + std::to_string(window.width());
                    EXPECT_EQ(pill->property("twoLines").toBool(), test.Lines == 2) << where;
                    EXPECT_EQ(LabelOf(pill, "shown").ShownLineCount(), test.ShownLines) << where;
                    EXPECT_GE(LabelOf(pill, "shown").ShownPixelSize(), SideButtonTimeSize) << where;
                    for (QQuickItem* other : pills) {
                        EXPECT_NEAR(LabelOf(other, "shown").ShownPixelSize(), LabelOf(pill, "shown").ShownPixelSize(),
                                    0.01)
                            << where << " beside " << other->objectName().toStdString();
                    }
                }
            }
        });
    }
}

// The buttons down the right side stand in one column while it holds them; more buttons begin a second column to the
// left. A button keeps its column as a time takes or gives up its second line, which only that time takes, and every
// button keeps above the estate plan's button.
TEST_F(TextFitTest, TheRightSideButtonsKeepTheirColumnsAsATimeTakesASecondLine) {
    Click("CloseButton");
    Advance(1);
    QQuickItem* side = Find("EventButtons");
    // The events' own buttons would write their times anew each second, so buttons of no event stand in.
    for (const char* kind : {"ShopEventButtons", "BoardEventButtons", "GarageCleanupEventButtons"}) {
        for (QQuickItem* button : Engine::ChildrenOf(Find(kind))) Engine::SetActive(button, false);
    }
    const auto addEvents = [&](const char* kind, int count) {
        for (int added = 0; added < count; ++added) Engine::Instantiate("event_hud_button", Find(kind));
    };
    const auto hungPills = [&] {
        std::vector<QQuickItem*> pills;
        for (Engine::Label* label : Engine::FindAllInScene<Engine::Label>(Engine::Search::All)) {
            QQuickItem* pill = label->parentItem();
            const bool hung = pill->objectName() == "EventTimer" || pill->objectName() == "SpecialOffersTimer";
            if (!hung || &LabelOf(pill) != label || !Engine::IsActive(pill->parentItem())) continue;
            Engine::SetActive(pill, true);
            Engine::RequireComponent<TimerControl>(pill)->Stop();
            pills.push_back(pill);
        }
        return pills;
    };
    const std::string longTime = "9999 d 23 h";
    const std::string shortTime = "5 s";
    const auto columnOf = [](QQuickItem* button) { return std::lround(Engine::WorldRect(button).Min().x()); };

    // The most events that run at once, a stall, two boards and a clean-up, with the special offers: one column holds
    // them with their times on one line, as the buttons stand closer with them on two.
    addEvents("ShopEventButtons", 1);
    addEvents("BoardEventButtons", 2);
    addEvents("GarageCleanupEventButtons", 1);
    std::vector<QQuickItem*> pills = hungPills();
    ASSERT_EQ(pills.size(), 5U) << "the special offers' and four events'";
    for (const QSize window : {QSize(405, 720), QSize(1280, 720)}) {
        ResizeWindow(window.width(), window.height());
        for (const bool twoLines : {false, true}) {
            for (QQuickItem* pill : pills) LabelOf(pill).SetText(twoLines ? longTime : shortTime);
            Step(2);
            for (QQuickItem* pill : pills) {
                const std::string where =
                    std::to_string(window.width()) + " " + pill->parentItem()->objectName().toStdString();
                EXPECT_EQ(pill->property("twoLines").toBool(), twoLines) << where;
                EXPECT_EQ(columnOf(pill->parentItem()), columnOf(pills.front()->parentItem())) << where;
                EXPECT_GE(Engine::WorldRect(pill->parentItem()).Min().y(), Engine::WorldRect(side).Min().y() - 0.5f)
                    << where << " reaches below the side";
            }
        }
    }

    // The story's buttons and one more stall begin a second column.
    for (const char* button : {"EventCalendar", "StoryEventBoard"}) Engine::SetActive(Find(button), true);
    addEvents("ShopEventButtons", 1);
    pills = hungPills();
    ASSERT_EQ(pills.size(), 6U);
    std::vector<QQuickItem*> buttons{Find("EventCalendar"), Find("StoryEventBoard")};
    for (QQuickItem* pill : pills) buttons.push_back(pill->parentItem());

    for (const QSize window : {QSize(405, 720), QSize(1280, 720)}) {
        ResizeWindow(window.width(), window.height());
        for (QQuickItem* pill : pills) LabelOf(pill).SetText(shortTime);
        Step(2);
        const std::string size = std::to_string(window.width()) + "x" + std::to_string(window.height());
        std::map<QQuickItem*, long> columns;
        for (QQuickItem* button : buttons) columns[button] = columnOf(button);
        ASSERT_TRUE(std::ranges::any_of(
            pills,
            [&](QQuickItem* pill) { return columns[pill->parentItem()] != columns[pills.front()->parentItem()]; }))
            << size << ": times in both columns";
        const auto named = [&](QQuickItem* button) {
            return button->objectName().toStdString() + " at " + std::to_string(columns[button]);
        };

        for (QQuickItem* longOne : pills) {
            for (QQuickItem* pill : pills) LabelOf(pill).SetText(pill == longOne ? longTime : shortTime);
            // A few frames, in which the layout must come to rest.
            Step(3);
            std::map<QQuickItem*, float> tops;
            for (QQuickItem* button : buttons) tops[button] = Engine::WorldRect(button).Max().y();
            Step(2);
            const std::string where = size + " with the long time in " + named(longOne->parentItem());
            for (QQuickItem* button : buttons) {
                const std::string which = where + ", " + named(button);
                EXPECT_EQ(columnOf(button), columns[button]) << which << " moves to another column";
                EXPECT_FLOAT_EQ(Engine::WorldRect(button).Max().y(), tops[button]) << which << " moves on";
                // The world's y grows upwards.
                EXPECT_GE(Engine::WorldRect(button).Min().y(), Engine::WorldRect(side).Min().y() - 0.5f)
                    << which << " reaches below the side";
            }
            for (QQuickItem* pill : pills) {
                EXPECT_EQ(pill->property("twoLines").toBool(), pill == longOne)
                    << where << ", " << named(pill->parentItem());
            }
        }
    }
}

TEST_F(TextFitTest, TheToDoListsEventTitlesKeepClearOfTheirInfoButtonsAndTimersInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    Click("ToDo");
    Advance(1);
    const struct {
        const char* Title;
        const char* Info;
        const char* Timer;
        const char* EndingSoon;
        const char* Name;
    } cards[] = {
        // Each board event's name on the first board event's card, the jam contest's longest of all in German.
        {"ToDoBoardEventTitle", "ToDoBoardEventInfo", "ToDoBoardEventTimer", "ToDoBoardEventEndingSoon", nullptr},
        {"ToDoGarageTitle", "ToDoGarageInfo", "ToDoGarageTimer", "ToDoGarageEndingSoon", "GarageCleanup_Popup_Title"},
    };
    // Apart by at least this, in canvas units, or a title and the round button beside it read as touching.
    constexpr float Gap = 14;
    for (const auto& card : cards) {
        auto* title = Find<Engine::Label>(card.Title);
        QQuickItem* info = Find(card.Info);
        QQuickItem* timer = Find(card.Timer);
        QQuickItem* endingSoon = Engine::FindObject(card.EndingSoon, Engine::Search::All);
        ASSERT_TRUE(Engine::IsActive(title) && Engine::IsActive(info) && Engine::IsActive(timer)) << card.Title;
        ASSERT_TRUE(endingSoon) << card.EndingSoon;
        std::vector<std::string> names;
        if (card.Name) names.push_back(card.Name);
        for (const auto& [id, event] : Player().Config().BoardEvents) {
            if (!card.Name) names.push_back(event.NameLocalizationId.OrEmpty());
        }
        InEveryLanguage([&](const std::string& language) {
            for (const std::string& name : names) {
                title->SetText(LocMan::Get(name));
                for (const std::string& left : Countdowns()) {
                    LabelOf(timer).SetText(left);
                    Step();
                    const std::string where = language + " '" + title->Text().toStdString() + "' beside '" + left + "'";
                    EXPECT_GE(title->ShownPixelSize(), MinimumReadableSize) << where;
                    // A title is centred in its room, and shrinks to fill it.
                    const Engine::Rect room = Engine::WorldRect(title);
                    const float shown = std::min<float>(room.Width, title->implicitWidth() * title->ShownPixelSize() /
                                                                        title->property("fontSize").toReal());
                    const float titleEnds = room.Min().x() + (room.Width + shown) / 2;
                    // The clock stands out to the left of its pill by half the pill's height.
                    const float clockBegins = Engine::WorldRect(timer).Min().x() - timer->height() / 2;
                    EXPECT_GE(Engine::WorldRect(info).Min().x() - titleEnds, Gap) << where;
                    EXPECT_GE(clockBegins - Engine::WorldRect(info).Max().x(), Gap) << where;
                }
            }
            // The badge of an event that ends soon stands above its timer, clear of it, of the info button and of the
            // title, whose room it leaves whole.
            const bool shown = endingSoon->isVisible();
            endingSoon->setVisible(true);
            LabelOf(timer).SetText(Countdowns().front());
            for (const std::string& name : names) {
                title->SetText(LocMan::Get(name));
                Step();
                const std::string where = language + " '" + title->Text().toStdString() + "' ending soon";
                EXPECT_GE(title->ShownPixelSize(), MinimumReadableSize) << where;
                const Engine::Rect mark = Engine::WorldRect(endingSoon);
                EXPECT_GE(mark.Min().y() - Engine::WorldRect(timer).Max().y(), Gap / 2) << where;
                EXPECT_GE(mark.Min().y(), Engine::WorldRect(info).Max().y()) << where;
                EXPECT_GE(mark.Min().y(), Engine::WorldRect(title).Max().y()) << where;
            }
            endingSoon->setVisible(shown);
        });
    }
}

// The clean-up's row says what comes next beside a check that it may be done now: the words end before the check, in
// every language, on a phone's screen and on a wide one.
TEST_F(TextFitTest, TheToDoListsCleanUpStatusEndsBeforeItsCheckInEveryLanguageAtEverySize) {
    Click("CloseButton");
    Advance(1);
    Click("ToDo");
    Advance(1);
    auto* status = Find<Engine::Label>("ToDoGarageStatus");
    QQuickItem* check = Find("ToDoGarageCheck");
    ASSERT_TRUE(Engine::IsActive(status) && Engine::IsActive(check)) << "a clean-up waits to be started";
    // Apart by at least this, in canvas units, or the last letter reads as ticked.
    constexpr float Gap = 10;
    for (const QSize window : {QSize(405, 720), QSize(1280, 720)}) {
        ResizeWindow(window.width(), window.height());
        Step(2);
        InEveryLanguage([&](const std::string& language) {
            status->SetText(LocMan::Get("GarageCleanup_Task_Start"));
            Step();
            const std::string where = language + " '" + status->Text().toStdString() + "' at " +
                                      std::to_string(window.width()) + "x" + std::to_string(window.height());
            EXPECT_GE(status->ShownPixelSize(), MinimumReadableSize) << where;
            // The words are centred in their room, and shrink to fill it.
            const Engine::Rect room = Engine::WorldRect(status);
            const float shown =
                std::min<float>(room.Width, room.Width / status->width() * status->implicitWidth() *
                                                status->ShownPixelSize() / status->property("fontSize").toReal());
            const float wordsEnd = room.Min().x() + (room.Width + shown) / 2;
            EXPECT_GE(Engine::WorldRect(check).Min().x() - wordsEnd, Gap * room.Width / status->width()) << where;
        });
    }
}

TEST_F(TextFitTest, TheRewardTracksEventNameKeepsClearOfItsTimerInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    // The jam contest's last hours, whose name is the longest of the board events in German.
    const auto active = Player().BoardEvents->GetActiveStates(Player());
    ASSERT_FALSE(active.empty());
    ShowEventRewardInfoPopup(*MenuController::Instance(), *active.front());
    Advance(1);
    auto* title = Find<Engine::Label>("RewardTrackName");
    QQuickItem* timer = Find("RewardTrackTimer");
    QQuickItem* endingSoon = Find("RewardTrackEndingSoon");
    ASSERT_TRUE(Engine::IsActive(title) && Engine::IsActive(timer));
    // Apart by at least this, in canvas units, or the name reads as running under the clock.
    constexpr float Gap = 10;
    InEveryLanguage([&](const std::string& language) {
        for (const auto& [id, event] : Player().Config().BoardEvents) {
            title->SetText(LocMan::Get(event.NameLocalizationId.OrEmpty()));
            for (const bool soon : {false, true}) {
                endingSoon->setVisible(soon);
                LabelOf(timer).SetText(Countdowns().front());
                Step();
                const std::string where = language + " '" + title->Text().toStdString() + "'" + (soon ? " soon" : "");
                EXPECT_GE(title->ShownPixelSize(), MinimumReadableSize) << where;
                // The name stands at the left of its room, and shrinks to fill it.
                const Engine::Rect room = Engine::WorldRect(title);
                const float titleEnds =
                    room.Min().x() + std::min<float>(room.Width, title->implicitWidth() * title->ShownPixelSize() /
                                                                     title->property("fontSize").toReal());
                // The clock stands out to the left of its pill by half the pill's height.
                const float clockBegins = Engine::WorldRect(timer).Min().x() - timer->height() / 2;
                const float nextBegins = soon ? Engine::WorldRect(endingSoon).Min().x() : clockBegins;
                EXPECT_GE(nextBegins - titleEnds, Gap) << where;
                if (soon) EXPECT_GE(clockBegins - Engine::WorldRect(endingSoon).Max().x(), Gap) << where;
            }
        }
    });
}

TEST_F(TextFitTest, EveryButtonOfTheInboxShowsItsCaptionOnOneLineInEveryLanguage) {
    QQuickItem* rows = Make("Column { SurveyInboxRow {} GenericInboxRow {} Traits12InboxRow {} WebViewInboxRow {} }");
    const struct {
        const char* Button;
        const char* Key;
    } buttons[] = {{"SurveyStart", "Surveys_Inbox_Item_Button"},
                   {"MailRead", "Inbox_Read"},
                   {"MailDelete", "Inbox_Delete"},
                   {"Traits12Read", "Inbox_Read"},
                   {"Traits12Delete", "Inbox_Delete"},
                   {"WebMailRead", "Inbox_Read"}};
    InEveryLanguage([&](const std::string& language) {
        for (const auto& button : buttons) {
            Engine::Label& caption = LabelOf(Engine::FindChild(rows, button.Button));
            caption.SetText(LocMan::Get(button.Key));
            Step();
            const std::string where = language + " '" + caption.Text().toStdString() + "' on " + button.Button;
            EXPECT_EQ(caption.ShownLineCount(), 1) << where;
            EXPECT_GE(caption.ShownPixelSize(), MinimumReadableSize) << where;
        }
    });
}

// A daily task whose item is not on the board says so on its greyed button, on two lines in every language, which keep
// clear of the button's top and bottom rather than filling it.
TEST_F(TextFitTest, TheDailyTasksNotOnTheBoardKeepsRoomAboveAndBelowItsLinesInEveryLanguage) {
    // A tenth of the button's height above and below the lines; a one-line caption keeps about a quarter.
    constexpr qreal RoomShare = 0.1;
    QQuickItem* row = Make("DailyTaskRow {}");
    QQuickItem* button = Engine::FindChild(row, "Missing");
    Engine::Label& caption = LabelOf(button);
    // One line of the caption's letters at their full size, as the label lays them out.
    auto* line = qobject_cast<Engine::Label*>(Make("Label { text: \"Ag\" }"));
    line->setProperty("fontFamily", caption.property("fontFamily"));
    line->setProperty("fontWeight", caption.property("fontWeight"));
    line->setProperty("fontSize", caption.property("fontSize"));
    Step();
    const qreal fullSize = caption.property("fontSize").toReal();
    InEveryLanguage([&](const std::string& language) {
        caption.SetText(LocMan::Get("DailyTask_Missing"));
        Step();
        const std::string where = language + " '" + caption.Text().toStdString() + "'";
        const qreal linesHeight =
            caption.ShownLineCount() * line->implicitHeight() * caption.ShownPixelSize() / fullSize;
        EXPECT_LE(linesHeight, button->height() * (1 - 2 * RoomShare)) << where << " fills its button";
        EXPECT_GE(caption.ShownPixelSize(), MinimumReadableSize) << where;
    });
}

// The settings are one page: the names beside the two audio switches show at the size of the captions of its buttons,
// in every language. A caption too long for one line takes a second before it makes every other one small.
TEST_F(TextFitTest, TheSettingsNamesAndCaptionsShowAtOneSizeInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    Click("Settings");
    ASSERT_TRUE(StepUntil([] {
        return MenuController::Instance()->OpenMenuTag() == MenuTags::settingsPopupMenuTag &&
               !MenuController::Instance()->IsInTransition();
    }));
    const struct {
        const char* Item;
        const char* Key;
        bool Name;
    } texts[] = {{"SoundName", "Settings_Sound", true},    {"MusicName", "Settings_Music", true},
                 {"Language", "Settings_Language", false}, {"Notifications", "Settings_NotificationsSettings", false},
                 {"Support", "Settings_Support", false},   {"PrivacyPolicy", "Settings_PrivacyPolicy", false},
                 {"Terms", "Settings_Terms", false},       {"DeleteAccount", "Settings_DeleteAccount", false}};
    InEveryLanguage([&](const std::string& language) {
        std::vector<Engine::Label*> labels;
        for (const auto& text : texts) {
            Engine::Label* label = text.Name ? Find<Engine::Label>(text.Item) : &LabelOf(Find(text.Item));
            label->SetText(LocMan::Get(text.Key));
            labels.push_back(label);
        }
        Step();
        const qreal size = LabelOf(Find("Language")).ShownPixelSize();
        EXPECT_GE(size, MinimumReadableSize) << language;
        // The longest captions wrap rather than take the block down with them: in French it would fall to 80 %.
        EXPECT_GE(size, 0.85 * LabelOf(Find("Language")).property("fontSize").toReal()) << language;
        for (Engine::Label* label : labels) {
            const std::string where = language + " '" + label->Text().toStdString() + "'";
            EXPECT_NEAR(label->ShownPixelSize(), size, 0.5) << where;
            EXPECT_LE(label->ShownLineCount(), 2) << where;
        }
    });
}

/// Shows each text in the label and returns the size that it shows at, as "language 'text'".
std::vector<std::pair<std::string, qreal>> ShownSizes(Engine::Label& label, const std::vector<std::string>& texts,
                                                      const std::string& language, const std::function<void()>& step) {
    std::vector<std::pair<std::string, qreal>> sizes;
    for (const std::string& text : texts) {
        label.SetText(text);
        step();
        sizes.emplace_back(language + " '" + text + "'", label.ShownPixelSize());
    }
    return sizes;
}

// The captions of a film, or of a slide show, follow one another in one place: each shows at the full size of its
// place, on the lines that it needs, so that none looks smaller than the one before or after it.
TEST_F(TextFitTest, EveryCaptionOfAFilmOrASlideShowShowsAtTheFullSizeOfItsPlaceInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    QQuickItem* slide = Engine::Instantiate("slide_show_slide", Engine::Screen::Canvas());
    slide->setOpacity(1);
    auto* subtitle = qobject_cast<Engine::Label*>(Engine::FindObject("VideoSubtitle", Engine::Search::All));
    ASSERT_TRUE(subtitle);
    Engine::SetActive(Engine::FindObject("Video", Engine::Search::All), true);

    std::vector<Vantor::TranslationId> subtitles;
    for (const auto& [id, video] : Player().Config().Videos)
        for (const GameLogic::VideoSubtitle& line : video.Subtitles()) subtitles.push_back(line.Text);
    std::vector<Vantor::TranslationId> captions;
    for (const auto& [id, show] : Player().Config().SlideShows)
        for (const GameLogic::Slide& one : show.Slides()) captions.push_back(one.Text);
    ASSERT_FALSE(subtitles.empty());
    ASSERT_FALSE(captions.empty());

    const struct {
        Engine::Label* Label;
        const std::vector<Vantor::TranslationId>& Texts;
    } places[] = {{subtitle, subtitles},
                  {qobject_cast<Engine::Label*>(Engine::FindChild(slide, "SlideCaption")), captions}};
    InEveryLanguage([&](const std::string& language) {
        for (const auto& place : places) {
            // A word alone shows at the place's full size.
            place.Label->SetText("Vellmoor");
            Step();
            const qreal full = place.Label->ShownPixelSize();
            std::vector<std::string> texts;
            for (const Vantor::TranslationId& key : place.Texts) texts.push_back(LocMan::Get(key));
            for (const auto& [where, size] : ShownSizes(*place.Label, texts, language, [this] { Step(); })) {
                EXPECT_NEAR(size, full, 0.5) << where << " in " << place.Label->objectName().toStdString();
            }
        }
    });
    Engine::DestroyObject(slide);
}

// The story's skip buttons, over its scenes and banners and on the slides, name the skip at their caption's full size.
TEST_F(TextFitTest, TheStorysSkipButtonsShowTheirCaptionAtItsFullSizeInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    QQuickItem* slide = Engine::Instantiate("slide_show_slide", Engine::Screen::Canvas());
    // A banner that may be skipped.
    DialogueRunner::Instance()->StartPlaybackOf(
        Player().Config().StoryElements[GameLogic::StoryDefinitionId::FromString("MapGateOpen")], 0);
    Advance(1);
    QQuickItem* skip = Find("SkipButton");
    ASSERT_TRUE(Engine::IsActive(skip));
    InEveryLanguage([&](const std::string& language) {
        for (QQuickItem* button : {skip, Engine::FindChild(slide, "SlideSkip")}) {
            Engine::Label& caption = LabelOf(button);
            caption.SetText("Vellmoor");
            Step();
            const qreal full = caption.ShownPixelSize();
            caption.SetTextKey("Dialog_Skip");
            Step();
            const std::string where =
                language + " '" + caption.Text().toStdString() + "' on " + button->objectName().toStdString();
            EXPECT_NEAR(caption.ShownPixelSize(), full, 0.5) << where;
            EXPECT_EQ(caption.ShownLineCount(), 1) << where;
        }
        if (language == "ru") Screenshot("story_skip_ru");
    });
    Engine::DestroyObject(slide);
}

// An event's grand prize is named beside its cell on the popup that opens the event: a long name takes a second line
// rather than shrinking out of reading.
TEST_F(TextFitTest, TheGrandPrizesNameOnAnEventsStartIsReadableInEveryLanguage) {
    Click("CloseButton");
    Advance(1);
    const auto active = Player().BoardEvents->GetActiveStates(Player());
    ASSERT_FALSE(active.empty());
    ShowEventStartPopup(*MenuController::Instance(), *active.front(), std::nullopt);
    Advance(1);
    QQuickItem* prize = Find("HighlightedReward");
    ASSERT_TRUE(Engine::IsActive(prize));
    auto& name = *qobject_cast<Engine::Label*>(Engine::FindChild(prize, "Name"));
    const qreal size = name.property("fontSize").toReal();
    InEveryLanguage([&](const std::string& language) {
        for (const auto& [id, decoration] : Player().Config().Decorations) {
            name.SetText(LocMan::Get(decoration.NameLocId.OrEmpty()));
            Step();
            const std::string where = language + " '" + name.Text().toStdString() + "'";
            EXPECT_GE(name.ShownPixelSize(), OneLineShrink * size) << where;
            EXPECT_LE(name.ShownLineCount(), 2) << where;
        }
        if (language == "pt") {
            name.SetText(LocMan::Get("Decoration_StrawberryCart"));
            Screenshot("event_start_prize_pt");
        }
    });
}

/// On the garage's board, whose inventory sells more room.
class BoardTextFitTest : public BoardPanelsTest {
protected:
    void TearDown() override {
        LocMan::UseLanguage(VantorClient::ActiveLanguage());
        BoardPanelsTest::TearDown();
    }
};

TEST_F(BoardTextFitTest, TheInventorysNewSlotIsReadableInEveryLanguage) {
    Play({});
    Push("Inventory");
    QQuickItem* buy = Find("BuySlot");
    ASSERT_TRUE(Engine::IsActive(buy));
    Engine::Label& caption = LabelOf(buy, "captionLabel");
    const QRectF face(0, 0, buy->width(), buy->height());
    InEveryLanguage([&](const std::string& language) {
        Step();
        const std::string where = language + " '" + caption.Text().toStdString() + "'";
        ASSERT_FALSE(caption.Text().isEmpty()) << where;
        // A caption that may take a second line shrinks no further than a one-line caption would.
        EXPECT_GE(caption.ShownPixelSize(), OneLineShrink * caption.property("fontSize").toReal()) << where;
        EXPECT_TRUE(face.contains(caption.mapRectToItem(buy, caption.boundingRect()))) << where;
    });
}

TEST_F(BoardTextFitTest, TheItemBarsTextsEndBeforeTheClockOfItsTimerInEveryLanguage) {
    using enum GameLogic::ItemType;
    // A chest waiting to be opened, beside its button; a tool that holds time, under the words above its timer.
    const struct {
        Coordinate Cell;
        const char* Timer;
    } items[] = {{{3, 3}, "ActivationTimer"}, {{5, 6}, "StoredTime"}};
    Play({{items[0].Cell, BrownChest_01}, {items[1].Cell, TimeSkipBoosterSingle_01}});
    // Apart by at least this, in canvas units, or the last letters of a line read as running under the clock.
    constexpr float Gap = 10;
    for (const auto& [cell, timerName] : items) {
        Select(cell);
        QQuickItem* timer = Find(timerName);
        ASSERT_TRUE(Engine::IsActive(timer)) << timerName;
        InEveryLanguage([&](const std::string& language) {
            Controller().SelectItemAt(cell);
            for (const std::string& left : LongestCountdowns()) {
                LabelOf(timer).SetText(left);
                Step();
                // The clock stands out to the left of its pill by half the pill's height.
                const Engine::Rect pill = Engine::WorldRect(timer);
                const Engine::Rect clock{pill.X - pill.Height / 2, pill.Y, pill.Width + pill.Height / 2, pill.Height};
                for (const char* name : {"ItemTitle", "ItemDescription"}) {
                    const Engine::Rect text = Engine::WorldRect(Find(name));
                    const bool beside = text.Y < clock.Max().y() && clock.Y < text.Max().y();
                    const std::string where = language + " " + name + " '" + TextOf(name) + "' beside '" + left + "'";
                    if (beside) EXPECT_GE(clock.X - text.Max().x(), Gap) << where;
                }
            }
        });
    }
}

// A chest's time reads at one size before its opening starts, beside its button, and while it opens, under its picture;
// the longest time that the timer under the picture shows, a producer's last ten minutes, stays readable there.
TEST_F(BoardTextFitTest, AChestsTimeReadsAtOneSizeBeforeAndWhileItOpensInEveryLanguage) {
    const Coordinate cell{3, 3};
    Play({{cell, GameLogic::ItemType::BrownChest_01}});
    Select(cell);
    QQuickItem* waiting = Find("ActivationTimer");
    ASSERT_TRUE(Engine::IsActive(waiting));
    const qreal waitingSize = LabelOf(waiting).ShownPixelSize();
    Push("ActivationButton");
    QQuickItem* opening = Find("ItemTimer");
    ASSERT_TRUE(Engine::IsActive(opening));
    // The countdown stands still, so that it keeps the texts that the test shows.
    Engine::RequireComponent<TimerControl>(opening)->Stop();
    Engine::Label& label = LabelOf(opening);
    InEveryLanguage([&](const std::string& language) {
        label.SetText(LocMan::GetFormattedDeltaTime(VantDuration::FromSeconds(43)));
        Step();
        EXPECT_NEAR(label.ShownPixelSize(), waitingSize, 0.01) << language << " '" << label.Text().toStdString() << "'";
        label.SetText(LocMan::GetFormattedDeltaTime(VantDuration::FromSeconds(9 * 60 + 59)));
        Step();
        EXPECT_GE(label.ShownPixelSize(), MinimumReadableSize) << language << " '" << label.Text().toStdString() << "'";
    });
}

// A producer's rest counts down in a pill over the foot of its picture. Through the longest rest of the game's
// producers, each of the times that it shows, every figure the widest where it can be, reads no smaller than the bar's
// other small texts, the captions of its prices, and the item's name and description keep clear of the pill, on a phone
// and in a wide window.
TEST_F(BoardTextFitTest, ARestingProducersTimeReadsAtTheSizeOfTheBarsCaptionsClearOfItsTextsInEveryLanguage) {
    using enum GameLogic::ItemType;
    const Coordinate cell{3, 3};
    Play({{cell, GarageCleanupEventSpawner_01}, {{0, 0}, Wood_02}});
    const auto restOf = [](const GameLogic::ItemDefinition& producer) {
        const auto& features = producer.ActivationFeatures;
        if (!features || !features->ActivationCycle) return VantDuration::Zero;
        const GameLogic::CycleTiming timing = features->ActivationCycle->Timing();
        return std::max(timing.StepDelay, timing.DelayBetweenCycles);
    };
    const VantDuration longest = restOf(Player().Config().Items[GarageCleanupEventSpawner_01]);
    for (const auto& [type, definition] : Player().Config().Items) {
        ASSERT_LE(restOf(definition), longest) << GameLogic::ToString(type) << " rests longer";
    }
    // The texts keep as far from the pill as from the picture of an item that never counts down.
    Select({0, 0});
    ASSERT_FALSE(Engine::IsActive(Find("ItemTimer")));
    const float gap = Engine::WorldRect(Find("ItemTitle")).X - Engine::WorldRect(Find("ItemPicture")).Max().x();
    ASSERT_GT(gap, 0);
    for (int taps = 0; taps < 60 && Board().TryGetItem(cell)->Activation().CanBeActivated(); ++taps) Tap(cell);
    Settle();
    QQuickItem* pill = Find("ItemTimer");
    ASSERT_TRUE(Engine::IsActive(pill));
    // The countdown stands still, so that it keeps the times that the test shows.
    Engine::RequireComponent<TimerControl>(pill)->Stop();
    Engine::Label& time = LabelOf(pill);
    QQuickItem* bar = Find("ItemBar");

    for (const auto [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        InEveryLanguage([&](const std::string& language) {
            Controller().SelectItemAt(cell);
            Engine::RequireComponent<TimerControl>(pill)->Stop();
            // One time of each shape of the countdown, the one with the most fours, the widest figure.
            std::map<std::string, std::string> ofEachShape;
            for (int64_t left = longest.Milliseconds / 1000; left > 0; --left) {
                const std::string text = LocMan::GetFormattedDeltaTime(VantDuration::FromSeconds(left));
                std::string shape = text;
                std::ranges::replace_if(shape, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }, '4');
                std::string& kept = ofEachShape[shape];
                if (kept.empty() || std::ranges::count(text, '4') > std::ranges::count(kept, '4')) kept = text;
            }
            // The pill keeps one width over all of them, so that the texts beside it stand still.
            std::optional<qreal> pillWidth;
            for (const auto& [shape, text] : ofEachShape) {
                time.SetText(text);
                Step();
                const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + language + " '" +
                                          text + "' beside '" + TextOf("ItemTitle") + "'";
                qreal captions = std::numeric_limits<qreal>::infinity();
                for (auto* other : bar->findChildren<Engine::Label*>()) {
                    if (Engine::IsActive(other) && !other->Text().isEmpty() && !pill->isAncestorOf(other)) {
                        captions = std::min(captions, other->ShownPixelSize());
                    }
                }
                EXPECT_GE(time.ShownPixelSize(), captions - 0.01) << where;
                if (!pillWidth) pillWidth = pill->width();
                EXPECT_NEAR(pill->width(), *pillWidth, 0.01) << where;
                for (const char* name : {"ItemTitle", "ItemDescription"}) {
                    EXPECT_GE(Engine::WorldRect(Find(name)).X - Engine::WorldRect(pill).Max().x(), gap - 0.01f)
                        << where << " " << name;
                }
            }
        });
        Screenshot(QString("bar_producer_resting_%1x%2").arg(width).arg(height));
    }
}

// A tool that counts its uses says so beside its name: the name stays on one line at a size that reads as a title, the
// description on two lines at most, and both end before the words of the uses.
TEST_F(BoardTextFitTest, TheItemBarsTextsKeepClearOfTheUsesLeftInEveryLanguage) {
    const Coordinate cell{3, 3};
    Play({{cell, GameLogic::ItemType::LevelDownBoosterScissors_01}});
    Select(cell);
    ASSERT_TRUE(Engine::IsActive(Find("UsesLeft")));
    constexpr float Gap = 10;
    InEveryLanguage([&](const std::string& language) {
        Controller().SelectItemAt(cell);
        Step();
        auto* caption = Find<Engine::Label>("UsesLeftCaption");
        ASSERT_EQ(caption->Text(), QString::fromStdString(LocMan::Get("UI_UsesLeft"))) << language;
        EXPECT_GE(caption->ShownPixelSize(), MinimumReadableSize)
            << language << " '" << TextOf("UsesLeftCaption") << "'";
        const float uses = Engine::WorldRect(caption).X;
        for (const char* name : {"ItemTitle", "ItemDescription"}) {
            auto* text = Find<Engine::Label>(name);
            const std::string where = language + " " + name + " '" + TextOf(name) + "'";
            EXPECT_GE(uses - Engine::WorldRect(text).Max().x(), Gap) << where;
            EXPECT_GE(text->ShownPixelSize(), OneLineShrink * text->property("fontSize").toReal()) << where;
            EXPECT_LE(text->ShownLineCount(), std::string_view(name) == "ItemTitle" ? 1 : 2) << where;
        }
    });
}

// The longest names are those of items in cobwebs or in bubbles: each shows at least at the size of a one-line title,
// on a second line where it needs one, with the description readable below it and inside the bar. A name gives way
// only to a description that would read smaller than the bar's captions.
TEST_F(BoardTextFitTest, TheItemBarsTitleKeepsTheSizeOfATitleOnOneLineOrTwoInEveryLanguage) {
    using enum GameLogic::ItemType;
    const Coordinate cells[] = {{1, 1}, {3, 3}, {5, 5}};
    Play({{cells[0], Toolbox_03, ItemVisibility::PartiallyVisible},
          {cells[1], Toolbox_03, ItemVisibility::Visible, true},
          {cells[2], Toolbox_03}});
    QQuickItem* bar = Find("ItemBar");
    const qreal captions = LabelOf(Find("PriceButton"), "captionLabel").property("fontSize").toReal();
    InEveryLanguage([&](const std::string& language) {
        for (const Coordinate cell : cells) {
            Controller().SelectItemAt(cell);
            Step();
            auto* title = Find<Engine::Label>("ItemTitle");
            auto* description = Find<Engine::Label>("ItemDescription");
            const std::string where = language + " '" + TextOf("ItemTitle") + "' / '" + TextOf("ItemDescription") + "'";
            if (description->ShownPixelSize() > captions + 0.5) {
                EXPECT_GE(title->ShownPixelSize(), OneLineShrink * title->property("fontSize").toReal()) << where;
            }
            EXPECT_LE(title->ShownLineCount(), 2) << where;
            EXPECT_GE(description->ShownPixelSize(), MinimumReadableSize) << where;
            // The world's y grows upwards.
            EXPECT_LE(Engine::WorldRect(description).Max().y(), Engine::WorldRect(title).Y) << where;
            EXPECT_GE(Engine::WorldRect(description).Y, Engine::WorldRect(bar).Y) << where;
        }
    });
}

// The longest names of the game's items, in cobwebs, in a bubble and as they are: where a name takes two lines, the
// description below it still reads at the size of the captions of the bar's prices, the smallest of its texts, and both
// keep inside the bar, on a phone and in a wide window.
TEST_F(BoardTextFitTest, TheItemBarsDescriptionReadsAtTheSizeOfItsCaptionsBelowAnyNameInEveryLanguage) {
    using enum GameLogic::ItemType;
    std::vector<Placed> items;
    int column = 0;
    for (const ItemType type : {GardenToolBarrel_05, Toolbox_03, GarageCleanupEventSpawner_01, GardenGloves_03}) {
        items.push_back({{column, 1}, type, ItemVisibility::PartiallyVisible});
        items.push_back({{column, 3}, type, ItemVisibility::Visible, true});
        items.push_back({{column, 5}, type});
        ++column;
    }
    Play(items);
    QQuickItem* bar = Find("ItemBar");
    const qreal captions = LabelOf(Find("PriceButton"), "captionLabel").property("fontSize").toReal();
    ASSERT_GE(captions, 24);
    for (const auto [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        InEveryLanguage([&](const std::string& language) {
            for (const Placed& item : items) {
                Controller().SelectItemAt(item.Cell);
                Step();
                auto* title = Find<Engine::Label>("ItemTitle");
                auto* description = Find<Engine::Label>("ItemDescription");
                const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + language + " '" +
                                          TextOf("ItemTitle") + "' / '" + TextOf("ItemDescription") + "'";
                EXPECT_GE(description->ShownPixelSize(), captions - 0.01) << where;
                EXPECT_LE(title->ShownLineCount(), 2) << where;
                const auto face = Engine::WorldRect(bar);
                const auto text = Engine::WorldRect(description);
                // The world's y grows upwards.
                EXPECT_LE(text.Max().y(), Engine::WorldRect(title).Y) << where;
                EXPECT_GE(text.Y, face.Y) << where;
            }
        });
    }
}

// A new player's producer spells out "Tap!" beside its energy badge. Both keep inside the producer's own cell, the
// badge clear of the edge beside which the next cell shows its check, and within the cell even at the top of its pulse.
TEST_F(BoardTextFitTest, TheProducersTapHintKeepsInsideItsCellInEveryLanguage) {
    using enum GameLogic::ItemType;
    Play({{{3, 3}, GardenToolBarrel_04}},
         [](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(1); });
    Settle();
    std::vector<Engine::Skeleton*> hints;
    for (auto* skeleton : Engine::FindAllInScene<Engine::Skeleton>()) {
        if (skeleton->objectName() == "TapHintWithText" && skeleton->isVisible()) hints.push_back(skeleton);
    }
    ASSERT_EQ(hints.size(), 1U);
    Engine::Skeleton& hint = *hints.front();
    auto* text = qobject_cast<Engine::Label*>(Engine::FindChild(&hint, "TapHintText"));
    ASSERT_TRUE(text);

    // The badge's reach at rest and at its largest over one pulse, in the hint's units, which are its cell's.
    const int index = hint.Data().FindBone("badge");
    ASSERT_GE(index, 0);
    const qreal artScale = std::min(hint.width() / hint.Data().Size.width(), hint.height() / hint.Data().Size.height());
    const qreal width = hint.Data().Bones[index].PictureRect.width() * artScale;
    struct Reach {
        qreal Scale, Left, Right;
    };
    std::optional<Reach> rest, largest;
    for (int step = 0; step < 80; ++step) {
        const Engine::Bone badge = hint.FindBone("badge");
        qreal scale = 1;
        for (Engine::Bone bone = badge; bone; bone = bone.Parent()) scale *= bone.LocalScale().x();
        const qreal centre = hint.width() / 2 + badge.WorldPosition().x();
        const Reach reach{scale, centre - scale * width / 2, centre + scale * width / 2};
        if (!rest || scale < rest->Scale) rest = reach;
        if (!largest || scale > largest->Scale) largest = reach;
        Advance(0.05);
    }
    ASSERT_GT(largest->Scale, rest->Scale) << "the badge pulses";
    // The next cell's check begins a little in from its own edge; together they keep the two apart at a glance.
    constexpr qreal GapAtRest = 5;
    EXPECT_LE(rest->Right, hint.width() - GapAtRest);
    EXPECT_LE(largest->Right, hint.width());

    // At rest the words end a gap before the badge; at the top of its pulse the badge may tuck under the outline of
    // the last letter, no further.
    constexpr qreal GapToBadge = 1;
    constexpr qreal TuckUnder = 2;
    InEveryLanguage([&](const std::string& language) {
        Step();
        const std::string where = language + " '" + text->Text().toStdString() + "'";
        ASSERT_FALSE(text->Text().isEmpty()) << where;
        // The cells are drawn larger than their units.
        const qreal toCanvas = Engine::WorldRect(text).Size().x() / text->width();
        EXPECT_GE(text->ShownPixelSize() * toCanvas, MinimumReadableSize) << where;
        EXPECT_GE(text->x(), 0) << where;
        EXPECT_LE(text->x() + text->width(), rest->Left - GapToBadge) << where << " touches the badge";
        EXPECT_LE(text->x() + text->width(), largest->Left + TuckUnder) << where << " runs under the badge";
    });
}

/// The names of the items that the shop can sell: on its tabs, the boards' own shops among them, and in its rotating
/// stock.
std::vector<std::string> ShopItemNames(const GameLogic::SharedGameConfig& config) {
    std::set<GameLogic::ItemType> items;
    for (const GameLogic::ShopItemInfo& info : config.ShopItems.Values()) {
        if (info.ActualItem) items.insert(info.ActualItem->GetShopItemType());
    }
    for (const GameLogic::RotatingOfferGroupDefinition& group : config.RotatingOffers.Values()) {
        for (const auto& [id, offer] : group.Offers.OrEmpty()) {
            if (offer) items.insert(offer->SoldItemType());
        }
    }
    items.erase(GameLogic::ItemType::None);
    std::vector<std::string> names;
    for (const GameLogic::ItemType item : items) names.push_back(LocMan::GetItemName(item));
    return names;
}

// The count of those left under a name in the shop reads at the size of the shop's other small texts, and every name
// that the shop can show reads at least at the count's size, each held to it by itself: a long name takes a second
// line, breaking where its language allows, as between the characters of Japanese. This holds in every language, on a
// phone's screen and on a wide one.
TEST_F(BoardTextFitTest, TheShopsItemNamesReadAtLeastAsLargeAsTheCountUnderThemInEveryLanguageAtEverySize) {
    Play({});
    // The flash offers sell discovered items only.
    ASSERT_TRUE(Execute(GameLogic::DiscoverAllItems()).IsSuccess());
    for (const QSize window : {QSize(405, 720), QSize(1280, 720)}) {
        ResizeWindow(window.width(), window.height());
        Step(2);
        const std::string size = " at " + std::to_string(window.width()) + "x" + std::to_string(window.height());
        InEveryLanguage([&](const std::string& language) {
            // The cells take their names as the shop opens.
            Push("Shop");
            Advance(1);
            std::vector<QQuickItem*> cells;
            for (const char* section : {"ShopEventSale", "ShopDailyDeals", "ShopRotatingOffers"}) {
                std::ranges::copy(AllShown(Find(section), "ShopItemCell"), std::back_inserter(cells));
            }
            ASSERT_GE(cells.size(), 3U) << "the piggy bank, a daily deal and the rotating offers";
            std::vector<Engine::Label*> names;
            std::vector<Engine::Label*> counts;
            for (QQuickItem* cell : cells) {
                names.push_back(Engine::RequireComponent<Engine::Label>(AllShown(cell, "ItemName").at(0)));
                counts.push_back(Engine::RequireComponent<Engine::Label>(AllShown(cell, "ItemsLeft").at(0)));
            }
            // The piggy bank's cell counts none.
            const auto counting =
                std::ranges::find_if(counts, [](Engine::Label* count) { return !count->Text().isEmpty(); });
            ASSERT_NE(counting, counts.end()) << "a daily deal counts those left";
            Engine::Label& count = **counting;
            const QString shownCount = count.Text();
            const qreal countSize = count.property("fontSize").toReal();
            for (const std::string& text :
                 {shownCount.toStdString(), LocMan::GetFormatted("MergeGridShop_ItemsLeft", 30),
                  LocMan::Get("MergeGridShop_OutOfStock")}) {
                count.SetText(text);
                EXPECT_EQ(count.ShownPixelSize(), countSize) << language << " '" << text << "'" << size;
            }
            count.SetText(shownCount);

            const auto check = [&](const std::string& where) {
                for (std::size_t at = 0; at < cells.size(); ++at) {
                    ASSERT_FALSE(names[at]->Text().isEmpty()) << where;
                    EXPECT_GE(names[at]->ShownPixelSize(), countSize) << where;
                    EXPECT_LE(names[at]->ShownLineCount(), 2) << where;
                    // The world's y grows upwards.
                    EXPECT_LE(Engine::WorldRect(counts[at]).Max().y(), Engine::WorldRect(names[at]).Y) << where;
                }
            };
            check(language + " as the shop opens" + size);
            // The names share one size, so each is shown in every cell at once to be held to the count by itself.
            for (const std::string& text : ShopItemNames(Player().Config())) {
                for (Engine::Label* name : names) name->SetText(text);
                Step();
                check(language + " '" + text + "'" + size);
            }
            Push("CloseButton");
            Advance(1);
        });
    }
}

} // namespace
} // namespace Client
