/*
 * Runs the HUD for a session and carries the player between the house and the merge boards. Start
 * subscribes to the player's and the session's events, and from then on the frame update and a
 * timer keep badges, pocket and countdowns current. Layouts are handed to `_buttons`, badges to
 * `_badges`, and taps to HudButtonTaps under a name. Boards are entered through
 * TransitionToMergeBoard and left by hiding the board view, whose status decides whether a tap may
 * start a move at all.
 */
#include "client/ui/hud/navigation_controller.h"

#include "client/analytics/builders/board_analytics.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/app/time/timer.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/events/story_event/event_progress_popup.h"
#include "client/events/timed_merge_board_state_changer.h"
#include "client/map/map_overlay_toggle.h"
#include "client/shop/offers/rotating_offers.h"
#include "client/ui/navigation/hud_button_taps.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/sound/audio_player.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/event_currency_info.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr double TimerPeriodSeconds = 1;

// The parameter is there for the tap table, which expects a handler that takes the tapped item.
void ShowMaintenanceAnnouncement(QQuickItem&) {
    ShowMaintenanceModeUpcomingPopupMenu(*MenuController::Instance());
}

/// The buttons of the HUD's own.
constexpr HudButtonTap OwnButtons[] = {
    {"Maintenance", HudTap::Always, &ShowMaintenanceAnnouncement},
};

// Not checked for null: a board controller must exist wherever this is used.
IBoardController& BoardView() {
    return *EngineBoardController::Instance();
}

// For places where a session is certain, since null is not checked. Code that may run without one,
// such as Update, asks VantorClient itself.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

bool PopupIsOpen() {
    return MenuController::Instance()->HasMenuOpen();
}

void PlayClick() {
    AudioExtensions::Click(SharedAudioPlayer());
}

// No board gives an empty id, so a move from the house can be reported without a special case.
MergeBoardId IdOf(Ptr<MergeBoard> board) {
    return board ? board->GetBoardIdentifier() : MergeBoardId();
}

} // namespace

void NavigationController::OnAwake() {
    _ownButtons = HudButtonTaps::Register(OwnButtons);
}

void NavigationController::Start() {
    // A session may end between the loading of the scene and its first frame.
    if (!VantorClient::PlayerModel()) return;

    // From here on a player is certain, which Subscribe and the start layout rely on.
    Subscribe();
    // Brings the maintenance button in line with the present status, without waiting for the next
    // change.
    _badges.OnMaintenanceModeChanged();
    InitializeEventGroups();
    _buttons.ShowStartLayout();
    // The badges are rechecked here too, because the passing of time alone can start or end an
    // event.
    CallRepeatedly(0, TimerPeriodSeconds, [this] {
        _badges.UpdateEventTimers();
        _badges.RecheckToDoBadges();
    });
}

// The wallet and progress handlers are tied to the player model present now. Another model would
// need subscriptions of its own.
void NavigationController::Subscribe() {
    const WalletEvents& wallet = *Player().Wallet->Events;
    // Three pockets report their changes separately, but all lead to the same icon check, which
    // ignores what changed.
    for (const auto* pocketChanged :
         {&wallet.PocketContentChanged, &wallet.EventPocketContentChanged, &wallet.LiveOpsEventPocketContentChanged}) {
        _subscriptions += pocketChanged->Subscribe([this](const PocketChange&) { RecheckPocketItemIcon(); });
    }
    _subscriptions +=
        Player().ProgressState->DecorationAdded.Subscribe([this](DecorationId) { _buttons.DecorationsChanged(); });
    _subscriptions += VantorSDK::MaintenanceModeChanged().Subscribe([this] { _badges.OnMaintenanceModeChanged(); });
    // Such a step changes a board without a tap from the player, and may make a goal completable.
    _subscriptions += MainStateManager::Instance()->AutomaticBoardStepRan.Subscribe(
        [this](MergeBoardId, const std::vector<MergeBoardAct>&) { _badges.RecheckToDoBadges(); });
    _subscriptions += RotatingOfferController::Instance()->OffersRotated.Subscribe([this] { OffersRotated(); });
    _buttons.FollowButtonsWithTheirTexts(*this);
}

void NavigationController::Update() {
    // Fetched anew each frame, as the session can end while the HUD is still there. The pocket
    // then rests as well.
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    _badges.UpdateToDoBadges(*player);
    _pocket.Update();
}

// Each group is optional, so a scene may do without it.
void NavigationController::InitializeEventGroups() {
    if (_eventCurrencyGroup) _eventCurrencyGroup->Initialize();
    if (_boardEventButtonGroup) _boardEventButtonGroup->Initialize();
    if (_shopEventButtonGroup) _shopEventButtonGroup->Initialize();
    if (_garageCleanupEventButtonGroup) _garageCleanupEventButtonGroup->Initialize();
}

void NavigationController::ShowBoardLayout(bool boardHasInventory) {
    _buttons.ShowBoardLayout(boardHasInventory);
    // The currency is looked up from the board view's current board, so that board must be
    // selected before the layout is shown.
    ShowCurrencyOfShownEventBoard();
}

void NavigationController::ShowHouseLayout(bool leftStoryEventBoard) {
    _buttons.ShowHouseLayout(leftStoryEventBoard);
    if (_eventCurrencyGroup) _eventCurrencyGroup->SetVisibility(false);
}

void NavigationController::ShowCurrencyOfShownEventBoard() {
    if (!_eventCurrencyGroup || !VantorClient::PlayerModel()) return;

    // Hidden first, so that nothing is left over from the board before. Going from an event board
    // to the garage, no event matches below and the group stays hidden.
    _eventCurrencyGroup->SetVisibility(false);
    const MergeBoardId shown = IdOf(BoardView().CurrentBoard());
    if (!shown) return;
    for (const BoardEventModel* event : Player().BoardEvents->GetStates()) {
        // The currency info is read only for the event of the shown board, and only once it is
        // known to have a currency of its own.
        if (event->GetBoardIdentifier() != shown || !event->Info()->HasCustomCurrency()) continue;
        _eventCurrencyGroup->RequestShow(event->Info()->EventCurrencyInfo->EventCurrencyId);
    }
}

bool NavigationController::BoardIsVisible() const {
    return BoardView().BoardIsVisible();
}

// The status must be Hidden, so a tap while a board is shown, opening or closing starts nothing.
bool NavigationController::AllowMergeBoardTransition() const {
    return !PopupIsOpen() && VantorClient::PlayerModel() && BoardView().VisualStatus() == MenuStatus::Hidden;
}

void NavigationController::TransitionToMergeBoard(PlayerModel& playerModel, MergeBoardId mergeBoardId,
                                                  bool forceVisualRebuild) {
    // Both flags are filled in by the lookup below and passed on when the board is selected.
    bool isStoryEvent = false;
    bool isLiveOpsEvent = false;
    const Ptr<MergeBoard> target = playerModel.TryGetMergeBoard(mergeBoardId, isStoryEvent, isLiveOpsEvent);
    if (!target || target->HasEnded()) return;

    IBoardController& view = BoardView();
    // The current board counts as the origin only while it is visible. Otherwise the board last
    // played could be taken for the one on show, and could not be entered again from the house.
    const Ptr<MergeBoard> origin = view.BoardIsVisible() ? view.CurrentBoard() : nullptr;
    if (origin == target) return;

    // All refusals lie above this line, so an ignored transition leaves the popups and the house's
    // elements alone.
    MenuController::Instance()->ForceCloseAllPopups();
    HideUi();
    if (origin) {
        // From one board to another, the old one is stopped before the new one is selected. From
        // the house there is nothing to stop.
        view.StopPlay(false);
        view.OnBoardTransition();
    }
    NavigationAnalyticsExtensions::TransitionToBoard(Analytics(), IdOf(origin), IdOf(target));
    view.SelectMergeBoard(playerModel, target, isStoryEvent, isLiveOpsEvent, {}, mergeBoardId.IsLegacyEvent(),
                          forceVisualRebuild);
    // The callback copies the id and fetches the board view itself, since it may run after this
    // method has returned.
    view.Show([mergeBoardId] { BoardView().ToggleBackground(mergeBoardId); });
}

void NavigationController::TransitionFromMergeGrid() {
    IBoardController& view = BoardView();
    // Only a fully visible board can be left, so a second tap during the move does nothing.
    if (PopupIsOpen() || view.VisualStatus() != MenuStatus::Visible) return;

    PlayClick();
    // Reported before the board is hidden, while it is still the current one.
    NavigationAnalyticsExtensions::TransitionToVellmoor(Analytics(), IdOf(view.CurrentBoard()));
    view.Hide(false);
    RestoreUi();
}

bool NavigationController::LeaveHouseMapView() {
    // The plan's toggle switches its own object off once it has started.
    auto* plan = FindInScene<MapOverlayToggle>(Search::All);
    // False also when the scene has no plan, so a caller can tell that nothing was closed.
    return plan && plan->HideOverlayMap();
}

// Three cases: with the house in sight the action runs at once; with a board fully visible it runs
// once that board is hidden; in the middle of a move it is dropped and never runs.
void NavigationController::ShowHouseViewThen(std::function<void()> then) {
    IBoardController& view = BoardView();
    if (view.VisualStatus() == MenuStatus::Hidden && !view.BoardIsVisible()) return then();
    if (view.VisualStatus() != MenuStatus::Visible) return;

    // Only a board stopped towards the house view has put the house's HUD back; a switch to another board also
    // passes through the hidden status, with the board still in sight.
    _houseInSight = EngineBoardController::Instance()->OnTransition.Subscribe(
        [this, then = std::move(then)](MenuStatus status) mutable {
            if (status != MenuStatus::Hidden) return;
            // Moved to a local first, because the reset ends the subscription and may destroy this
            // lambda with its captures. After it, only the local is used.
            const std::function<void()> run = std::move(then);
            _houseInSight.Reset();
            // If another board has come into sight the action is dropped; the subscription is over
            // either way.
            if (!BoardView().BoardIsVisible()) run();
        });
    NavigationAnalyticsExtensions::TransitionToVellmoor(Analytics(), IdOf(view.CurrentBoard()));
    // The subscription above must already stand, as the status may change within this call.
    view.Hide(false);
    RestoreUi();
}

void NavigationController::TransitionToGarage() {
    if (!AllowMergeBoardTransition()) return;

    PlayClick();
    TransitionToMergeBoard(Player(), MergeBoardId::Garage, false);
}

void NavigationController::TransitionToEventBoard() {
    if (!AllowMergeBoardTransition()) return;

    PlayClick();
    PlayerModel& player = Player();
    const CalendarBoardEventStatus status = player.ProgressState->GetCurrentEventBoardStatus();
    // Waiting rewards come first: the player gets the popup instead of the board. A status that is
    // neither this nor Started ends in nothing but the click.
    if (status == CalendarBoardEventStatus::CollectReward) {
        return ShowCollectEventProgressRewardPopupMenu(*MenuController::Instance());
    }
    if (status != CalendarBoardEventStatus::Started) return;

    // The status can lag behind the clock, so the time left is checked before the board is opened.
    if (TimedMergeBoardStateChanger::CheckIfThereIsStillTimeLeft(Timer::StrictLogicTime(), *player.ProgressState)) {
        TransitionToMergeBoard(player, player.EventMergeBoard->GetBoardIdentifier(), false);
    } else {
        // The story event's time is over: its prizes wait to be claimed.
        TimedMergeBoardStateChanger::TryToChangeToRewardCollection(player, Analytics());
        ShowCollectEventProgressRewardPopupMenu(*MenuController::Instance());
    }
}

// Names must match exactly: "garage" in small letters is logged as an error and leads nowhere.
void NavigationController::TransitionToBoard(std::string_view boardType) {
    if (boardType == "Garage") return TransitionToGarage();
    if (boardType == "Event") return TransitionToEventBoard();
    CLog::Error("Unknown board to transition to [board={0}]", boardType);
}

// Like the handlers below, this only names the tap and passes the button's object, which must
// exist. What follows depends on what is registered under that name, as "Maintenance" is in
// OwnButtons.
void NavigationController::MergeGridInventoryButtonTapped() {
    HudButtonTaps::Tap("Inventory", *ObjectArg(_mergeGridInventoryButton));
}

void NavigationController::MaintenanceButtonTapped() {
    HudButtonTaps::Tap("Maintenance", *ObjectArg(_maintenanceUpcomingButton));
}

void NavigationController::ToDoButtonTapped() {
    HudButtonTaps::Tap("ToDo", *ObjectArg(_toDoButton));
}

void NavigationController::DecorationSelectionButtonClicked() {
    HudButtonTaps::Tap("Decoration", *ObjectArg(_decorationButton));
}

void NavigationController::CodexButtonTapped() {
    HudButtonTaps::Tap("Codex", *_codexButton);
}

void NavigationController::DailyTasksButtonTapped() {
    HudButtonTaps::Tap("DailyTasks", *_dailyTasksButtonNew);
}

void NavigationController::SettingsButtonTapped() {
    HudButtonTaps::Tap("Settings", *ObjectArg(_settingsButton));
}

void NavigationController::MergeGridShopButtonTapped() {
    // Checked before the dot is touched, so a tap that an open popup swallows does not put the dot
    // out unseen.
    if (MenuController::Instance()->HasMenuOpen()) return;

    if (_shopRedDotIndicator) _shopRedDotIndicator->SetOn(false);
    HudButtonTaps::Tap("Shop", *ObjectArg(_mergeGridShopButton));
}

void NavigationController::SpecialOffersButtonTapped() {
    HudButtonTaps::Tap("SpecialOffers", *ObjectArg(_specialOffersButton));
}

void NavigationController::InboxButtonTapped() {
    // The inbox button is optional, in contrast to the others, which are passed on unchecked.
    if (_inboxButton) HudButtonTaps::Tap("Inbox", *ObjectArg(_inboxButton));
}

void NavigationController::PocketButtonTapped() {
    HudButtonTaps::Tap("Pocket", *_pocketButtonGroup);
}

} // namespace Client
