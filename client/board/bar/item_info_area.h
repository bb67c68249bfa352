// The bar under the board: the selected item's picture, name and description, its countdown, and what can be done
// with it. The board controller chooses the state; the bar keeps prices and producers up to date. `ItemBar` is its
// object.
#pragma once

#include <functional>
#include <initializer_list>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/board/coordinate.h"
#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"
#include "sdk/core/events/subscription.h"

#include "client/board/bar/seasonal_event_info_panel.h"
#include "client/board/indicators/skeleton_info_item_indicator.h"
Q_MOC_INCLUDE("client/board/items/pooled_skeleton_ui_merge_item.h")
Q_MOC_INCLUDE("client/ui/animation/tweened_objects.h")
Q_MOC_INCLUDE("client/ui/buttons/currency_button.h")
Q_MOC_INCLUDE("client/ui/timers/timer_control.h")

namespace GameLogic {
class BoardEventModel;
}

namespace Client {

class CurrencyButton;
class MergeBoardLibrary;
class PooledSkeletonUiMergeItem;
class SkeletonInfoItemIndicator;
class TimerControl;
class TweenedItem;

enum class ChestOpeningState {
    Default, // it can be started
    Opening,
    CanBeOpened,
    CanNotBeOpened, // another chest is opening
};

class ItemInfoArea : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::PooledSkeletonUiMergeItem, itemIcon)
    ENGINE_REFERENCE(Client::TweenedItem, itemIconTweenedItem)
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_REFERENCE(Client::TweenedItem, titleTweenedItem)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Client::TweenedItem, descriptionTweenedItem)
    ENGINE_REFERENCE(Client::TimerControl, itemTimer)
    ENGINE_REFERENCE(Client::TweenedItem, infoButton)
    /// Where the strip of a seasonal event's board goes.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, infoPanelParent)

    // Each group is named by the component that shows it.
    ENGINE_REFERENCE(Client::TweenedItem, currencyGroup)
    ENGINE_REFERENCE(Client::CurrencyButton, currencyButton)
    ENGINE_REFERENCE(Engine::Label, currencyDescriptionText)
    ENGINE_REFERENCE(Client::TweenedItem, undoGroup)
    ENGINE_REFERENCE(Client::TweenedItem, speedUpGroup)
    ENGINE_REFERENCE(Client::CurrencyButton, speedUpButton)
    ENGINE_REFERENCE(Client::TweenedItem, sinkGroup)
    ENGINE_REFERENCES(Client::SkeletonInfoItemIndicator, sinkItems)
    ENGINE_REFERENCE(Client::TweenedItem, timerActivationGroup)
    ENGINE_REFERENCE(Client::TimerControl, timerActivationGroupTimer)
    ENGINE_REFERENCE(Engine::Label, timerActivationButtonText)
    ENGINE_REFERENCE(Engine::Label, timerActivationDescriptionText)
    ENGINE_REFERENCE(Client::TweenedItem, timerGroup)
    ENGINE_REFERENCE(Client::TimerControl, timerGroupTimer)
    ENGINE_REFERENCE(Engine::Label, timerGroupDescriptionText)
    ENGINE_REFERENCE(Client::TweenedItem, amountGroup)
    ENGINE_REFERENCE(Engine::Label, amountGroupValueText)
    ENGINE_REFERENCE(Client::TweenedItem, genericActionGroup)
    ENGINE_REFERENCE(Engine::Label, genericActionButtonText)
    /// The item shown counts down under its picture in the state shown or in another of its own: a chest, which opens,
    /// an item in a bubble, or a producer that rests or an item that decays. The texts keep the countdown's room beside
    /// it in each of its states, so that they stay in one place as the countdown comes and goes.
    Q_PROPERTY(bool countsDown READ CountsDown NOTIFY countsDownChanged)

public:
    using Item = Vantor::Shared<GameLogic::MergeItem>;
    using Callback = std::function<void()>;

    // The states (item_info_states.cpp)
    /// For a portal.
    void SetActionState(const Item& selectedItem, Callback positiveAction);
    /// The button is hidden without an action.
    void SetGarageCleanupEventProducerState(const Item& selectedItem, Callback positiveAction);
    void SetBubbleItemState(const Item& itemInBubble, Callback positive);
    void SetPartiallyVisibleState(const Item& selectedItem, Callback positiveCallback);
    /// `canOpenChest` is false while any chest of the board is opening.
    void SetChestState(GameLogic::MergeBoardId newBoardId, GameLogic::Coordinate chestCoordinate, const Item& chest,
                       bool canOpenChest);
    void SetActiveBoosterState(const Item& selectedItem);
    void SetInactiveBoosterState(const Item& selectedItem);
    void SetInfiniteEnergyState(const Item& selectedItem);
    void SetChargeState(const Item& selectedItem);
    void SetTimeStorageState(const Item& selectedItem);
    void ShowStandardSpawnerOrActivationItemInfo(const Item& selectedItem);
    /// Also hides the strip of a seasonal event's board.
    void SetUndoState(bool commonItem);
    /// Shows the undo of a sale, and no item.
    bool OffersUndo() const;
    /// Also hides the strip of a seasonal event's board.
    void DeselectItem();
    /// Shows the strip of the event whose board is shown, made once from the board's top panel.
    void SetupSeasonalInfo(const GameLogic::BoardEventModel& boardEventModel, const MergeBoardLibrary& library);
    /// Hides the strip, as a board without an event does.
    void DisableSeasonalInfo();
    /// Destroys the strip.
    void ClearSeasonalInfo();
    bool ShowsSeasonalInfo() const { return _seasonalEventInfoPanel && _seasonalEventInfoPanel->IsRunning(); }
    /// Runs twice a second while the bar is enabled.
    void Refresh();

    // The buttons (item_info_buttons.cpp)
    Q_INVOKABLE void ActionButtonClicked();
    Q_INVOKABLE void SpeedUpButtonClicked();
    Q_INVOKABLE void UndoButtonClicked();
    Q_INVOKABLE void GenericActionButtonClicked();
    Q_INVOKABLE void InfoButtonClicked();

    /// Puts a code of the board's corners over the bar, for tests that read the screen (item_info_qr.cpp), or takes
    /// it away. Off when the game starts.
    static void SetQrCodeEnabled(bool enabled);

    bool CountsDown() const { return _countsDown; }

Q_SIGNALS:
    void countsDownChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class FeatureGroup { Currency, Undo, SpeedUp, Sink, TimerActivation, Timer, Amount, Action };
    using FeatureGroups = std::initializer_list<FeatureGroup>;

    // The pieces (item_info_area.cpp)
    static GameLogic::PlayerModel& Player();
    Engine::Routine RefreshRegularly();
    /// What every state of an item begins with. Returns whether its texts are to be animated.
    bool BeginState(Item item, bool hasInfoButton, bool countsDown = false);
    void ClearSelection();
    void SetIcon(const GameLogic::MergeItem& item, bool animate);
    void SetTitle(std::string_view text, bool animate);
    void SetDescription(std::string_view text, bool animate);
    void SetInfoButtonEnabled(bool enabled);
    void SetCountsDown(bool countsDown);
    TweenedItem& GroupOf(FeatureGroup group) const;
    void SetGroupEnabled(FeatureGroup group, bool enabled);
    void DeactivateGroups(FeatureGroups keep);
    void ShowOnlyGroup(FeatureGroup group);
    void ShowSinkItems(const GameLogic::MergeItem& sink);
    void RefreshItemData(bool animate);

    // item_info_states.cpp
    void BeginToolState(const Item& tool, FeatureGroup group);
    void ShowStoredTime(std::string_view captionId, std::string_view time);
    void ShowSaleAndSpeedUp();
    /// Whether a producer or a decaying item shows a countdown in some state of its own.
    static bool MayCountDown(const GameLogic::MergeItem& item);
    bool ShowProducerCooldown();
    void ShowDecayCountdown();
    void UpdateChestState(bool canOpenChest);
    void RefreshChest();
    void RefreshProducer();
    std::pair<GameLogic::Currencies, int64_t> SpeedUpCost() const;

    // item_info_qr.cpp
    void ToggleQrCode(bool enabled);
    /// What the switch says, for a bar that starts after it was set.
    void ApplyQrCodeSwitch();

    // item_info_buttons.cpp
    void BuyCurrentItem(std::pair<GameLogic::Currencies, int64_t> cost, Callback purchase);
    void ChestButtonClicked();
    void FastOpenChest();

    Item _currentItem;
    // Of the chest that was shown last.
    GameLogic::MergeBoardId _boardId;
    GameLogic::Coordinate _currentItemCoordinate = GameLogic::Coordinate::Invalid;
    ChestOpeningState _chestState = ChestOpeningState::Default;
    // The producer as it was last described.
    bool _selectedItemCanBeActivated = false;
    bool _selectedItemCanSpawn = false;
    bool _countsDown = false;

    // When the undo of a sale came up, in the frames' real time. It takes no tap for a double tap's interval after.
    static constexpr double UndoTapHoldSeconds = 0.4;
    double _undoShownAt = 0;

    Callback _bubbleItemPositiveCallback;
    Callback _unlockItemPositiveCallback;
    Callback _genericActionItemPositiveCallback;
    Vantor::Subscription _qrCodeToggled;
    Engine::Ref<SeasonalEventInfoPanel> _seasonalEventInfoPanel;
};

} // namespace Client
