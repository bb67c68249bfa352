// The to-do list, opened from the HUD on the real map.
#include <nlohmann/json.hpp>

#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/events/cleanup/cleanup_popups.h"
#include "client/events/event_popup_links.h"
#include "client/events/hud/event_currency_group.h"
#include "client/events/rewards/multi_level_reward_progress_bar.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/map/hotspots/hotspot_map_identifier.h"
#include "client/map/hotspots/hotspot_marker.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/tasks_inbox/todo/daily_todo_popup.h"
#include "client/tasks_inbox/todo/todo_requirement_cell.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/screen.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"
#include "engine/platform/data_folder.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/events/garage_cleanup_actions.h"
#include "logic/actions/operations/counting_operations.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "sdk/connection/localization/language_store.h"
#include "sdk/core/files/file_system.h"
#include "tests/client/map/estate_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class ToDoTest : public EstateTest {
protected:
    /// Two goals of the drive and the area that opens at level 5.
    void StartWithTasks() {
        StartOnTheMap([](PlayerModel& player) {
            for (const HotspotId id : {HotspotId::DrivewayRemoveTrash1, HotspotId::VellmoorStairsRemoveTrash,
                                       HotspotId::DrivewayUnlockGardenRight}) {
                player.ProgressState->AddVisibleHotspot(id);
            }
        });
    }

    std::vector<QQuickItem*> Rows(const char* kind) const { return AllShown(Find("ToDoRows"), kind); }

    std::vector<HotspotId> VisibleOfType(HotspotType type) const {
        std::vector<HotspotId> found;
        for (const HotspotId id : Progress().GetVisibleHotspots()) {
            const HotspotDefinition* definition = Player().Config().HotspotDefinitions.TryGetValue(id);
            if (definition && definition->Type == type) found.push_back(id);
        }
        return found;
    }

    /// A regular of the fair, which has begun, with one strawberry on the garage's board for each given cell, and what
    /// `also` changes.
    void StartAtTheFair(int strawberries, const std::function<void(PlayerModel&)>& also = {}) {
        StartOnTheMap([strawberries, &also](PlayerModel& player) {
            if (also) also(player);
            player.ProgressState->SetCurrentPlayerLevel(FairLevel);
            GenerationContext context(player);
            const ItemDefinition& strawberry = *player.Config().LookupItem(ItemType::SunquillStrawberry_02);
            player.GarageMergeBoard->ClearBoard(player.CurrentTime());
            for (int column = 0; column < strawberries; ++column) {
                player.GarageMergeBoard->AddItem({column, 0}, strawberry, context, player.CurrentTime());
            }
        });
        // The test's clock starts on a Monday at midnight, and the fair opens at four.
        Restart(VantDuration::FromHours(4) + VantDuration::FromMinutes(1));
        SeeTheStartsOfRunningEvents();
        DeclineTheExtensionsOfEndedEvents();
        LookAtTheDrive();
        SkipTime(VantDuration::FromSeconds(2));
    }
    /// At the fair, back 80 minutes before the running clean-up ends, inside its "ending soon" hours.
    void StartAtTheFairAsTheCleanUpEndsSoon() {
        StartAtTheFair(0);
        const auto cleanups = Player().GarageCleanupEvents->GetActiveStates(Player());
        if (cleanups.empty()) throw std::runtime_error("no clean-up runs at the fair");
        const Vantor::Nullable<Vantor::VantTime> end =
            GameEventExtensions::GetActivationStartOrEnd(*cleanups.front()->Info(), Player());
        if (!end.HasValue()) throw std::runtime_error("the clean-up has no end");
        Restart(*end - Player().CurrentTime() - VantDuration::FromMinutes(80));
        SeeTheStartsOfRunningEvents();
        DeclineTheExtensionsOfEndedEvents();
        LookAtTheDrive();
        SkipTime(VantDuration::FromSeconds(2));
    }
    BoardEventModel& Fair() const {
        const auto active = Player().BoardEvents->GetActiveStates(Player());
        if (active.empty()) throw std::runtime_error("the fair has not begun");
        return *const_cast<BoardEventModel*>(active.front());
    }

    static constexpr int32_t FairLevel = 3;

    static Rect MarkerArea(HotspotId id) {
        HotspotMarker* marker = HotspotController::Instance()->GetHotspot(id);
        return GetComponentInChildren<HotspotMapIdentifier>(marker->Object())->TapArea();
    }

    /// Once on the task, the camera may pan a little further to bring a neighbouring marker, or a character beside
    /// the task, out from under a button: no further than a look at a task reaches.
    static constexpr float NeighbourPan = MapCamera::TaskLookReach;

    static Vector2 WhereTheCameraGoesFor(HotspotId id) {
        HotspotMarker* marker = HotspotController::Instance()->GetHotspot(id);
        auto* identifier = GetComponentInChildren<HotspotMapIdentifier>(marker->Object());
        return identifier->GetCenterPosition() - Vector2(0, MapCamera::HotspotScrollDrop);
    }

    /// Opens the list from the HUD in each built-in language in turn, lets it settle for `settle` seconds, hands it to
    /// `check` and closes it again; the player's own language comes back at the end.
    template <class Check>
    void InEveryLanguagesList(double settle, const Check& check) {
        const std::shared_ptr<void> back(nullptr, [](void*) { LocMan::UseLanguage(VantorClient::ActiveLanguage()); });
        Vantor::LanguageStore store(Vantor::LogChannel::Empty(),
                                    Vantor::JoinPath(SdkEnvironment::Instance().BuiltinDataPath, "Localizations"),
                                    Engine::CacheFolder());
        store.Open(Vantor::LocalizationStorageFormat::Binary);
        for (const Vantor::LanguageId language : store.BuiltinLanguages().Keys()) {
            LocMan::UseLanguage(store.LoadBuiltin(language));
            Advance(0.5);
            Click("ToDo");
            ASSERT_TRUE(
                StepUntil([] { return Menus().OpenMenuTag() == std::string(MenuTags::dailyTodoPopupMenuTag); }));
            Advance(settle);
            check(language);
            if (HasFatalFailure()) return;
            Click(FindChild(Find("DailyTodoPopup"), "CloseButton"));
            ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen(); }));
        }
    }
};

TEST_F(ToDoTest, TheListShowsTheVisibleMergeGoalsAndTakesThePlayerToOne) {
    StartWithTasks();
    const std::vector<HotspotId> goals = VisibleOfType(HotspotType::MergeGoal);
    ASSERT_FALSE(goals.empty());

    Click("ToDo");
    Advance(0.5);
    ASSERT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::dailyTodoPopupMenuTag));
    const std::vector<QQuickItem*> rows = Rows("ToDoMergeGoalRow");
    ASSERT_EQ(rows.size(), goals.size());
    EXPECT_EQ(Rows("ToDoUnlockAreaRow").size(), 1u);
    EXPECT_FALSE(Shows("ToDoEmpty"));
    Screenshot("todo_list");

    const auto& goal =
        static_cast<const ToDoTaskMergeGoalState&>(*RequireComponent<ToDoTaskMergeGoalItem>(rows.back())->TaskState());
    EXPECT_EQ(goal.Description, LocMan::GetHotspotDescription(goal.HotspotId));
    Click(FindChild(rows.back(), "ToDoGo"));
    Advance(0.5);
    EXPECT_FALSE(Menus().HasMenuOpen());
    Advance(MapCamera::ScrollSeconds + 0.2);
    EXPECT_LT((MapCamera::Instance()->GetCameraPosition() - WhereTheCameraGoesFor(goal.HotspotId)).length(),
              NeighbourPan);
}

// Opened again while it shows, the list fills itself anew before its hiding has cleared it.
TEST_F(ToDoTest, OpenedAgainOverItselfTheListShowsEachTaskOnce) {
    StartWithTasks();
    Click("ToDo");
    Advance(0.5);
    const size_t goals = Rows("ToDoMergeGoalRow").size();
    ASSERT_GT(goals, 0u);
    ShowToDoPopupMenu(Menus());
    Advance(0.5);
    ASSERT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::dailyTodoPopupMenuTag));
    EXPECT_EQ(Rows("ToDoMergeGoalRow").size(), goals);
    EXPECT_EQ(Rows("ToDoUnlockAreaRow").size(), 1u);
}

TEST_F(ToDoTest, FromABoardTheListsGoOpensTheEstateOnTheTaskClearOfTheHud) {
    StartWithTasks();
    const HotspotId goal = VisibleOfType(HotspotType::MergeGoal).back();
    // Away from the task, where the player left the estate.
    const Vector2 left = WhereTheCameraGoesFor(goal) + Vector2(4, 3);
    MapCamera::Instance()->MoveToWorldPosition(left);
    Advance(0.5);
    Click("Garage");
    ASSERT_TRUE(StepUntil([] { return EngineBoardController::Instance()->BoardIsVisible(); }));
    Advance(1);

    Click("ToDo");
    Advance(0.5);
    ASSERT_EQ(Menus().OpenMenuTag(), std::string(MenuTags::dailyTodoPopupMenuTag));
    const std::vector<QQuickItem*> rows = Rows("ToDoMergeGoalRow");
    const auto row = std::ranges::find_if(rows, [goal](QQuickItem* row) {
        return static_cast<const ToDoTaskMergeGoalState&>(*RequireComponent<ToDoTaskMergeGoalItem>(row)->TaskState())
                   .HotspotId == goal;
    });
    ASSERT_NE(row, rows.end());
    Click(FindChild(*row, "ToDoGo"));
    ASSERT_TRUE(StepUntil([] { return !EngineBoardController::Instance()->BoardIsVisible(); }));
    Advance(1);

    EXPECT_FALSE(Menus().HasMenuOpen());
    EXPECT_LT((MapCamera::Instance()->GetCameraPosition() - WhereTheCameraGoesFor(goal)).length(), NeighbourPan);
    const Rect marker = MarkerArea(goal);
    EXPECT_TRUE(Rect(0, 0, Screen::Width(), Screen::Height()).Contains(marker.Min()));
    EXPECT_TRUE(Rect(0, 0, Screen::Width(), Screen::Height()).Contains(marker.Max()));
    for (const char* button : {"Settings", "InboxButtonGroup", "CodexButtonGroup", "GarageCleanupEventButtons", "ToDo",
                               "Garage", "EstatePlanButton", "TitleBar"}) {
        QQuickItem* shown = FindObject(button, Search::Active);
        if (shown) EXPECT_FALSE(WorldRect(shown).Overlaps(marker)) << button;
    }
    Screenshot("todo_go_from_board");
}

TEST_F(ToDoTest, GoalsThatCanBeCompletedComeFirstAndAreasFollowByLevel) {
    StartWithTasks();
    const DailyToDoMenuState state = DailyToDoMenuState::Build(Player());
    std::vector<std::string> kinds;
    bool completableSeen = true;
    int lastLevel = 0;
    for (const auto& entry : state.TaskStates) {
        if (const auto* goal = dynamic_cast<const ToDoTaskMergeGoalState*>(entry.get())) {
            EXPECT_TRUE(completableSeen || !goal->CanBeCompleted) << "a completable goal after one that is not";
            completableSeen = goal->CanBeCompleted;
            kinds.push_back("goal");
        } else if (const auto* area = dynamic_cast<const ToDoTaskUnlockAreaState*>(entry.get())) {
            EXPECT_GE(area->UnlockLevel, lastLevel);
            lastLevel = area->UnlockLevel;
            EXPECT_EQ(area->CanBeCompleted, Player().PlayerLevel() >= area->UnlockLevel);
            kinds.push_back("area");
        }
    }
    EXPECT_TRUE(std::ranges::is_sorted(kinds, std::greater<>())) << "goals, then areas";
    EXPECT_EQ(kinds.size(),
              VisibleOfType(HotspotType::MergeGoal).size() + VisibleOfType(HotspotType::UnlockArea).size());
}

TEST_F(ToDoTest, AFairTaskWhoseItemsAreAtHandIsCompletedOnceItsRewardsHaveLanded) {
    StartAtTheFair(1);
    ASSERT_TRUE(Fair().IsPlayable);
    Click("ToDo");
    Advance(0.5);
    ASSERT_EQ(Rows("ToDoBoardEventRow").size(), 1u);
    Screenshot("todo_fair");
    ASSERT_EQ(Find("ToDoTaskAction")->property("text").toString(), "Complete");

    Click("ToDoTaskAction");
    Advance(3);
    EXPECT_EQ(Fair().CompletedTaskCount, 1);
    EXPECT_EQ(MasterFunctions::CountVisibleItemTypes(Player().GetMergeBoards(), ItemType::SunquillStrawberry_02), 0);
    EXPECT_EQ(Rows("ToDoBoardEventTaskRow").size(), 2u) << "the tasks that it opened";
}

// The stack releases a list that has rested closed, and a task's rewards may still be in the air then: they land on
// no list, and the task is completed all the same.
TEST_F(ToDoTest, AFairTaskWhoseListIsReleasedWhileItsRewardsFlyIsCompletedOnceTheyLand) {
    StartAtTheFair(1);
    Click("ToDo");
    Advance(0.5);
    ASSERT_EQ(Find("ToDoTaskAction")->property("text").toString(), "Complete");
    Click("ToDoTaskAction");
    Click(FindChild(Find("DailyTodoPopup"), "CloseButton"));
    ASSERT_TRUE(StepUntil([] { return !Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    ASSERT_EQ(Fair().CompletedTaskCount, 0) << "the rewards are still in the air";
    // As the stack releases a popup that has rested closed.
    const QPointer<QQuickItem> list = Find("DailyTodoPopup");
    DestroyObject(list);
    ASSERT_TRUE(StepUntil([&] { return !list; }, 1));

    Advance(3);
    EXPECT_EQ(Fair().CompletedTaskCount, 1);
    EXPECT_EQ(MasterFunctions::CountVisibleItemTypes(Player().GetMergeBoards(), ItemType::SunquillStrawberry_02), 0);
    Click("ToDo");
    Advance(0.5);
    EXPECT_EQ(Rows("ToDoBoardEventTaskRow").size(), 2u) << "the list made anew shows the tasks that it opened";
}

TEST_F(ToDoTest, AFairItemAtHandWearsTheFairsCheckmarkInPlaceOfTheStandardOne) {
    StartAtTheFair(0);
    const auto firstCell = [this]() -> ToDoRequirementCell* {
        const std::vector<QQuickItem*> tasks = Rows("ToDoBoardEventTaskRow");
        if (tasks.empty()) return nullptr;
        const auto cells = GetComponentsInChildren<ToDoRequirementCell>(tasks.front());
        return cells.empty() ? nullptr : cells.front();
    };
    const auto standardOf = [](const ToDoRequirementCell& cell) {
        return qvariant_cast<QQuickItem*>(cell.property("checkmark"));
    };

    Click("ToDo");
    Advance(0.5);
    ToDoRequirementCell* cell = firstCell();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(standardOf(*cell));
    EXPECT_FALSE(cell->InstantiatedCheckmark()) << "no strawberry is at hand yet";
    EXPECT_TRUE(IsActiveSelf(standardOf(*cell)));
    PressBackKey();
    Advance(0.6);

    ASSERT_TRUE(Execute(AddItemToBoardDebug(MergeBoardId::Garage, {0, 0}, ItemType::SunquillStrawberry_02,
                                            ItemVisibility::Visible, false))
                    .IsSuccess());
    Click("ToDo");
    Advance(0.5);
    cell = firstCell();
    ASSERT_TRUE(cell);
    QQuickItem* standard = standardOf(*cell);
    const Ref<QQuickItem> copy = cell->InstantiatedCheckmark();
    ASSERT_TRUE(copy);
    EXPECT_EQ(RequireComponent<Picture>(copy.Get())->Source(), "events/fair_checkmark");
    EXPECT_FALSE(IsActiveSelf(standard));
    EXPECT_EQ(copy->size(), standard->size());
    EXPECT_EQ(copy->position(), standard->position());
    EXPECT_THAT(LogWarnings(), testing::Not(testing::Contains(testing::HasSubstr("BoardEventLibrary"))));
    Screenshot("todo_fair_checkmark");

    // Shown as a currency, the cell gives the fair's mark back and the standard one returns.
    cell->ShowCurrency(Sprite(), 1, 2);
    Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(IsActiveSelf(standard));
}

TEST_F(ToDoTest, TheFairsRowShowsItsRewardTrackItsCurrencyAndOpensItsInfoOnceThatScreenIsThere) {
    StartAtTheFair(0);
    const BoardEventInfo& info = *Fair().Info();
    std::vector<EventId> opened;
    EventPopupLinks& links = EventPopupLinks::Get();
    const EventPopupLinks before = links;
    links.BoardEventInfo = [&](MenuController&, EventId id) { opened.push_back(id); };

    Click("ToDo");
    Advance(0.5);
    ASSERT_EQ(Rows("ToDoBoardEventRow").size(), 1u);
    EXPECT_FALSE(Find<MultiLevelRewardProgressBar>("MultiLevelRewardBar")->Cells().empty());
    EXPECT_EQ(Shows("ToDoBoardEventInfo"), info.HasInfoPopup());
    if (info.HasInfoPopup()) {
        Click("ToDoBoardEventInfo");
        Step(2);
        EXPECT_EQ(opened, std::vector<EventId>{info.EventId});
    }
    const auto currencyShown = [&] {
        const auto* counters = FindInScene<EventCurrencyGroup>();
        const EventCurrencyItem* counter = counters->FindItem(info.EventCurrencyInfo->EventCurrencyId);
        return counter && IsActiveSelf(counter);
    };
    if (info.HasCustomCurrency()) EXPECT_TRUE(currencyShown());

    PressBackKey();
    Advance(0.6);
    EXPECT_FALSE(Menus().HasMenuOpen());
    if (info.HasCustomCurrency()) EXPECT_FALSE(currencyShown()) << "the house view shows no event currency";

    // Without the info popup's screen the row offers no dead button.
    links.BoardEventInfo = nullptr;
    Click("ToDo");
    Advance(0.5);
    EXPECT_FALSE(Shows("ToDoBoardEventInfo"));
    links = before;
}

TEST_F(ToDoTest, AStartedCleanUpShowsWhatItsHighlightedPatternPaysAndOpensOnThosePatterns) {
    StartAtTheFair(0);
    const auto cleanups = Player().GarageCleanupEvents->GetActiveStates(Player());
    ASSERT_FALSE(cleanups.empty());
    ASSERT_TRUE(Execute(StartGarageCleanupLevelAction(cleanups.front()->ActivableId)).IsSuccess());
    const auto openTag = [] {
        const auto tag = MenuController::Instance()->OpenMenuTag();
        return tag ? *tag : std::string();
    };

    Click("ToDo");
    Advance(0.5);
    ASSERT_TRUE(Shows("ToDoGarageReward"));
    EXPECT_NE(Shows("ToDoGarageRewardItem"), Shows("ToDoGarageRewardOther")) << "the item, or else the reward";
    Screenshot("todo_cleanup");
    Click("ToDoGarageReward");
    ASSERT_TRUE(StepUntil([&] { return openTag() == MenuTags::garageCleanupEventPopup; }));

    // The pattern panel, the event's popup and the list under it each go with a back key.
    for (int back = 0; back < 4 && MenuController::Instance()->HasMenuOpen(); ++back) {
        PressBackKey();
        Advance(0.6);
    }
    ASSERT_FALSE(MenuController::Instance()->HasMenuOpen());
    Click("ToDo");
    Advance(0.5);
    Click("ToDoGarageInfo");
    EXPECT_TRUE(StepUntil([&] { return openTag() == MenuTags::garageCleanupInfoPopup; }));
}

TEST_F(ToDoTest, ACleanUpIsTitledInThePlayersLanguageAsItsCardIs) {
    StartAtTheFair(0);
    // The config's display name is English in every language.
    const auto german = Vantor::MakeShared<Vantor::LocalizationLanguage>();
    german->Translations.Add(Vantor::TranslationId::FromString("GarageCleanup_Popup_Title"), "Frühjahrsputz");
    LocMan::UseLanguage(german);

    const DailyToDoMenuState state = DailyToDoMenuState::Build(Player());
    const auto cleanup = std::ranges::find_if(state.TaskStates, [](const auto& entry) {
        return dynamic_cast<const ToDoGarageCleanupEventState*>(entry.get()) != nullptr;
    });
    ASSERT_NE(cleanup, state.TaskStates.end());
    EXPECT_EQ((*cleanup)->Description, "Frühjahrsputz");
}

// The clean-up's title gives way to its "ending soon" badge; the fair's title above it then shows at the same size.
TEST_F(ToDoTest, TheEventCardsTitlesShareOneSizeWhenOneMakesRoomForItsEndingSoonBadge) {
    StartAtTheFairAsTheCleanUpEndsSoon();

    InEveryLanguagesList(1.5, [&](const Vantor::LanguageId& language) {
        ASSERT_TRUE(Shows("ToDoBoardEventTitle") && Shows("ToDoGarageEndingSoon")) << language.ToString();
        const Label& fair = *Find<Label>("ToDoBoardEventTitle");
        const Label& cleanup = *Find<Label>("ToDoGarageTitle");
        EXPECT_NEAR(cleanup.ShownPixelSize(), fair.ShownPixelSize(), 0.01)
            << language.ToString() << " '" << cleanup.Text().toStdString() << "' under '" << fair.Text().toStdString()
            << "'";
    });
}

// An event's "ending soon" mark stands before its countdown, as tall as the countdown's pill and in its letters, and
// says what the event's own screens say.
TEST_F(ToDoTest, TheEndingSoonMarksReadAsTheEventScreensAtTheSizeOfTheirTimersInEveryLanguage) {
    StartAtTheFairAsTheCleanUpEndsSoon();

    InEveryLanguagesList(1.5, [&](const Vantor::LanguageId& language) {
        // The fair has days left: its card's mark is shown here to be measured.
        Find("ToDoBoardEventEndingSoon")->setVisible(true);
        Step();
        for (const auto& [mark, timer] : {std::pair{"ToDoGarageEndingSoon", "ToDoGarageTimer"},
                                          std::pair{"ToDoBoardEventEndingSoon", "ToDoBoardEventTimer"}}) {
            const std::string where = language.ToString() + " " + mark;
            ASSERT_TRUE(Shows(mark) && Shows(timer)) << where;
            const QQuickItem* pill = Find(timer);
            const QQuickItem* badge = Find(mark);
            EXPECT_NEAR(badge->height(), pill->height(), 0.5) << where;
            const auto* words = badge->property("label").value<Label*>();
            const auto* time = pill->property("shown").value<Label*>();
            ASSERT_TRUE(words && time) << where;
            EXPECT_NEAR(words->ShownPixelSize(), time->ShownPixelSize(), 0.05 * time->ShownPixelSize())
                << where << " '" << words->Text().toStdString() << "' beside '" << time->Text().toStdString() << "'";
            for (const char* key :
                 {"GarageCleanup_Popup_EndingSoon", "SeasonalEvent_Panel_EndingSoon", "EventShop_EndingSoon"}) {
                EXPECT_EQ(words->Text().toStdString(), LocMan::Get(key)) << where << " as " << key;
            }
        }
    });
}

TEST_F(ToDoTest, AFairTaskWhoseItemsHaveGoneSinceTheListOpenedFliesNothingAndOffersToPlay) {
    StartAtTheFair(0);
    DailyToDoMenuState state = DailyToDoMenuState::Build(Player());
    auto* fair = dynamic_cast<ToDoProgressBoardEventState*>(state.TaskStates.at(0).get());
    ASSERT_NE(fair, nullptr);
    ASSERT_FALSE(fair->Tasks.empty());
    fair->Tasks[0].CanComplete = true;
    Menus().Open(MenuTags::dailyTodoPopupMenuTag, state);
    Advance(0.5);

    Click("ToDoTaskAction");
    Advance(3);
    EXPECT_EQ(Fair().CompletedTaskCount, 0);
    EXPECT_EQ(Find("ToDoTaskAction")->property("text").toString(), "Play") << "the rows are made again";
    EXPECT_TRUE(Menus().HasMenuOpen());
}

// The list's buttons are of one kind, whatever row they stand in: an event task's "Play", the clean-up's "Start" and a
// goal's "Go" are of one size, as their captions are.
TEST_F(ToDoTest, TheListsButtonsAreOfOneSize) {
    // A goal of the drive and the area that opens at level 5, beside the fair's tasks and the clean-up.
    StartAtTheFair(0, [](PlayerModel& player) {
        for (const HotspotId id : {HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayUnlockGardenRight}) {
            player.ProgressState->AddVisibleHotspot(id);
        }
    });
    Click("ToDo");
    Advance(0.5);
    std::vector<QQuickItem*> buttons;
    for (const char* name : {"ToDoTaskAction", "ToDoGarageOpen", "ToDoGo"}) {
        const std::vector<QQuickItem*> shown = AllShown(Find("ToDoRows"), name);
        ASSERT_FALSE(shown.empty()) << name;
        std::ranges::copy(shown, std::back_inserter(buttons));
    }
    for (const QQuickItem* button : buttons) {
        const std::string where =
            button->objectName().toStdString() + " '" + button->property("text").toString().toStdString() + "'";
        EXPECT_EQ(button->width(), buttons.front()->width()) << where;
        EXPECT_EQ(button->height(), buttons.front()->height()) << where;
    }
}

// A fair task that asks for two items shows them, its rewards and its button side by side: the rewards end before the
// button, at least as far from it as from one another, in every language, on a phone and in a wide window.
TEST_F(ToDoTest, ATaskOfTwoItemsKeepsItsRewardsClearOfItsButtonInEveryLanguage) {
    StartAtTheFair(0);
    std::optional<EventTaskId> twoItems;
    for (const auto& [id, task] : Player().Config().EventTasks) {
        if (task.Requirements.OrEmpty().size() == 2 && task.Rewards.OrEmpty().size() >= 2) twoItems = id;
    }
    ASSERT_TRUE(twoItems);
    RestartWith([&](PlayerModel& player) {
        const auto active = player.BoardEvents->GetActiveStates(player);
        ASSERT_FALSE(active.empty());
        const_cast<BoardEventModel*>(active.front())->AvailableTaskIds = std::vector{*twoItems};
    });
    SeeTheStartsOfRunningEvents();
    DeclineTheExtensionsOfEndedEvents();
    LookAtTheDrive();
    for (const auto [width, height] : {std::pair(405, 720), std::pair(1280, 720)}) {
        ResizeWindow(width, height);
        InEveryLanguagesList(0.6, [&](const Vantor::LanguageId& language) {
            const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + language.ToString();
            const std::vector<QQuickItem*> rows = Rows("ToDoBoardEventTaskRow");
            ASSERT_EQ(rows.size(), 1u) << where;
            ASSERT_EQ(AllShown(rows.front(), "ToDoRequirement").size(), 2u) << where;
            const std::vector<QQuickItem*> rewards = AllShown(rows.front(), "ToDoReward");
            ASSERT_EQ(rewards.size(), 2u) << where;
            const float spacing = WorldRect(rewards[1]).X - WorldRect(rewards[0]).Max().x();
            const float button = WorldRect(FindChild(rows.front(), "ToDoTaskAction")).X;
            EXPECT_GT(spacing, 0) << where;
            EXPECT_GE(button - WorldRect(rewards[1]).Max().x(), spacing - 0.01f) << where;
        });
    }
}

// The counts under the items that a task asks for read at the size of the amounts of its rewards beside them, and a
// goal's counts at that size too.
TEST_F(ToDoTest, TheCountsOfATasksItemsReadAtTheSizeOfItsRewardsAmounts) {
    StartAtTheFair(
        0, [](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTrash1); });
    Click("ToDo");
    Advance(0.5);
    const auto shown = [](QQuickItem* root, const char* name) {
        std::vector<const Label*> labels;
        for (const Label* label : root->findChildren<Label*>(name)) {
            if (IsActive(label) && !label->Text().isEmpty()) labels.push_back(label);
        }
        return labels;
    };
    const std::vector<QQuickItem*> tasks = Rows("ToDoBoardEventTaskRow");
    const std::vector<QQuickItem*> goals = Rows("ToDoMergeGoalRow");
    ASSERT_FALSE(tasks.empty() || goals.empty());
    const std::vector<const Label*> amounts = shown(tasks.front(), "ToDoRewardAmount");
    ASSERT_FALSE(amounts.empty());
    for (QQuickItem* row : {tasks.front(), goals.front()}) {
        const std::vector<const Label*> counts = shown(row, "Amount");
        ASSERT_FALSE(counts.empty()) << row->objectName().toStdString();
        for (const Label* count : counts) {
            EXPECT_NEAR(count->ShownPixelSize(), amounts.front()->ShownPixelSize(), 0.01)
                << row->objectName().toStdString() << " '" << count->Text().toStdString() << "' beside '"
                << amounts.front()->Text().toStdString() << "'";
        }
    }
}

// A task ready to complete says so in a longer word than its neighbours' "Play" and "Start": its button has the room
// for it in every language, so that the list's captions, which share the smallest size that one of them needs, are not
// all pulled down to a small size by it.
TEST_F(ToDoTest, ACompletableTasksCaptionNeedsNoShrinkingAndTheListsCaptionsShareOneSize) {
    StartAtTheFair(1);
    InEveryLanguagesList(0.5, [&](const Vantor::LanguageId& language) {
        std::vector<Label*> captions;
        for (const char* name : {"ToDoTaskAction", "ToDoGo", "ToDoGarageOpen"}) {
            for (QQuickItem* button : AllShown(Find("ToDoRows"), name)) {
                captions.push_back(qobject_cast<Label*>(button->property("label").value<QObject*>()));
            }
        }
        ASSERT_GE(captions.size(), 2u);
        Label& complete = *captions.front();
        const std::string where = language.ToString() + " '" + complete.Text().toStdString() + "'";
        ASSERT_EQ(complete.Text(), QString::fromStdString(LocMan::Get("Complete"))) << where;
        for (Label* caption : captions) {
            EXPECT_NEAR(caption->ShownPixelSize(), complete.ShownPixelSize(), 0.01)
                << where << " beside '" << caption->Text().toStdString() << "'";
        }
        // Fitted alone, "Complete" keeps nearly its size.
        complete.SetSizeGroup("");
        Step();
        EXPECT_GE(complete.ShownPixelSize(), 0.9 * complete.property("fontSize").toReal()) << where;
        complete.SetSizeGroup("ToDoActions");
        // So does each caption of the clean-up's button, which would otherwise pull the list's captions down.
        Label& cleanup = *qobject_cast<Label*>(Find("ToDoGarageOpen")->property("label").value<QObject*>());
        const QString shown = cleanup.Text();
        cleanup.SetSizeGroup("");
        for (const char* key : {"GarageCleanup_Task_Button_Start", "GarageCleanup_Task_Button_Continue",
                                "GarageCleanup_Task_Button_Show"}) {
            cleanup.SetText(LocMan::Get(key));
            Step();
            EXPECT_GE(cleanup.ShownPixelSize(), 0.8 * cleanup.property("fontSize").toReal())
                << language.ToString() << " '" << cleanup.Text().toStdString() << "'";
        }
        cleanup.SetText(shown);
        cleanup.SetSizeGroup("ToDoActions");
    });
}

class ToDoAnalyticsTest : public ToDoTest {
protected:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override {
        deployment.Analytics.InternalEnabled = true;
    }

    /// How often, since the last call, the fair has been reported as played for the first time.
    int FirstInteractions() {
        Step();
        FindInScene<DebugAnalyticsSink>()->DumpStats();
        const std::string line = LogLines().back();
        const nlohmann::json dump = nlohmann::json::parse(line.substr(line.find('{')));
        return static_cast<int>(std::ranges::count_if(dump["Events"], [](const nlohmann::json& event) {
            return event["Parameters"].value("event_state", "") == "event_interacted_with";
        }));
    }
};

TEST_F(ToDoAnalyticsTest, ATaskWhoseItemsGoWhileItsRewardsFlyIsNotGivenNorReportedAsTheFirstPlayAgain) {
    StartAtTheFair(1);
    Execute(
        AddItemToBoardDebug(MergeBoardId::Garage, {1, 0}, ItemType::SunquillPie_01, ItemVisibility::Visible, false));
    Click("ToDo");
    Advance(0.5);
    Click("ToDoTaskAction");
    Advance(3);
    ASSERT_EQ(Fair().CompletedTaskCount, 1);
    EXPECT_EQ(FirstInteractions(), 1);

    // The pie contest's slice is at hand when its button is tapped, and eaten before its rewards land.
    const std::vector<QQuickItem*> actions = AllShown(Find("ToDoRows"), "ToDoTaskAction");
    const auto slice = std::ranges::find_if(
        actions, [](QQuickItem* action) { return action->property("text").toString() == "Complete"; });
    ASSERT_NE(slice, actions.end());
    Click(*slice);
    Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, {1, 0}));
    Advance(3);
    EXPECT_EQ(Fair().CompletedTaskCount, 1);
    EXPECT_EQ(FirstInteractions(), 0);
}

} // namespace
} // namespace Client
