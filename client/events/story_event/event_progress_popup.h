// The progress on a story event's board: the level and the points within it, the rewards of the level worked on and of
// those passed, the board's final item, the time left, and once the board's time is over a button that ends it.
#pragma once

#include <utility>
#include <vector>

#include "client/ui/items/item_frame.h"
#include "client/ui/popups/popup_base.h"
#include "client/ui/timers/timer_control.h"
#include "engine/controls/slider.h"
#include "engine/graphics/label.h"
#include "logic/board/item_type.h"
#include "logic/board/merge_board_id.h"
#include "logic/events/story_event/event_progress_definition.h"

namespace Client {

struct EventProgressPopupMenuState {
    bool HasEventEnded = false;
    /// Counted from 1.
    int32_t CurrentEventProgressLevel = 0;
    int32_t CurrentEventProgress = 0;
    /// 0 past the last level.
    int32_t MaxEventProgress = 0;
    GameLogic::EventProgressDefinition::Rewards NextRewardItemTypes;
    GameLogic::EventProgressDefinition::Rewards CollectedRewardItemTypes;
    GameLogic::MergeBoardId MergeBoardId;

    static EventProgressPopupMenuState OnGoing(GameLogic::MergeBoardId boardId, int32_t progress,
                                               const GameLogic::EventProgressDefinition& definition);
    static EventProgressPopupMenuState Ended(GameLogic::MergeBoardId boardId, int32_t progress,
                                             const GameLogic::EventProgressDefinition& definition);
};

/// The running view of a board, the current story event's when none is given. Nothing for a board without levels.
void ShowEventProgressPopupMenu(MenuController& menus, GameLogic::MergeBoardId boardId = {},
                                bool hideCurrentFirst = false);
/// The ended view of the current story event's board, only while no popup is open.
void ShowCollectEventProgressRewardPopupMenu(MenuController& menus, bool hideCurrentFirst = false);

class EventProgressPopup : public PopupBase<EventProgressPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerLabel)
    ENGINE_REFERENCE(Engine::Slider, playerLevelProgressBar)
    ENGINE_REFERENCE(Engine::Label, playerLevelText)
    ENGINE_REFERENCE(Engine::Label, experienceText)
    ENGINE_REFERENCE(Engine::Label, mainText)
    ENGINE_REFERENCE(Engine::Label, collectedRewardsText)
    ENGINE_REFERENCE(Engine::Label, noRewardsText)
    ENGINE_REFERENCE(Engine::Label, allRewardsCollectedText)
    ENGINE_REFERENCE(Engine::Template, itemAmountFrameTemplate)
    ENGINE_REFERENCE(Client::TimerControl, timerControl)
    ENGINE_REFERENCE(Client::ItemFrame, itemInfoIndicator)
    ENGINE_REFERENCE(Engine::Label, claimTweenedButtonLabelText)
    ENGINE_REFERENCE(QQuickItem, claimTweenedButton)
    ENGINE_REFERENCE(Engine::Label, playEventHeaderText)
    /// The three places of the next rewards.
    ENGINE_REFERENCES(QQuickItem, rewardItemSlots)
    ENGINE_REFERENCE(QQuickItem, scrollListContent)
    /// The pictures of the story events' boards, in the order of `BackgroundIndex`.
    ENGINE_PROPERTY(QStringList, eventImages)
    ENGINE_OBSERVABLE(QString, eventBackGroundImage, "")

public:
    static constexpr size_t SlotCount = 3;

    /// -1 for a board that has no picture.
    static int BackgroundIndex(GameLogic::MergeBoardId boardId);
    /// The slots that `groups` rewards take.
    static std::vector<size_t> SlotsFor(size_t groups);

    Q_INVOKABLE void PositiveActionButton();

    const std::vector<std::pair<GameLogic::ItemType, int32_t>>& RewardItemTypes() const { return _rewardItemTypes; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void PopulateEventInfo();
    void PopulateRewards();
    void StartEventTimer();
    void InstantiateItemAmountFrame(const GameLogic::ItemDefinition& item, int32_t amount, QQuickItem* parent,
                                    std::vector<Engine::Ref<ItemAmountFrame>>& into);

    std::vector<std::pair<GameLogic::ItemType, int32_t>> _rewardItemTypes;
    std::vector<std::pair<GameLogic::ItemType, int32_t>> _collectedRewardItemTypes;
    std::vector<Engine::Ref<ItemAmountFrame>> _rewardItems;
    std::vector<Engine::Ref<ItemAmountFrame>> _collectedRewardItems;
};

} // namespace Client
