/*
 * Builds the popup of one shop event and handles what its buttons do. MakeEventShopMenuState packs
 * the event's ids and the button callbacks into a menu state, and ShowShopEventPopup opens the
 * popup with it. PopulateContent then creates the progress bar and one cell per offer, and each
 * cell buys through the state's purchase callback. While the popup is active, a routine renews the
 * timer and the cells at a fixed interval, and Update polls the progress bar for new points. The
 * shop event is looked up again by its id on each use, so code here has to cope with it being
 * gone.
 */
#include "client/events/shop/event_shop_popup.h"

#include <utility>

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/events/event_popup_links.h"
#include "client/events/event_popups.h"
#include "client/events/hud/event_art_library.h"
#include "client/events/hud/event_currency_group.h"
#include "client/story/director.h"
#include "client/ui/art/art_libraries.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/lookup.h"
#include "engine/scene/templates.h"
#include "logic/actions/events/shop_event_actions.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/shop_events/event_offer_info.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Less than this much time left reads as expired, which takes in zero and negative durations.
constexpr VantDuration Expired = VantDuration::FromMilliseconds(1);

// Dereferences without a check, so call it only while a session has a player.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

/// A shop event sells for the board events beside it, and is called by the first one's name, which is the one that the
/// player knows it by from the to-do list and the calendar. Without one it is just the event's shop.
std::string TitleOf(const ShopEventInfo& shopEvent) {
    // Hints that don't resolve, or that have no name or an empty one, are passed over. If the
    // first hint has an empty name and the second a real one, the second gives the title.
    for (const auto& hinted : shopEvent.HintedBoardEventInfos.OrEmpty()) {
        const BoardEventInfo* boardEvent = hinted.MaybeRef();
        if (boardEvent && boardEvent->NameLocalizationId && !boardEvent->NameLocalizationId->empty()) {
            return LocMan::Get(*boardEvent->NameLocalizationId);
        }
    }
    return LocMan::Get("EventShop_Title");
}

// Returns true only when the purchase action succeeds. CanPay decides the path: an affordable
// offer goes to the action, and one that is too dear opens the not-enough popup and returns false.
bool PurchaseOffer(EventId shopEventId, const EventOfferInfo& offer) {
    PlayerModel& player = Player();
    const ShopEventModel* shopEvent = player.ShopEvents->TryGetState(shopEventId);
    int64_t difference = 0;
    if (!shopEvent) return false;

    bool bought = false;
    if (offer.Cost->CanPay(player, difference)) {
        // The count is taken before the action runs, so the loop adds the offer's decorations
        // itself. With 4 owned and two decoration rewards it reports 5 and then 6.
        int32_t decorations = player.ProgressState->GetOwnedDecorationCount();
        for (const auto& reward : offer.Rewards.OrEmpty()) {
            GenericAnalyticsExtensions::PlayerReward(Analytics(), *reward, CurrencySource::ShopEventOfferPurchase);
            if (!reward.As<RewardDecoration>()) continue;
            ++decorations;
            Analytics().UpdateProperties({{"decoration_count_owned", std::to_string(decorations)}});
        }
        bought = StaticActionExecutor::Instance().ExecuteAction(TryPlayerPurchaseEventShopOffer(
                     shopEventId, offer.EventOfferId)) == Vantor::VantActionResult::Success;
        if (Hud* navigation = Hud::Instance()) {
            navigation->ShowDecorationSelectionButtonIfNeeded();
        }
        Director::NotifyAboutChange();
    } else {
        // The popup is given the size of the gap, so the sign that CanPay leaves on the difference
        // doesn't matter.
        ShowNotEnoughCurrencyPopup(*MenuController::Instance(), *offer.Cost, std::abs(difference), shopEvent);
    }
    AudioExtensions::Click(SharedAudioPlayer());
    return bought;
}

// Goes to the related event's board only if that event is still active and the player has item
// access to it. In the other cases, an empty id among them, it goes to the garage board.
void Play(EventId relatedBoardEventId) {
    AudioExtensions::Click(SharedAudioPlayer());
    Hud* navigation = Hud::Instance();
    if (!navigation) return;

    PlayerModel& player = Player();
    const BoardEventModel* related =
        relatedBoardEventId ? player.BoardEvents->TryGetState(relatedBoardEventId) : nullptr;
    const bool toItsBoard = related && related->IsActive(player) && related->HasItemAccessToBoard(player);
    navigation->TransitionToMergeBoard(player, toItsBoard ? related->GetBoardIdentifier() : MergeBoardId::Garage, true);
}

void ShowInfo(EventId relatedBoardEventId) {
    // Without an active board event beside the shop there is nothing to tell.
    if (!relatedBoardEventId || !Player().BoardEvents->TryGetState(relatedBoardEventId)) return;
    EventPopupLinks::Open(EventPopupLinks::Get().BoardEventInfo, "board event info", *MenuController::Instance(),
                          relatedBoardEventId);
}

} // namespace

// The event id is part of the tag, so two shop events get separate menus.
std::string EventShopMenuState::MenuTag() const {
    return std::string(MenuTags::eventShopMenuTag) + ShopEventId.ToString();
}

const ShopEventModel* EventShopMenuState::ShopEventModel() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->ShopEvents->TryGetState(ShopEventId) : nullptr;
}

EventShopMenuState MakeEventShopMenuState(const GameLogic::ShopEventModel& shopEvent) {
    const PlayerModel& player = Player();
    const BoardEventModel* related = shopEvent.TryGetHintedBoardEventActive(player);
    const ShopEventInfo& info = *shopEvent.Info();
    const EventId shopEventId = shopEvent.ActivableId;
    // An empty id stands for no active related event, and Play and ShowInfo both test for it.
    const EventId relatedId = related ? related->ActivableId : EventId();

    EventShopMenuState state;
    state.ShopEventId = shopEventId;
    state.RelatedBoardEventId = relatedId;
    state.HasActiveRelatedBoardEvent = related != nullptr;
    // The callbacks capture ids and not model pointers, so each click looks up the event as it is
    // then and copes with one that has ended.
    state.PlayButtonAction = [relatedId] { Play(relatedId); };
    state.InfoButtonAction = [relatedId] { ShowInfo(relatedId); };
    state.OfferPurchaseAction = [shopEventId](const EventOfferInfo& offer) {
        return PurchaseOffer(shopEventId, offer);
    };
    // Left empty for a shop without a currency of its own, and OnShowFinished then asks the HUD
    // for nothing.
    if (info.HasCustomCurrency()) state.RequestCurrencies = info.EventCurrencyInfo->EventCurrencyId;
    return state;
}

// Opens nothing when the event has no popup prefab or when no menu section is found for its tag.
void ShowShopEventPopup(MenuController& menus, const GameLogic::ShopEventModel& shopEvent) {
    const EventPrefab* prefab =
        ShopEventLibrary().GetPrefab(EventTemplateType::EventShopPopup, shopEvent.Info()->ShopPopupId);
    if (!prefab) return;

    EventShopMenuState state = MakeEventShopMenuState(shopEvent);
    // The tag has to be read before the state is moved into the menu on the next line.
    IMenuSection* section = menus.FindMenuWithTag(state.MenuTag(), FindTemplate(prefab->Template));
    if (section) menus.PushAndShow(*section, CurrentPopup::HidesFirst, std::move(state));
}

// May run with the shop event already gone. The old cells are cleared before that is checked, so
// no offers of an earlier showing stay behind.
void EventShopPopup::PopulateContent() {
    Director::NotifyAboutChange();
    const ShopEventModel* shopEvent = MenuState().ShopEventModel();
    SetActive(_playButton, MenuState().HasActiveRelatedBoardEvent);
    UpdateEndingSoon();
    ClearOffers();
    if (!shopEvent) return;
    if (_titleLabel) _titleLabel->SetText(QString::fromStdString(TitleOf(*shopEvent->Info())));
    if (const EventPrefab* prefab =
            ShopEventLibrary().GetPrefab(EventTemplateType::EventShopPopup, shopEvent->Info()->ShopPopupId)) {
        _banner = prefab->Icon;
    }
    CreateContents(*shopEvent);
}

// Needs the offers to have been cleared, as it appends new cells to the list.
void EventShopPopup::CreateContents(const ShopEventModel& shopEvent) {
    const LeveledEvent record = LeveledEvent::ForShopEvent(shopEvent);
    _rewardProgressBar->InitializeElement(record, Menus(), DefaultIconLibrary(),
                                          *RewardAnimationController::Instance());
    const Ref<MultiLevelRewardProgressBar> bar = _rewardProgressBar;
    // Update polls this pair. Both lambdas hold their own copies of the bar reference and the
    // record, and the condition tests the reference first, so the action doesn't run on a bar that
    // no longer exists.
    _conditionalUpdateActions.emplace_back([bar, record] { return bar && bar->ShouldUpdate(record); },
                                           [bar, record] { bar->OnPointsReceived(record); });
    CreateShopEventOffers(shopEvent);
    UpdateTimer();
}

void EventShopPopup::CreateShopEventOffers(const ShopEventModel& shopEvent) {
    for (const auto& offer : shopEvent.Info()->EventShopOfferInfos.OrEmpty()) {
        auto* item = Instantiate<EventShopItem>(_itemTemplate.Get(), _itemsContent);
        // The callback holds this popup's raw pointer, so the cells must not outlive the popup.
        // DisposeContent destroys them through ClearOffers.
        item->Initialize(*offer, MenuState(), [this] { RefreshShopContentAfterPurchase(); });
        _instantiatedOffers.emplace_back(item);
    }
}

void EventShopPopup::ClearOffers() {
    for (const Ref<EventShopItem>& item : _instantiatedOffers) {
        // The references may have gone empty if a cell was destroyed elsewhere, hence the test.
        if (item) DestroyObject(item);
    }
    _instantiatedOffers.clear();
}

void EventShopPopup::DisposeContent() {
    ClearOffers();
    _rewardProgressBar->OnHide();
    // Dropping the pairs keeps Update from polling the bar once the content is disposed of.
    _conditionalUpdateActions.clear();
}

// Requests the event's currency counter only if it isn't visible yet, and remembers having done
// so. A counter that was already showing leaves _shownCurrency empty, so hiding the popup won't
// take it away.
void EventShopPopup::OnShowFinished() {
    PopupBase::OnShowFinished();
    auto* currencies = FindInScene<EventCurrencyGroup>();
    if (!currencies || !HasMenuState() || !MenuState().RequestCurrencies) return;
    const EventCurrencyItem* shown = currencies->FindItem(MenuState().RequestCurrencies);
    if (shown && shown->Visible()) return;

    currencies->RequestShow(MenuState().RequestCurrencies);
    _shownCurrency = MenuState().RequestCurrencies;
}

void EventShopPopup::OnHideStarted() {
    PopupBase::OnHideStarted();
    // Closing every popup hides this one again, long after it has gone, over the board of its event.
    const EventCurrencyId shown = std::exchange(_shownCurrency, EventCurrencyId());
    if (!shown) return;
    if (auto* currencies = FindInScene<EventCurrencyGroup>()) currencies->RequestHide(shown);
}

void EventShopPopup::OnEnable() {
    StartRoutine(Refresh());
}

void EventShopPopup::Update() {
    for (size_t index = 0; index < _conditionalUpdateActions.size(); ++index) {
        const auto& [condition, action] = _conditionalUpdateActions[index];
        if (condition()) action();
    }
}

// Waits first and works afterwards, since PopulateContent has just set everything. The menu state
// is tested after each wait because it may be gone by then, and the loop ends once the popup is
// inactive.
Routine EventShopPopup::Refresh() {
    while (IsActive(this)) {
        co_await WaitSeconds(IntervalDuration);
        if (!HasMenuState()) continue;
        UpdateTimer();
        UpdateEndingSoon();
        // An offer that waits for another starts on a later tick than the purchase of that one.
        RefreshShopContentAfterPurchase();
    }
}

void EventShopPopup::UpdateTimer() {
    const ShopEventModel* shopEvent = MenuState().ShopEventModel();
    // A missing event and an event without a remaining time both end up with the expired text.
    const Nullable<VantDuration> left = shopEvent ? shopEvent->GetRemainingTime(Player()) : Nullable<VantDuration>();
    if (!left || *left < Expired) return _timeLeftLabel->SetText(LocMan::Get("Expired_Text"));
    _timeLeftLabel->SetText(QString::fromStdString(LocMan::GetFormattedDeltaTime(*left)));
}

void EventShopPopup::UpdateEndingSoon() {
    const ShopEventModel* shopEvent = MenuState().ShopEventModel();
    SetActive(_endingSoonGo, shopEvent && GameEventExtensions::IsEndingSoon(*shopEvent->Info(), Player()));
}

void EventShopPopup::PlayButtonClicked() {
    // Leaves the popup before acting. If the navigation is refused, the player stays in the shop
    // and nothing is played.
    if (!Menus().NavigateBack(this)) return;
    // Calling a copy keeps the function alive even if the action replaces or clears the menu state
    // it came from.
    const auto action = MenuState().PlayButtonAction;
    action();
}

void EventShopPopup::InfoButtonClicked() {
    if (!AcceptClick()) return;
    const auto action = MenuState().InfoButtonAction;
    action();
}

// Goes over all the cells and not just the one bought from, since one purchase can unlock or
// change another offer.
void EventShopPopup::RefreshShopContentAfterPurchase() {
    for (const Ref<EventShopItem>& item : _instantiatedOffers) {
        if (item) item->Refresh();
    }
}

} // namespace Client
