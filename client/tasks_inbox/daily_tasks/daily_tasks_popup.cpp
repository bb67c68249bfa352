/*
 * Shows the day's tasks, their progress bar and the chest for finishing them all. Opening puts the
 * status, the time and an availability check into the menu state, from which PopulateContent
 * builds one row per slot. A hand-in comes back through DailyTaskCompleted, possibly long after
 * the click, so it carries its own copy of the slot and checks the day and the popup before it
 * touches any row. The chest is claimed separately, and its button follows the status.
 */
#include "client/tasks_inbox/daily_tasks/daily_tasks_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/player_data_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/tasks_inbox/tasks_inbox_popups.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/progress/daily_task_actions.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/enum.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// SetBar uses a tween even for an instant change, just a very short one, so that both ways end in
// the same completion step.
constexpr float InstantSeconds = 0.0001f;
constexpr float TweenSeconds = 1;
constexpr ItemType ChestItem = ItemType::DailyBox_01;

// Gives null without a player, so callers check the result before they use the item.
const ItemDefinition* Lookup(ItemType type) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->Config().LookupItem(type) : nullptr;
}

} // namespace

void ShowDailyTasksMenu(MenuController& menus) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (!player) return;

    DailyTasksPopupMenuState state{
        .DailyTaskStatus = PlayerDataManager::DailyTaskStatus(),
        .CurrentTime = player->CurrentTime(),
        .CheckItemAvailability =
            [](ItemType type) {
                // The board is asked for on every call rather than kept from the opening, so the
                // answer follows hand-ins made while the popup is open. Without a garage board no
                // item counts as available.
                const Ptr<MergeBoard> garage = PlayerDataManager::GarageMergeBoard();
                return garage && garage->CountVisibleItemsOfType(type, false) > 0;
            },
        .RewardsAnimations = RewardAnimationController::Instance(),
    };
    menus.Open(MenuTags::dailyTasksPopupMenuTag, std::move(state));
}

CanDailyTaskBeCompleted DailyTasksPopupMenuSection::StateOf(int slot) const {
    const DailyTasksPopupMenuState& state = MenuState();
    const auto index = static_cast<size_t>(slot);
    // Tested before the board: a slot that wants 0 more is finished even if a matching item still
    // lies there.
    if (state.DailyTaskStatus->GetWantedAmounts().at(index) == 0) return CanDailyTaskBeCompleted::AlreadyCompleted;
    return state.CheckItemAvailability(state.DailyTaskStatus->GetWantedItems().at(index))
               ? CanDailyTaskBeCompleted::Yes
               : CanDailyTaskBeCompleted::MissingItem;
}

// Used for a fresh row, for one refreshed after a refusal and for one just handed in. The last
// passes false for `withCallback`, so that row gets an empty callback.
void DailyTasksPopupMenuSection::InitializeRow(DailyTask& row, int slot, CanDailyTaskBeCompleted state,
                                               bool withCallback) {
    const DailyTaskStatus& status = *MenuState().DailyTaskStatus;
    const auto index = static_cast<size_t>(slot);
    DailyTask::DoneCallback done;
    if (withCallback) {
        // Copied by value before the hand-in, since the status may have moved on by the time the
        // reward lands. The day's start time is kept to recognize a status that belongs to another
        // day.
        const ShownSlot shown{
            .ZeroBasedIndex = slot,
            .Day = status.GetStartTime(),
            .Wanted = status.GetWantedItems().at(index),
            .WantedAmount = status.GetWantedAmounts().at(index),
            .Result = status.GetResultItems().at(index),
            .Multiplier = status.GetResultMultipliers().at(index),
        };
        // The reward may fly on after the popup has closed, and the popup be released while it rests closed.
        done = [popup = Ref<DailyTasksPopupMenuSection>(this), shown](int) { DailyTaskCompleted(popup, shown); };
    }
    row.InitializeTask(Lookup(status.GetWantedItems().at(index)), Lookup(status.GetResultItems().at(index)), slot,
                       state, std::move(done), status.GetWantedAmounts().at(index),
                       status.GetResultMultipliers().at(index), MenuState().RewardsAnimations);
}

void DailyTasksPopupMenuSection::PopulateContent() {
    // Shown again before its hiding ended, the popup still holds the rows that it made then.
    DisposeContent();
    const DailyTasksPopupMenuState& state = MenuState();
    _headerLabel->SetText(QString::fromStdString(LocMan::Get("Daily_Tasks")));
    // Without a status only the header is set; everything below reads from it.
    if (!state.DailyTaskStatus) return;

    // New tasks must be started before the slots are read, or the rows would show those of the day
    // that has ended.
    if (!state.DailyTaskStatus->IsDailyTaskOngoing(state.CurrentTime) && MainStateManager::Instance()) {
        StaticActionExecutor::Instance().ExecuteAction(StartNewDailyTasks());
    }

    const auto slots = static_cast<int>(state.DailyTaskStatus->GetWantedItems().size());
    for (int slot = 0; slot < slots; ++slot) {
        auto* row = Instantiate<DailyTask>(_taskRow.Get(), _bottomSection);
        // Slots count from 0 in the code and from 1 in the scene: slot 0 becomes "DailyTask1" with
        // slotNumber 1.
        row->Object()->setObjectName(QStringLiteral("DailyTask%1").arg(slot + 1));
        row->Object()->setProperty("slotNumber", slot + 1);
        InitializeRow(*row, slot, StateOf(slot), true);
        _dailyTasksUI.emplace_back(row);
    }

    if (const ItemDefinition* box = Lookup(ChestItem)) _chestItem->SetItem(*box);
    const int completed = state.DailyTaskStatus->CountCompletedItems();
    SetBar(completed, true);
    _stepsDoneLabel->SetText(QStringLiteral("%1/%2").arg(completed).arg(slots));
    CheckIfClaimCompleteShouldBeVisible();

    // The time left is worked out from the time stored when the menu was opened and is written
    // once here, so the label doesn't count down by itself.
    _timeLeftLabel->SetText(QString::fromStdString(LocMan::GetFormatted(
        "Time_Left", LocMan::GetFormattedDeltaTime(state.DailyTaskStatus->GetEndTime() - state.CurrentTime))));
    DailyTasksAnalyticsExtensions::DailyTaskOpened(Analytics());
}

void DailyTasksPopupMenuSection::DisposeContent() {
    // The tween's callbacks use the popup's bar and label, so it is stopped before the content
    // goes.
    _progressbarTween.Kill();
    _progressbarTween = {};
    for (const Ref<DailyTask>& row : _dailyTasksUI) {
        if (row) DestroyObject(row->Object());
    }
    // The empty list also tells ShowHandIn that a late hand-in has no row left to change.
    _dailyTasksUI.clear();
}

void DailyTasksPopupMenuSection::RefreshRow(DailyTask& row) {
    // Both StateOf and InitializeRow read the menu state, so there must be one. The row gets a new
    // callback with a new copy of the slot's values.
    if (!HasMenuState()) return;
    InitializeRow(row, row.Index(), StateOf(row.Index()), true);
}

// Runs when the reward has landed, or at once without animations. `popup` may be null by then; the
// sound and the analytics record don't depend on it.
void DailyTasksPopupMenuSection::DailyTaskCompleted(DailyTasksPopupMenuSection* popup, const ShownSlot& handedIn) {
    if (IAudioPlayer* audio = SharedAudioPlayer()) AudioExtensions::RewardCollected(*audio);
    const Ptr<DailyTaskStatus> status = PlayerDataManager::DailyTaskStatus();
    if (!status) return;

    // A new day rolled while the reward flew has other slots, perhaps fewer: its rows are not the hand-in's to change.
    const bool sameDay = status->GetStartTime() == handedIn.Day &&
                         static_cast<size_t>(handedIn.ZeroBasedIndex) < status->GetWantedItems().size();
    if (sameDay && popup) popup->ShowHandIn(handedIn, *status);

    // The record tells of the slot that was handed in, one item fewer, whatever day it is now.
    DailyTasksAnalyticsExtensions::DailyTaskCompleted(
        Analytics(), handedIn.ZeroBasedIndex + 1, Vantor::EnumToString(handedIn.Wanted),
        std::max(handedIn.WantedAmount - 1, 0), handedIn.Multiplier, Vantor::EnumToString(handedIn.Result));
}

void DailyTasksPopupMenuSection::ShowHandIn(const ShownSlot& handedIn, const DailyTaskStatus& status) {
    const auto index = static_cast<size_t>(handedIn.ZeroBasedIndex);
    // Hiding the popup while the reward flew has taken the rows away.
    if (!HasMenuState() || index >= _dailyTasksUI.size() || !_dailyTasksUI[index]) return;

    InitializeRow(*_dailyTasksUI[index], handedIn.ZeroBasedIndex, CanDailyTaskBeCompleted::AlreadyCompleted, false);
    const DailyTasksPopupMenuState& state = MenuState();
    const ItemType wanted = handedIn.Wanted;
    // Rows that want the same item share the pieces on the board. If slots 0 and 2 want it and the
    // board held one, handing it in at slot 0 leaves slot 2 with nothing to give, so its button is
    // disabled. Slots that want 0 more are skipped and keep their completed look.
    for (size_t other = 0; other < _dailyTasksUI.size(); ++other) {
        if (other == index || !_dailyTasksUI[other]) continue;
        if (status.GetWantedItems().at(other) != wanted) continue;
        if (!state.CheckItemAvailability(wanted) && status.GetWantedAmounts().at(other) > 0) {
            _dailyTasksUI[other]->DisableButtonInteractionAndDoableIcon();
        }
    }
    CheckIfClaimCompleteShouldBeVisible();
    // Animated, unlike at opening, so the player sees the bar move from its present value.
    SetBar(status.CountCompletedItems(), false);
}

void DailyTasksPopupMenuSection::SetBar(int completed, bool instant) {
    // An earlier tween that still ran would write to the same slider and, at its end, put its
    // older count on the label.
    _progressbarTween.Kill();
    const float target = static_cast<float>(completed) * StepAmount;
    QEasingCurve ease(_progressbarEase);
    Timing timing(instant ? InstantSeconds : TweenSeconds);
    if (!instant) timing.Curve = ease;
    Slider* bar = _progressbarFill.Get();
    _progressbarTween =
        TweenTo(
            bar, [bar] { return bar->Value(); }, [bar](float value) { bar->SetValue(value); }, target, timing)
            .OnComplete([this, completed] {
                // The label changes when the bar arrives, not when it starts. The lambda holds
                // `this`, so the tween must not outlive the popup; DisposeContent kills it.
                _stepsDoneLabel->SetText(QStringLiteral("%1/%2").arg(completed).arg(FixedSteps));
            });
}

// Brings the bar back to 0 over the normal tween time, while the label shows 0 steps at once
// instead of waiting for the bar.
void DailyTasksPopupMenuSection::ResetProgress() {
    _progressbarTween.Kill();
    Slider* bar = _progressbarFill.Get();
    Timing timing(TweenSeconds);
    timing.Curve = QEasingCurve(_progressbarEase);
    _progressbarTween =
        TweenTo(bar, [bar] { return bar->Value(); }, [bar](float value) { bar->SetValue(value); }, 0.0f, timing);
    _stepsDoneLabel->SetText(QStringLiteral("0/%1").arg(FixedSteps));
}

void DailyTasksPopupMenuSection::CheckIfClaimCompleteShouldBeVisible() {
    SetActive(_chest, true);
    // The menu state is tested first, because MenuState() is read only when there is one. The
    // chest itself stays visible either way; only the claim button depends on readiness.
    const bool ready = HasMenuState() && MenuState().DailyTaskStatus->IsReadyForTotalCompletionClaim();
    SetActive(_completeClaimButton, ready);
    if (ready) _completeClaimLabel->SetText(QString::fromStdString(LocMan::Get("GameResetOrUpdate_Button_Claim")));
}

void DailyTasksPopupMenuSection::ClaimCompleteReward() {
    if (!AcceptClick()) return;
    if (!VantorClient::PlayerContext()) return;

    // Nothing flies for a claim that the model refuses.
    if (StaticActionExecutor::Instance().ExecuteAction(ClaimTotalCompletionDailyTaskReward()).IsSuccess()) {
        const ItemDefinition* chest = Lookup(ChestItem);
        // The claim has already been taken here, so a missing chest definition or animations
        // object costs only the flight.
        if (chest && MenuState().RewardsAnimations) {
            const auto reward = MakeShared<RewardItem>(MergeBoardId::Garage, *chest, 1, false, CurrencySource::Unknown);
            MenuState().RewardsAnimations->AnimateRewardsCollection(WorldPosition(_chest), RewardList{reward},
                                                                    std::nullopt, {});
        }
    }
    // Runs after a refusal as well as a success, so the button shows what the status says now.
    CheckIfClaimCompleteShouldBeVisible();
}

} // namespace Client
