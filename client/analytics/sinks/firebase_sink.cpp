/*
 * Translates client events into the names and parameters of the app analytics service and logs
 * them from the frame update. Nothing is logged until the service has been reported ready, and
 * events not marked to skip the id validation also wait until the player's ids have been set.
 * Those ids are set either by the readiness call or by the routine begun at start, depending on
 * whether the player or the service is there first. User properties bypass the queues and go to
 * the service at once.
 */
#include "client/analytics/sinks/firebase_sink.h"

#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/app/session/vantor_utilities.h"
#include "logic/board/item_type.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "logic/player/statistics.h"
#include "sdk/connection/credentials/credentials_store.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using AppAnalytics::Parameter;
using Vantor::CLog;
using Parameters = std::vector<Parameter>;

namespace {

Parameter Text(std::string name, const std::optional<std::string>& value) {
    return {std::move(name), value};
}

Parameter Integer(std::string name, int64_t value) {
    return {std::move(name), value};
}

/// The record's own, each as its text; an absent one as a text parameter without a text.
Parameters Own(const CommonAnalyticsEventData& event, Parameters before = {}) {
    for (const auto& [name, value] : event.Parameters) {
        std::optional<std::string> text;
        std::visit(
            [&text]<class Held>(const Held& held) {
                // A string is taken as it is and a missing value leaves the text absent. Anything
                // else is formatted, so a 3 arrives as the text "3", unlike the parameters made by
                // Integer.
                if constexpr (std::is_same_v<Held, std::string>) {
                    text = held;
                } else if constexpr (!std::is_same_v<Held, std::monostate>) {
                    text = Vantor::Format("{0}", held);
                }
            },
            value);
        // Appended without looking for duplicates: a name that is already in the given list is
        // then handed over twice.
        before.push_back({name, text});
    }
    return before;
}

// Shared by spending and earning, so that both report the same fields after their own leading tag.
// The total, soft and hard amounts are separate fields of the event; none is computed from the
// others here.
Parameters Currency(const CommonAnalyticsEventData& event, Parameters before) {
    before.push_back(Text("item_name", event.ItemName));
    before.push_back(Integer("value", event.GameResourceCost.Amount));
    before.push_back(Integer("value_soft", event.SoftCost));
    before.push_back(Integer("value_hard", event.HardCost));
    before.push_back(Integer("new_saldo", event.NewFreeCurrencySaldo));
    before.push_back(Integer("new_saldo_purchased", event.NewHardCurrencySaldo));
    before.push_back(Text("virtual_currency_name", event.CurrencyAnalyticsName()));
    return before;
}

/// "placement" is the record's own when it is a text, and "Unknown" when the record has none.
std::optional<std::string> Placement(const CommonAnalyticsEventData& event) {
    const auto found =
        std::ranges::find(event.Parameters, std::string("placement"), &AnalyticsParameters::value_type::first);
    if (found == event.Parameters.end()) return "Unknown";
    if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    // The parameter exists but holds no text, for example a number: the placement is then sent as
    // absent, not as "Unknown".
    return std::nullopt;
}

std::string Name(const std::optional<std::string>& text) {
    return text.value_or("");
}

} // namespace

// Decides what each event type is called at the service and which fields go along. The listed
// parameters come first, then the event's own where Own is used; elsewhere the event's own are not
// passed on. A type without a case gives nothing, and Update then drops the event.
std::optional<FirebaseSink::ServiceEvent> FirebaseSink::Map(const CommonAnalyticsEventData& event) {
    using enum AnalyticsEventType;
    const std::optional<std::string>& id = event.EventName;
    switch (event.EventType) {
        case TutorialStepCompleted: return ServiceEvent{"Tutorial", {Text("Id", id)}};
        case MergeGoalCompleted: return ServiceEvent{"MergeGoal", Own(event, {Text("Id", id)})};
        case PlayerLeveledUp: return ServiceEvent{"level_up", {Integer("level", event.PlayerLevel)}};
        case BubblePurchased:
        case BubbleExpired:
            // The event's own name tells the two bubble cases apart. The minutes are sent as a
            // number with its fraction, 90000 ms as 1.5.
            return ServiceEvent{Name(event.EventName),
                                {{"minutes_since_account_creation",
                                  static_cast<double>(event.TimeSinceAccountCreation.Milliseconds) / 60000.0},
                                 Text("item_name", ToString(event.ItemInBubble)),
                                 Integer("bubble_cost", event.BubbleCostInDiamonds)}};
        case CurrencySinkEvent:
            return ServiceEvent{"spend_virtual_currency",
                                Currency(event, {Text("sink_type", ToString(event.CurrencySinkTag))})};
        // Of the event's own parameters only the placement is sent, through its own lookup.
        case PurchaseEvent:
            return ServiceEvent{
                "iap_purchased",
                {Text("item_name", event.ItemName), Text("iap_platform_id", event.IapPlatformId),
                 Integer("index_of_purchase", event.PurchaseIndex), Text("transaction_id", event.TransactionId),
                 Text("purchase_error", event.PossibleError), Text("placement", Placement(event))}};
        case MergeGoalUnlocked: return ServiceEvent{"merge_goal_unlocked", Own(event, {Text("Id", id)})};
        case ErrorEvent:
            return ServiceEvent{"error_event",
                                {Text("item_name", event.ItemName), Text("error_type", id),
                                 Text("additional_error", event.PossibleError)}};
        case CurrencyGainEvent:
            return ServiceEvent{"earn_virtual_currency",
                                Currency(event, {Text("earn_type", ToString(event.CurrencySourceTag))})};
        case InfoEvent: return ServiceEvent{"info_event", {Text("info_type", id)}};
        case OfferImpression:
            return ServiceEvent{"OfferImpressions", Own(event, {Text("item_name", event.ItemName),
                                                                Text("iap_platform_id", event.IapPlatformId)})};
        case DialogueSkip: return ServiceEvent{"dialogue_skip", {Text("item_name", event.ItemName)}};
        case ItemDiscoveredEvent: return ServiceEvent{"item_discovered", {Text("item_name", event.ItemName)}};
        case EventStateChanged:
            return ServiceEvent{"event_state_changed", {Text("new_state", id), Text("item_name", event.ItemName)}};
        case EventProgressCollected: return ServiceEvent{"event_progress_collected", Own(event)};
        case EventRewardsCollected: return ServiceEvent{"event_rewards_received", Own(event)};
        case DialogueView: return ServiceEvent{"dialogue_view", Own(event, {Text("Id", id)})};
        case AttachAuthMethod: return ServiceEvent{"attach_auth_method", Own(event, {Text("Id", id)})};
        case ItemMerge: return ServiceEvent{"item_merge", {Text("item_name", event.ItemName)}};
        case StoryStepCompleted: return ServiceEvent{"Story", {Text("Id", id)}};
        case DailyTaskCompleted: return ServiceEvent{"daily_task_action", Own(event)};
        case DailyTaskUIOpened: return ServiceEvent{"daily_task_ui_opened", {}};
        case AudioChanged: return ServiceEvent{"audio_changed", Own(event, {Text("Id", id)})};
        case SurveyReady: return ServiceEvent{"survey_ready", Own(event)};
        // Both steps of a survey share one name, so only the event's own parameters can tell them
        // apart.
        case SurveyStarted:
        case SurveySubmitted: return ServiceEvent{"survey_action", Own(event)};
        case SurveyError: return ServiceEvent{"survey_error", Own(event)};
        case WebviewError: return ServiceEvent{"webview_error", Own(event)};
        case PlayerRewardGained:
            return ServiceEvent{Name(id), Own(event, {Text("earn_type", ToString(event.CurrencySourceTag)),
                                                      Text("item_name", event.ItemName)})};
        // These types pass through under the event's own name, which becomes an empty text if the
        // event has none.
        case MergeBoardTransition:
        case GameEventLevelUp:
        case BoardEventTaskChanged:
        case DecorationSlotChanged:
        case WebViewMailOpened:
        case MailImpression:
        case MailOpened:
        case GameEventStateChanged: return ServiceEvent{Name(id), Own(event)};
        case ToSAccepted: return ServiceEvent{Name(id), {Text("item_name", event.ItemName)}};
        default: return std::nullopt;
    }
}

void FirebaseSink::EnqueueEvent(const CommonAnalyticsEventData& event) {
    (event.SkipIdValidationQueue ? _writeThroughEvents : _queuedEvents).push_back(event);
}

void FirebaseSink::EnqueueUserProperty(const std::string& key, const std::string& value) {
    AppAnalytics::Service().SetUserProperty(key, value);
}

void FirebaseSink::FirebaseInitialized() {
    // Set before the player is looked up: if there is none yet, the routine from Start sees the
    // flag once the player has arrived and sets the ids itself.
    _firebaseInitialized = true;
    if (const auto player = VantorClient::PlayerModel()) InitializeFirebasePlayer(*player);
}

// Can run twice, from the readiness call and from the routine; the second run sets the values anew
// from the player it is given.
void FirebaseSink::InitializeFirebasePlayer(const PlayerModel& player) {
    AppAnalytics::IAppAnalyticsService& service = AppAnalytics::Service();
    const std::string& association = player.PlayerIdentity->GetAssociationIdentifier();
    service.SetUserId(association);
    service.SetCrashReporterUserId(association);
    // Credentials are optional here: without them the crash reporter lacks this key, and the
    // session still counts as initialized.
    if (const auto credentials = DeviceCredentialsStore().TryGetCredentials().Credentials) {
        service.SetCrashReporterCustomKey("Vantor-Id", credentials->PlayerId.ToString());
    }
    const int64_t firstStart = player.Statistics->GetFirstGameStartTime().MillisecondsSinceEpoch;
    // The property is in microseconds while the start time is in milliseconds: 1500 ms are sent as
    // "1500000".
    service.SetUserProperty("create_timestamp_micros", std::to_string(firstStart * 1000));
    // Comes last because it releases the queued events, which should be logged under the user id
    // set above.
    _sessionInitialized = true;
}

void FirebaseSink::Start() {
    StartRoutine(InitializeWhenReady());
}

// Waits for the player first, then checks once a frame whether the service is ready. The player is
// fetched again afterwards, since frames may have passed in between.
Routine FirebaseSink::InitializeWhenReady() {
    co_await VantorUtilities::AwaitPlayer();
    while (!_firebaseInitialized) co_await EndOfFrame();
    if (const auto player = VantorClient::PlayerModel()) InitializeFirebasePlayer(*player);
}

void FirebaseSink::Update() {
    if (!_firebaseInitialized) return;
    try {
        // Write-through events go first, so an event can overtake an older one from the other
        // queue. Each open queue is emptied within the frame.
        for (std::deque<CommonAnalyticsEventData>* queue : {&_writeThroughEvents, &_queuedEvents}) {
            // Before the session is initialized only the write-through queue is worked off; the
            // other keeps its events for a later frame.
            if (queue == &_queuedEvents && !_sessionInitialized) break;
            while (!queue->empty()) {
                const CommonAnalyticsEventData event = std::move(queue->front());
                // Removed before it is mapped and logged, so an event that makes the service throw
                // is not tried again and cannot hold up those behind it.
                queue->pop_front();
                if (const std::optional<ServiceEvent> mapped = Map(event)) {
                    AppAnalytics::Service().LogEvent(mapped->Name, mapped->Parameters);
                }
            }
        }
    } catch (const std::exception& failure) {
        // What is still queued goes in the next frame.
        CLog::Warning("An analytics event could not be handed to the service: {0}", failure.what());
    }
}

} // namespace Client
