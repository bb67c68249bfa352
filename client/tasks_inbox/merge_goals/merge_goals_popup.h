// A merge goal of the map: what it asks, what the player has, what it pays. Its button completes the goal, or sends the
// player where the missing part is got. A tap on the goal's marker opens it, and so do the to-do list and the story.
#pragma once

#include <string>
#include <vector>

#include "client/board/indicators/reward_indicator.h"
#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "logic/board/item_type.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

class IAudioPlayer;

struct MergeGoalsPopupMenuState {
    /// One requirement as the popup shows it: an item or a currency, with what the player has of it.
    struct Converted {
        GameLogic::ItemType Item{};
        GameLogic::Currencies Currency{};
        int64_t Required = 0;
        int64_t Available = 0;
    };

    GameLogic::HotspotId HotspotId{};
    std::string TitleId;
    GameLogic::RewardList Rewards;
    GameLogic::RequirementList Requirements;
    /// Decided at the opening, and not followed while the popup is shown.
    bool CanBeCompleted = false;
    Engine::Ref<MenuController> Menus;
    IAudioPlayer* Audio = nullptr;

    static MergeGoalsPopupMenuState For(const GameLogic::HotspotDefinition& hotspot,
                                        const GameLogic::PlayerModel& player, MenuController& menus);
    /// Those that it cannot show are left out, with a warning.
    static std::vector<Converted> ConvertRequirements(const GameLogic::PlayerModel& player,
                                                      const GameLogic::RequirementList& requirements);
};

class MergeGoalsPopup : public PopupBase<MergeGoalsPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCES(Client::SkeletonInfoItemIndicator, requirements)
    ENGINE_REFERENCES(Client::SkeletonRewardItemIndicator, rewards)
    ENGINE_REFERENCE(Engine::Label, titleText)
    ENGINE_REFERENCE(Engine::Label, descriptionText)
    ENGINE_REFERENCE(Engine::Label, rewardText)
    ENGINE_REFERENCE(Engine::Label, buttonLabelText)

public:
    /// Completes the goal, or goes where its missing part is got: the not-enough popup for a currency, else the board.
    Q_INVOKABLE void PositiveActionButton();

protected:
    void PopulateContent() override;
    void DisposeContent() override {}

private:
    void ShowRequirements(const GameLogic::PlayerModel& player);
    void ShowRewards(const GameLogic::PlayerModel& player);
    void CompleteGoal();
    void GoForTheMissingPart();
};

/// Remembers the hotspot as the one shown. With the developers' switch set, a goal that can be completed is completed
/// at once instead.
void ShowMergeGoalsPopupMenu(MenuController& menus, GameLogic::HotspotId hotspotId);
/// The hotspot of the last opening.
GameLogic::HotspotId GetCurrentlyShownHotspotId();

} // namespace Client
