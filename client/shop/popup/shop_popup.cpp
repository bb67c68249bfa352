/*
 * Builds the shop's content for the board the player is on and takes it down again. OnShowFinished
 * clears what an earlier showing left, adds the header and sets the scroll position;
 * PopulateContent then hides the sections, rolls the stock if that is due and lets one of four
 * views fill the sections it needs. Cells are made and sold through the purchases helper, or
 * through the flash sales for a seasonal event. ClearContent undoes all of it, while the scroll
 * position survives in _placeUnderPopup.
 */
#include "client/shop/popup/shop_popup.h"

#include "client/app/helpers/scroll_arithmetic.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/rotating_offers.h"
#include "client/shop/offers/shop_offer_groups_popup.h"
#include "client/shop/purchase_manager.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/texts/loc_man.h"
#include "engine/scene/templates.h"
#include "logic/actions/shop/stock_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/shop/rotating/rotating_offers.h"
#include "logic/shop/shop_catalog.h"
#include "logic/shop/store_status.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/offers/offer_actions.h"

namespace Client {

using namespace GameLogic;
using Vantor::OfferPlacementId;
using Vantor::VantTime;

namespace {

// Not tested for null: the content can only be built while there is a player.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

std::string_view StoryEventTitleKey(MergeBoardId board) {
    // Each board is compared by itself, and one without a title of its own gives an empty key.
    if (board == MergeBoardId::LegacyEventOrrith) return "MergeGridShop_EventSaleTitle_Orrith";
    if (board == MergeBoardId::LegacyEventQuessaVintha) return "MergeGridShop_EventSaleTitle_Quessa";
    if (board == MergeBoardId::LegacyEventCassimer) return "MergeGridShop_EventSaleTitle_TinCanEvent";
    return {};
}

// The energy and the daily deals both count down to this moment.
VantTime NextLocalDayStart(const PlayerModel& player) {
    return PlayerLocalCalendar::GetExactTimeOfNextLocalDayStart(player.CurrentLocalTime());
}

} // namespace

ShopPopup::ShopPopup() = default;
ShopPopup::~ShopPopup() = default;

void ShopPopup::RefreshContent() {
    // Built again to show what a purchase changed, the shop stays where the player was in it.
    KeepPlace();
    // The place has to be read before this, while the old content is still there. Disposing also
    // lowers _hasContent, so OnShowFinished does not read the place a second time from the emptied
    // view.
    DisposeContent();
    OnShowFinished();
    // Comes after OnShowFinished, which makes the header whose label is filled here.
    PopulateContent();
}

void ShopPopup::OnPostPurchase() {
    // The flag is raised when hiding starts and lowered by PopulateContent, so a purchase that
    // ends in between builds nothing.
    if (_wasHidden) return;

    RefreshContent();
}

void ShopPopup::OpenBundles() {
    if (!AcceptClick()) return;

    TryToShowShopOfferGroupPopupMenu(Menus());
}

void ShopPopup::OnHideStarted() {
    _wasHidden = true;
    // Closing pops the shop off the stack first; a popup that opens over it leaves it on top while it hides.
    if (Menus().GetCurrentMenu() == this) {
        KeepPlace();
    } else {
        // The shop itself is closing, so its next opening must not return to this place.
        _placeUnderPopup.reset();
    }
}

void ShopPopup::KeepPlace() {
    // The place is stored with the opening it was read in, so that OnShowFinished can tell a place
    // from an earlier opening and drop it.
    _placeUnderPopup =
        ScrollPlace{.Opening = Openings(), .VerticalPosition = _contentScrollRect->VerticalNormalizedPosition()};
}

void ShopPopup::OnShowFinished() {
    // Shown again when a popup that left it in view closes (the rewards of a purchase): what it showed is still there,
    // and the player stays where they were in it.
    if (std::exchange(_hasContent, true)) {
        KeepPlace();
        ClearContent();
        // ClearContent has just lowered the flag, and new content is about to be built.
        _hasContent = true;
    }
    // A board without a header template gets no label, which PopulateContent allows for.
    if (Engine::Template* header = _themingUtility->GetShopHeaderPrefab(MenuState().MergeBoardId)) {
        _instantiatedHeader = Engine::Instantiate(header, _headerContainer);
        _headerLabel = Engine::GetComponentInChildren<Engine::Label>(_instantiatedHeader);
    }

    // Back from a popup that it opened (the new stock's confirmation, a warning, the bundles), the player is where they
    // were.
    if (const std::optional<ScrollPlace> place = std::exchange(_placeUnderPopup, std::nullopt);
        place && place->Opening == Openings()) {
        return ResetContentScrollRect([position = place->VerticalPosition] { return position; });
    }

    const std::optional<Section> focused = _focusContentOnContext ? FocusedSection() : std::optional<Section>();
    if (!focused) return ResetContentScrollRect({}, /*tweenPosition=*/true);

    // Worked out when it is applied, once the sections are laid out. The section opens at its start, its title at the
    // top of the view: centred, a section taller than the view would show its first row cut.
    const Engine::Ref<QQuickItem> title = focused->Title;
    // Held, like the title, as a reference that can be tested, because the lambda may run after
    // this method has returned.
    const Engine::Ref<QQuickItem> content = focused->Content;
    ResetContentScrollRect(
        [scroll = _contentScrollRect, title, content] {
            constexpr float TopOfContent = 1;
            // A title that is not active is no place to scroll to, so the content takes over. With
            // neither, the view opens at the top, which is 1.
            QQuickItem* start = title && Engine::IsActive(title) ? title.Get() : content.Get();
            return start ? EngineExtensions::GetTopPosNormalized(*scroll, start) : TopOfContent;
        },
        /*tweenPosition=*/true);
}

std::optional<ShopPopup::Section> ShopPopup::FocusedSection() const {
    switch (MenuState().FocusCurrencies) {
        case ShopMenuContentBlock::None: return std::nullopt;
        case ShopMenuContentBlock::DailyDeals: return Section{_dailyDealTitle, _dailyDealContent};
        case ShopMenuContentBlock::RotatingOffers: return Section{_rotatingOffersTitle, _rotatingOffersContent};
        case ShopMenuContentBlock::LegacyEventItems: return Section{_eventSaleTitle, _eventSaleContent};
        case ShopMenuContentBlock::Energy: return Section{_energyTitle, _energyContent};
        case ShopMenuContentBlock::Diamonds: return Section{_diamondsTitle, _diamondsContent};
        case ShopMenuContentBlock::Coins: return Section{_coinsTitle, _coinsContent};
    }
    // Every case above returns, so only a value outside of them gets here.
    throw Vantor::ArgumentOutOfRangeException("findBlock");
}

void ShopPopup::PopulateContent() {
    _wasHidden = false;
    const ShopPopupViewModel& state = MenuState();
    // Comes first, because the bundles door and the views below read their offers from this
    // manager.
    if (state.OffersManager) state.OffersManager->Refresh();
    // The lists of the flash sales are only appended to, so the offers of an earlier build would
    // otherwise still be in them.
    _flashSales.Reset();
    // A view only switches on its own sections, so one left on by another view would stay visible.
    for (QQuickItem* container : SectionContainers()) Engine::SetActive(container, false);
    // Has to come before the views, since PopulateIAPOffer may end these subscriptions again.
    Subscribe();
    if (_headerLabel) _headerLabel->SetText(LocMan::Get("MergeGridShop_Title"));
    if (_bundlesDoor) {
        Engine::SetActive(_bundlesDoor,
                          state.OffersManager &&
                              OffersExtensions::HasActiveOffers(
                                  *state.OffersManager, OfferPlacementId::FromString(OfferPlacements::OffersPopup)));
    }

    // The roll comes before the views, so that they read the stock after it.
    const RollConditions rolled = RollShopItemsIfDue();
    const PlayerModel& player = Player();
    // The order of the tests matters: a player on the Garage board who came through the title bar
    // gets coins and gems, not the Garage stock.
    if (player.ActiveMergeBoardId == MergeBoardId::None || state.OpenedFromTitleBar || state.ForceOpenCoinsAndGems) {
        ShowCoinsAndGemsView();
    } else if (player.ActiveMergeBoardId == MergeBoardId::Garage) {
        // A roll that is due only to the dynamic refresh brings nothing new to point at.
        ShowGarageView(rolled.Version || rolled.Cycle);
    } else if (player.ActiveMergeBoardId.IsLegacyEvent()) {
        ShowStoryEventView();
    } else {
        ShowSeasonalEventView();
    }
    Surroundings::NotifyDirector();
}

ShopPopup::RollConditions ShopPopup::RollShopItemsIfDue() {
    const PlayerModel& player = Player();
    const StoreStatus& store = *player.StoreStatus;
    const int64_t cycle =
        PlayerLocalCalendar::CalculateCurrentQuarterCycleNumberFromLocalEpoch(player.CurrentLocalTime());
    RollConditions conditions;
    conditions.Version = store.ShouldDoUpdateBasedOnLogicVersion(player.LogicVersion);
    // A new logic version is reason enough for a roll. The other two conditions are then not asked
    // and stay false.
    if (!conditions.Version) {
        conditions.Cycle = store.ShouldDoQuarterlyUpdate(cycle);
        conditions.Dynamic =
            store.ShouldDoDynamicUpdate(player.Config().SharedGlobals->ShopRefreshDuration, player.CurrentTime());
    }
    // One action serves all three reasons. The flags are returned because only Version and Cycle
    // light the red dots in the Garage view.
    if (conditions.Version || conditions.Cycle || conditions.Dynamic) {
        StaticActionExecutor::Instance().ExecuteAction(TryRollShopItems());
    }
    return conditions;
}

void ShopPopup::ShowCoinsAndGemsView() {
    const PlayerModel& player = Player();
    const SharedGameConfig& config = player.Config();

    const ShopExtensions::Rows energy = ShopExtensions::ShopEnergy(config, player);
    // Energy is priced in a game currency, so this section does not depend on the store being
    // ready.
    if (!energy.empty()) {
        Engine::SetActive(_energyTitle, true);
        Engine::SetActive(_energyContent, true);
        _energyCategoryTitle = AddTitle(*_energyTitle, "MergeGridShop_EnergyTitle");
        if (_energyCategoryTitle) _energyCategoryTitle->SetRefreshInText(NextLocalDayStart(player));
        _purchases.AddEnergyGridBlocks(*_shopEntryIcon, energy, *_energyContent);
    }

    const bool storeReady = MenuState().PurchaseManager->ReadyForPurchases();
    const auto addPacks = [&](const std::vector<const RealMoneyItem*>& items, QQuickItem& title, QQuickItem& content,
                              std::string_view titleKey) {
        // Both containers stay hidden when there is nothing to sell, as PopulateContent left them.
        if (items.empty()) return;

        Engine::SetActive(&title, true);
        Engine::SetActive(&content, true);
        AddTitle(title, titleKey);
        if (storeReady) return _purchases.AddInAppEntriesBlock(*_shopEntryIcon, items, content);
        // The section keeps its title, and the notice takes the place of the packs.
        AddStoreNotReady(&content);
    };
    addPacks(ShopExtensions::ShopDiamonds(config, player), *_diamondsTitle, *_diamondsContent,
             "MergeGridShop_DiamondsTitle");
    addPacks(ShopExtensions::ShopCoins(config, player), *_coinsTitle, *_coinsContent, "MergeGridShop_CoinsTitle");
}

void ShopPopup::ShowGarageView(bool redDot) {
    PlayerModel& player = Player();
    const SharedGameConfig& config = player.Config();
    const VantTime nextDay = NextLocalDayStart(player);
    const std::vector<ShopItemId> offered = DeterministicOfferGenerator::GetShopItems(player);
    const ShopExtensions::Rows daily = ShopExtensions::ShopDaily(config, player);

    PopulateIAPOffer(OfferPlacementId::FromString(ShopGarageName));

    // The answer is the same for each item, so the daily deals and the rotating offers are marked
    // together. AddMergeBoardItem still leaves out the ones that are sold out.
    const auto lit = [redDot](ItemType) { return redDot; };
    if (!daily.empty()) {
        Engine::SetActive(_dailyDealTitle, true);
        Engine::SetActive(_dailyDealContent, true);
        _dailyDealCategoryTitle = AddTitle(*_dailyDealTitle, "MergeGridShop_DailyDealsTitle");
        if (_dailyDealCategoryTitle) _dailyDealCategoryTitle->SetRefreshInText(nextDay);
        AddMergeBoardItems(daily, lit, *_dailyDealContent);
    }

    if (player.HasVantOffersToRefresh()) {
        // Runs before the list is read, so that the list comes from the refreshed offers.
        StaticActionExecutor::Instance().ExecuteAction(Vantor::MakeShared<Vantor::PlayerRefreshVantOffers>());
        _flashSales.RefreshFlashSaleOffers(std::string(OfferPlacements::GarageShopFlash));
    }

    // These come from the player's shop items and are sold through _purchases, not through
    // _flashSales.
    const auto flashSales =
        FlashSaleDefinitions::GetFlashSaleItems(player, RotatingOfferExtensions::GetRotatingOffers(player, offered));
    if (!flashSales.empty()) {
        Engine::SetActive(_rotatingOffersTitle, true);
        Engine::SetActive(_rotatingOffersContent, true);
        Engine::SetActive(_rotatingOffersRefresh, true);
        _rotatingOffersCategoryTitle = AddTitle(*_rotatingOffersTitle, "MergeGridShop_RotatingOffersTitle");
        if (_rotatingOffersCategoryTitle) {
            // Counts down to the next quarter cycle, while the daily deals above count down to the
            // next local day. RollShopItemsIfDue asks about the same kind of cycle.
            _rotatingOffersCategoryTitle->SetRefreshInText(
                PlayerLocalCalendar::GetExactTimeOfNextQuarterCycleStart(player.CurrentLocalTime()));
        }
        for (const auto& [id, item] : flashSales) AddMergeBoardItem(id, item, lit, *_rotatingOffersContent);

        auto* refresh = Engine::Instantiate<ShopCategoryRefresh>(_refreshButton, _rotatingOffersRefresh);
        refresh->SetPositiveCallback([this] { _purchases.RefreshFlashDeals(); });
    }

    const ShopExtensions::Rows boxes = ShopExtensions::ShopBoxes(config, player);
    if (!boxes.empty()) {
        Engine::SetActive(_boxesTitle, true);
        Engine::SetActive(_boxesContent, true);
        AddTitle(*_boxesTitle, "MergeGridShop_BoxesTitle");
        // For boxes the dot does not depend on the roll: it marks a box with a purchase count of
        // 0, and goes out after the first purchase.
        const auto neverBought = [&store = *player.StoreStatus](ItemType box) {
            return store.TrackedItemPurchaseCount(ShopExtensions::ToShopItem(box)) == 0;
        };
        AddMergeBoardItems(boxes, neverBought, *_boxesContent);
    }
}

void ShopPopup::ShowStoryEventView() {
    const PlayerModel& player = Player();
    const MergeBoardId board = player.ProgressState->GetCurrentStoryEventBoardId();
    const std::string category = GameLogicExtensions::LegacyEventShopPlacement(board);

    // Comes before the test of the event's status, so in-app offers can show even when the event's
    // items do not.
    PopulateIAPOffer(OfferPlacementId::FromString(board.ToString()));

    const ShopExtensions::Rows items = ShopExtensions::ShopStoryEvent(player.Config(), player, category);
    if (items.empty() || player.ProgressState->GetCurrentEventBoardStatus() != CalendarBoardEventStatus::Started) {
        return;
    }

    Engine::SetActive(_eventSaleTitle, true);
    Engine::SetActive(_eventSaleContent, true);
    if (ShopCategoryTitle* title = AddTitle(*_eventSaleTitle, StoryEventTitleKey(board))) {
        // The time is that of the event itself, so the title says when it ends and not when the
        // stock is refreshed.
        title->SetEndsAtText(player.ProgressState->GetEndTimeOfCurrentEventBoard());
        _flashSales.SetTitle(title);
    }
    AddMergeBoardItems(items, [](ItemType) { return false; }, *_eventSaleContent);
}

void ShopPopup::ShowSeasonalEventView() {
    // Of the four views only this one polls, and ClearContent stops it. When a sale ends while the
    // container is empty, the poll asks the host to build the content again.
    _flashSales.StartPolling(*this, *_eventSaleContent);

    // Without a board controller or a current event the placement is empty, and PopulateIAPOffer
    // then adds no offers.
    const Vantor::Ptr<BoardEventModel> event =
        EngineBoardController::Instance() ? EngineBoardController::Instance()->GetCurrentBoardEventModel() : nullptr;
    const OfferPlacementId placement = event ? event->Info()->BoardShopPlacementId : OfferPlacementId();
    const std::string placementText = placement ? placement.ToString() : std::string();

    PopulateIAPOffer(placement);
    if (Player().HasVantOffersToRefresh()) {
        StaticActionExecutor::Instance().ExecuteAction(Vantor::MakeShared<Vantor::PlayerRefreshVantOffers>());
        _flashSales.RefreshFlashSaleOffers(placementText);
    }

    // Switched on without knowing whether there are offers. AddFlashSaleGrid hides the content,
    // but not this title, when it finds none.
    Engine::SetActive(_eventSaleTitle, true);
    Engine::SetActive(_eventSaleContent, true);
    if (ShopCategoryTitle* title = AddTitle(*_eventSaleTitle, "MergeGridShop_RotatingOffersTitle")) {
        // The end known so far, which Reset does not clear. On the first opening it is still the
        // epoch, and the countdown stays empty until a cell brings a time.
        title->SetRefreshInText(_flashSales.ExpiresTime());
        // Has to come before AddFlashSaleGrid, because each cell built there writes the sale's end
        // to this title.
        _flashSales.SetTitle(title);
    }
    _flashSales.AddFlashSaleGrid(placementText + "Flash", *_shopEntryMergeBoardItem, *_eventSaleContent);
}

// Gives null when the theme has no title for the board, so a caller has to test the result before
// it sets a countdown.
ShopCategoryTitle* ShopPopup::AddTitle(QQuickItem& container, std::string_view titleKey) {
    Engine::Template* title = _themingUtility->GetShopTitlePrefab(MenuState().MergeBoardId);
    if (!title) return nullptr;

    auto* categoryTitle = Engine::Instantiate<ShopCategoryTitle>(title, &container);
    // Empties the countdown, so a timer can only be set once this method has returned.
    categoryTitle->Show(titleKey);
    return categoryTitle;
}

void ShopPopup::PopulateIAPOffer(OfferPlacementId placement) {
    const ShopPopupViewModel& state = MenuState();
    // The notice stands in for the offers, and the subscriptions made by PopulateContent stay in
    // place.
    if (!state.PurchaseManager->ReadyForPurchases()) return AddStoreNotReady(nullptr);
    // The in-app offers follow their purchases themselves.
    Unsubscribe();
    if (!state.OffersManager || !placement) return;

    const ActiveOfferGroups groups = OffersExtensions::GetActiveOffers(*state.OffersManager, placement);
    // Decided anew here, since PopulateContent has hidden this container and an empty list should
    // leave it so.
    Engine::SetActive(_iapOfferContent, !groups.empty());
    _purchases.AddInAppItemPackEntriesBlock(*_inAppOfferList, groups,
                                            _offersUiOptions ? _offersUiOptions->PaneScale() : 1, *_contentMountPoint);
}

// A null container puts the notice at the popup's mount point, for the case where no section has
// been chosen.
void ShopPopup::AddStoreNotReady(QQuickItem* container) {
    QQuickItem* block = Engine::Instantiate(_storeNotReady, container ? container : &*_contentMountPoint);
    // A template without a child named "Text" is shown as it is.
    if (QQuickItem* text = Engine::FindChild(block, "Text")) {
        Engine::RequireComponent<Engine::Label>(text)->SetText(
            LocMan::Get("IAPShopPurchaseStartedError_StoreInitNotCompleted"));
    }
}

void ShopPopup::AddMergeBoardItems(const ShopExtensions::Rows& items, const std::function<bool(ItemType)>& redDot,
                                   QQuickItem& container) {
    for (const ShopItemInfo* info : items) AddMergeBoardItem(info->ConfigKey, info->ActualItem, redDot, container);
}

void ShopPopup::AddMergeBoardItem(ShopItemId id, const Vantor::Shared<const IShopItem>& item,
                                  const std::function<bool(ItemType)>& redDot, QQuickItem& container) {
    const PlayerModel& player = Player();
    const ShopPrice price = item->GetPrice(player);
    const int32_t amountLeft = item->GetAmountsLeft(player);
    const ItemDefinition* definition = player.Config().LookupItem(item->GetShopItemType());
    // An item that the config does not know gets no cell, and the rest of the section is still
    // built.
    if (!definition) return;

    // Sold out means exactly 0. An amount of -1, which is unlimited, can still carry a dot.
    const bool dot = amountLeft != 0 && redDot(item->GetShopItemType());
    // Without a template of its own the piggy bank falls back to the ordinary cell.
    Engine::Template& cell =
        id == ShopItemId::DailyDeal_PiggyBank && _shopEntryPiggyBank ? *_shopEntryPiggyBank : *_shopEntryMergeBoardItem;
    _purchases.AddMergeBoardItem(cell, *definition, item, id, price.Currency, price.Amount, amountLeft, dot, container);
}

// The containers that PopulateContent hides. The mount point is not among them, because it also
// holds content that belongs to no section.
std::vector<QQuickItem*> ShopPopup::SectionContainers() const {
    return {_iapOfferContent,       _dailyDealTitle,  _dailyDealContent, _rotatingOffersTitle, _rotatingOffersContent,
            _rotatingOffersRefresh, _eventSaleTitle,  _eventSaleContent, _boxesTitle,          _boxesContent,
            _diamondsTitle,         _diamondsContent, _coinsTitle,       _coinsContent,        _energyTitle,
            _energyContent};
}

// The containers that ClearContent empties. The mount point is here, while the one for the refresh
// button is emptied by itself. A new section has to be added to this list and to
// SectionContainers, or it would stay visible or keep its old cells.
std::vector<QQuickItem*> ShopPopup::Containers() const {
    return {_coinsTitle,          _coinsContent,          _boxesTitle,      _boxesContent,
            _diamondsTitle,       _diamondsContent,       _energyTitle,     _energyContent,
            _dailyDealTitle,      _dailyDealContent,      _eventSaleTitle,  _eventSaleContent,
            _rotatingOffersTitle, _rotatingOffersContent, _iapOfferContent, _contentMountPoint};
}

// Differs from ClearContent in that it also stops the waiting of the purchases. OnShowFinished
// calls ClearContent alone, so a wait goes on when the shop comes back into view.
void ShopPopup::DisposeContent() {
    _purchases.StopWaiting();
    ClearContent();
}

void ShopPopup::ClearContent() {
    _hasContent = false;
    Unsubscribe();
    for (QQuickItem* container : Containers()) Engine::DestroyChildren(container);
    // Else each opening would add one more refresh button.
    Engine::DestroyChildren(_rotatingOffersRefresh);
    // A poller left running could find the emptied container after the sale's end and ask the host
    // to build the content again.
    _flashSales.StopPolling();
    // The label is part of the header, so the pointer is dropped before the header is destroyed.
    _headerLabel = nullptr;
    if (_instantiatedHeader) Engine::DestroyObject(_instantiatedHeader);
    _instantiatedHeader = nullptr;
}

void ShopPopup::Subscribe() {
    const ShopPopupViewModel& state = MenuState();
    _purchaseCompleted = state.PurchaseManager->PurchaseCompleted.Subscribe(
        [this](const PurchaseResult& result) { _purchases.PurchaseHasBeenCompleted(result); });
    _purchaseEnded = state.PurchaseManager->PurchaseEndedWithoutResult.Subscribe(
        [this](const Vantor::InAppProductId& product, UnfinishedPurchaseReason reason) {
            _purchases.PurchaseEndedWithoutResult(product, reason);
        });
    // The rotating offers may be missing, while the purchase manager is used without a test and
    // has to be there.
    if (state.RotatingOffers)
        _offersRotated = state.RotatingOffers->OffersRotated.Subscribe([this] { OffersRotated(); });
}

// Empty handles take the place of all three, so the popup no longer hears of rotations either.
// Calling it twice does no harm, as ClearContent may do after PopulateIAPOffer.
void ShopPopup::Unsubscribe() {
    _purchaseCompleted = {};
    _purchaseEnded = {};
    _offersRotated = {};
}

// The cells are not rebuilt for the new offers: the popup takes its negative action instead.
void ShopPopup::OffersRotated() {
    NegativeActionDone();
}

} // namespace Client
